/*
 * Sets up page 1 of ITE-7 from the shared first-page class, with Spanish wording and its own size.
 */
#include "certificates/ite7/gui/frmSiete1.h"

#include "certificates/ite7/HubSiete.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmSiete1::frmSiete1(HubWindow& hub)
    : Pagina1Certificat(hub, {QStringLiteral("frmSiete1"), kTitolPaginesSiete, Wording::Spanish,
                              QSize(tw(12705), tw(4830)), true})
{
    muntar({});
}

} // namespace vorlu
