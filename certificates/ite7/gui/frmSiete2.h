#pragma once

#include "masterdata/gui/picker/PaginaEmpresa.h"

namespace vorlu {

// Page 2 of the ITE-7 certificate: the installer-maintainer company as the
// certificate states it and its installer's cards. The company block without
// role boxes, its speciality hidden.
class frmSiete2 : public PaginaEmpresa
{
public:
    explicit frmSiete2(HubWindow& hub);
};

} // namespace vorlu
