/*
 * Moves the certificate's remarks between their box and proyecto; whether the box opens filled
 * depends on the page flag, which is kept in ite instead.
 */
#include "ite/wizard/Pagina6.h"

#include "widgets/hub/CarregaPagina.h"

namespace vorlu {

QString CarregarPagina6(qint16 tipoAccion, const DatosProyecto& proyecto, const ProyectoITE& ite)
{
    return carregaPagina(tipoAccion, ite.Pagina6) == CarregaPagina::Omplir ? proyecto.ObservacionsRite
                                                                           : QString();
}

void EscriurePagina6(const QString& observacions, DatosProyecto& proyecto)
{
    proyecto.ObservacionsRite = observacions;
}

} // namespace vorlu
