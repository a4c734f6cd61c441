#pragma once

#include "certificates/common/gui/Pagina1Certificat.h"

class QLineEdit;

namespace vorlu {

// Page 1 of the maintenance certificate ("DADES DE LA INSTAL·LACIÓ"): the
// titular, chosen in the client register, the installation's address and
// contact data, its RITE number and the sketch and site-plan pictures. The fax
// is hidden.
class frmMante1 : public Pagina1Certificat
{
public:
    explicit frmMante1(HubWindow& hub);

    QLineEdit* txtNumRegRite;

protected:
    void mostrarPropis() override;
    void escriure() override;
};

} // namespace vorlu
