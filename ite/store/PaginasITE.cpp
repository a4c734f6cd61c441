#include "ite/store/PaginasITE.h"

#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

bool ple(const QString& text)
{
    return !vb::Trim(text).isEmpty();
}

void marcar(qint16& pagina, bool completa)
{
    if (completa)
        pagina = -1;
}

} // namespace

void marcarPaginasCompletas(ProyectoITE& ite, const DatosTitular& titular, const DatosProyecto& proyecto)
{
    marcar(ite.Pagina1, ple(titular.Cliente));
    marcar(ite.Pagina2, ite.Subclase1 == -1 || ite.Subclase2 == -1 || ite.SolAlternativa == -1);
    marcar(ite.Pagina4, ple(proyecto.NomEmpresa));
    marcar(ite.Pagina5, ple(ite.Proves1) || ple(ite.Proves2) || ple(ite.Proves3) || ple(ite.Proves4) ||
                            ple(ite.Proves5) || ple(ite.Proves6) || ple(ite.Proves7) || ple(ite.Proves8) ||
                            ple(ite.Proves9) || ple(ite.Proves10) || ple(ite.ObservacionsProves));
    marcar(ite.Pagina6, ple(proyecto.ObservacionsRite));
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
