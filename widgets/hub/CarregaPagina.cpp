/*
 * Chooses a page's filling by the operation first; the flag matters only when creating, where any
 * value but 0 counts as set.
 */
#include "widgets/hub/CarregaPagina.h"

#include "core/CertificateTypes.h"

namespace vorlu {

CarregaPagina carregaPagina(qint16 tipoAccion, qint16 flagPagina)
{
    switch (tipoAccion) {
    case accio::Crear:
        return flagPagina != 0 ? CarregaPagina::Omplir : CarregaPagina::PerDefecte;
    case accio::Modificar:
        return CarregaPagina::Omplir;
    default:
        return CarregaPagina::Res;
    }
}

} // namespace vorlu
