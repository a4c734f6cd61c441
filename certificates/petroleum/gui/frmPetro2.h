#pragma once

#include "masterdata/gui/picker/PaginaEmpresa.h"

namespace vorlu {

// Page 2 of the petroleum-products certificate: the installer company as the
// certificate states it, without the installer group, its speciality hidden.
class frmPetro2 : public PaginaEmpresa
{
public:
    explicit frmPetro2(HubWindow& hub);
};

} // namespace vorlu
