/*
 * Derives page flags from the loaded records and clears them for a reset. Marking leaves flags
 * already set alone, so the clearing must come before a load.
 */
#include "ite/store/PaginasITE.h"

#include "certificates/common/TaulesCertificat.h"

namespace vorlu {

void marcarPaginasCompletas(ProyectoITE& ite, const DatosTitular& titular, const DatosProyecto& proyecto)
{
    marcarPagina(ite.Pagina1, textPle(titular.Cliente));
    // Subclase1 0, Subclase2 -1 and SolAlternativa 0 complete the page.
    marcarPagina(ite.Pagina2, ite.Subclase1 == -1 || ite.Subclase2 == -1 || ite.SolAlternativa == -1);
    // Page 3 is not decided here; the RiteES2 and RiteES3 loaders set it.
    marcarPagina(ite.Pagina4, textPle(proyecto.NomEmpresa));
    marcarPagina(ite.Pagina5, textPle(ite.Proves1) || textPle(ite.Proves2) || textPle(ite.Proves3) ||
                                  textPle(ite.Proves4) || textPle(ite.Proves5) || textPle(ite.Proves6) ||
                                  textPle(ite.Proves7) || textPle(ite.Proves8) || textPle(ite.Proves9) ||
                                  textPle(ite.Proves10) || textPle(ite.ObservacionsProves));
    marcarPagina(ite.Pagina6, textPle(proyecto.ObservacionsRite));
}

void netejarPaginas(ProyectoITE& ite)
{
    ite.Pagina1 = 0;
    ite.Pagina2 = 0;
    ite.Pagina3 = 0;
    ite.Pagina4 = 0;
    ite.Pagina5 = 0;
    ite.Pagina6 = 0;
}

} // namespace vorlu
