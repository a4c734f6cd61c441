#pragma once

#include "certificates/common/gui/Pagina1Certificat.h"

namespace vorlu {

// Page 1 of the petroleum-products certificate ("DADES DE LA INSTAL·LACIÓ"): the
// titular, chosen in the client register, the installation's address and contact
// data and the sketch and site-plan pictures.
class frmPetro1 : public Pagina1Certificat
{
public:
    explicit frmPetro1(HubWindow& hub);
};

} // namespace vorlu
