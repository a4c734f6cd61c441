#pragma once

#include "certificates/common/gui/Pagina1Certificat.h"

namespace vorlu {

// Page 1 of the ITE-7 certificate ("DADES DE LA INSTAL·LACIÓ"): the titular,
// chosen in the client register by the name the certificate stores, the
// installation's address and contact data and the sketch and site-plan pictures.
class frmSiete1 : public Pagina1Certificat
{
public:
    explicit frmSiete1(HubWindow& hub);
};

} // namespace vorlu
