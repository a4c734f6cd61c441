#pragma once

#include "masterdata/gui/picker/PaginaEmpresa.h"

class QCheckBox;
class QPlainTextEdit;

namespace vorlu {

// Page 2 of the maintenance certificate: the installer-maintainer company as the
// certificate states it, its installer's cards and who certifies the maintenance.
// The company block with the maintenance's role boxes, the notes beside the
// buttons.
class frmMante2 : public PaginaEmpresa
{
public:
    explicit frmMante2(HubWindow& hub);

    QCheckBox* chkEsTecnic;
    QCheckBox* chkEsEmpreInstal;
    QCheckBox* chkEsEmpreTitul;
    QPlainTextEdit* Text1; // the notes, read-only
};

} // namespace vorlu
