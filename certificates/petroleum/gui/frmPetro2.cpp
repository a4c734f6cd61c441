/*
 * Sets up page 2 by giving the shared company page the petroleum settings and the address of its
 * flag, then builds it.
 */
#include "certificates/petroleum/gui/frmPetro2.h"

#include "certificates/petroleum/PaginesPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

frmPetro2::frmPetro2(HubWindow& hub)
    : PaginaEmpresa(hub, 2, QStringLiteral("frmPetro2"), configEmpresaPetroleos(), &gPetroleos.Pagina2)
{
    muntar(tw(3570));
}

} // namespace vorlu
