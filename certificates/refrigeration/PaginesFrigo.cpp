#include "certificates/refrigeration/PaginesFrigo.h"

namespace vorlu {

void EscriurePagina4Frigo(bool doc1, bool doc2, ProyectoFrigo& f)
{
    f.Doc1 = doc1 ? -1 : 0;
    f.Doc2 = doc2 ? -1 : 0;
    f.Pagina4 = -1;
}

void EscriurePagina5Frigo(const QString& observacions, ProyectoFrigo& f)
{
    f.Obs = observacions;
    f.Pagina5 = -1;
}

} // namespace vorlu
