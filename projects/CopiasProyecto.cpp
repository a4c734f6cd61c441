#include "projects/CopiasProyecto.h"

#include <cmath>

#include "core/NumeroRefusat.h"
#include "database/modBDvorlu.h"
#include "platform/db/Transaction.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

namespace {

const vb::Rang kRangCopias = vb::Rang::Enter16Positiu;

} // namespace

std::optional<qint16> LeerNumeroCopias(const QString& respuesta)
{
    const std::optional<double> valor = vb::llegirQuantitat(respuesta, kRangCopias);
    if (!valor)
        return std::nullopt;
    // Halves go to the even neighbour, as the runtime rounds.
    return qint16(std::nearbyint(*valor));
}

QString MotivoNumeroCopias(const QString& respuesta)
{
    if (respuesta.trimmed().isEmpty())
        return {};
    return motiuNumeroRefusat(respuesta, kRangCopias, QStringLiteral("Número de copies"));
}

namespace {

QString enLlengua(Wording wording, const QString& catala, const QString& castella)
{
    return wording == Wording::Spanish ? castella : catala;
}

bool copiar(db::Connection& cn, const CopiaCertificat& tipus, qint16 origen, qint16 primer, qint16 copias,
            const ProgresoCopia& progres, ErrorScope& scope)
{
    const bool perTaules = tipus.maximCarrega > 0;
    int valor = 0;
    int maxim = perTaules ? tipus.maximCarrega : copias;
    const auto avisar = [&] {
        if (progres)
            progres(valor, maxim);
    };
    avisar();
    const int passos = tipus.carregar(cn, origen, [&](int n) {
        if (perTaules) {
            valor += n;
            avisar();
        }
    });
    if (perTaules) {
        maxim = valor + copias * passos;
        avisar();
    }
    for (int k = 1; k <= copias; ++k) {
        const qint16 numero = qint16(primer + k - 1);
        if (!perTaules) {
            valor = k;
            avisar();
        }
        if (tipus.preparar)
            tipus.preparar(k);
        bool fet = false;
        {
            db::Transaction t(cn);
            fet = t.active() && tipus.grabar(cn, numero) && (!tipus.portar || tipus.portar(cn, origen, numero)) &&
                  t.commit();
        }
        if (!fet) {
            if (!scope.pending())
                raiseError(err::InvalidCall,
                           enLlengua(tipus.wording,
                                     QStringLiteral("La còpia %1 (projecte %2) no s'ha desat; les anteriors sí."),
                                     QStringLiteral("La copia %1 (proyecto %2) no se ha guardado; las anteriores sí."))
                               .arg(k)
                               .arg(numero));
            return false;
        }
        if (perTaules) {
            valor += passos;
            avisar();
        }
    }
    return true;
}

} // namespace

bool CopiarProyecto(db::Connection& cn, const CopiaCertificat& tipus, qint16 origen, qint16 copias,
                    const ProgresoCopia& progres)
{
    // Nothing to copy, and nothing failed.
    if (copias < 1)
        return true;
    ErrorScope scope;
    bool ok = false;
    const qint16 primer =
        ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM %1").arg(tipus.taula));
    if (primer == kSinNumProyecto)
        raiseError(err::InvalidCall, enLlengua(tipus.wording, QStringLiteral("No hi ha número per a la còpia."),
                                               QStringLiteral("No hay número para la copia.")));
    else if (int(primer) + int(copias) - 1 > 32767)
        raiseRuntimeError(err::Overflow);
    else if (!tipus.comprovar || tipus.comprovar(cn, copias))
        ok = copiar(cn, tipus, origen, primer, copias, progres, scope);
    MostrarError(tipus.wording, tipus.titol);
    return ok;
}

} // namespace vorlu
