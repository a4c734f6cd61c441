/*
 * Ties the shared company page to ITE-7 as page 2, with gSiete.Pagina2 as its flag.
 */
#include "certificates/ite7/gui/frmSiete2.h"

#include "certificates/ite7/PaginesSiete.h"
#include "certificates/ite7/Registros.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmSiete2::frmSiete2(HubWindow& hub)
    : PaginaEmpresa(hub, 2, QStringLiteral("frmSiete2"), configEmpresaSiete(), &gSiete.Pagina2)
{
    muntar(tw(4920));
}

} // namespace vorlu
