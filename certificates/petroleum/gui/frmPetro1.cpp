/*
 * Sets up page 1 by giving the shared first-page form its name, title, wording and size in twips,
 * then builds it.
 */
#include "certificates/petroleum/gui/frmPetro1.h"

#include "certificates/petroleum/HubPetroleos.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmPetro1::frmPetro1(HubWindow& hub)
    : Pagina1Certificat(
          hub, {QStringLiteral("frmPetro1"), kTitolPetroleos, Wording::Spanish, QSize(tw(12705), tw(4830))})
{
    muntar({});
}

} // namespace vorlu
