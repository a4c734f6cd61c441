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

QString consultaNumero(const CopiaCertificat& tipus)
{
    return QStringLiteral("SELECT MAX(IdProyecto) as m FROM %1").arg(tipus.taula);
}

// The number of copy k, read under the copy's write lock: primer + k - 1, unless
// another program saved a project of the kind under it or past it since the run
// began; the copy then takes the next free number, and the later copies follow it.
bool numeroCopia(db::Connection& cn, const CopiaCertificat& tipus, int k, qint16 copias, int& primer,
                 qint16& numero)
{
    const qint16 lliure = ObtenerNumProyecto(cn, consultaNumero(tipus));
    if (lliure == kSinNumProyecto)
        return false;
    if (lliure > primer + k - 1)
        primer = lliure - (k - 1);
    if (primer + copias - 1 > 32767) {
        raiseRuntimeError(err::Overflow);
        return false;
    }
    numero = qint16(primer + k - 1);
    return true;
}

bool copiar(db::Connection& cn, const CopiaCertificat& tipus, qint16 origen, int primer, qint16 copias,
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
        qint16 numero = qint16(primer + k - 1);
        if (!perTaules) {
            valor = k;
            avisar();
        }
        bool fet = false;
        // The store's own box is held: a failed copy is told in one box, the
        // cause first.
        ErrorScope desa;
        desa.holdBoxes();
        {
            // The write lock before the numbers are read: another copy of the
            // program saving at the same time waits, and never takes them too.
            db::Transaction t(cn, db::Transaction::Lock::Write);
            fet = t.active() && numeroCopia(cn, tipus, k, copias, primer, numero) &&
                  (!tipus.preparar || tipus.preparar(cn, k)) && tipus.grabar(cn, numero) &&
                  (!tipus.portar || tipus.portar(cn, origen, numero)) && t.commit();
        }
        if (!fet) {
            const QString copia =
                enLlengua(tipus.wording, QStringLiteral("La còpia %1 (projecte %2) no s'ha desat; les anteriors sí."),
                          QStringLiteral("La copia %1 (proyecto %2) no se ha guardado; las anteriores sí."))
                    .arg(k)
                    .arg(numero);
            if (!desa.pending())
                scope.raise(err::InvalidCall, copia);
            else if (k == 1) // nothing was copied: the cause says it all
                scope.raise(desa.failure());
            else
                scope.raise(desa.failure().number,
                            desa.failure().describedIn(tipus.wording == Wording::Spanish) + QLatin1Char('\n') + copia);
            return false;
        }
        // A failure a copy that was written left is told as before, at the end.
        if (desa.pending())
            scope.raise(desa.failure());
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
    const qint16 primer = ObtenerNumProyecto(cn, consultaNumero(tipus));
    // Without a number ObtenerNumProyecto has shown why; nothing more to tell.
    if (primer != kSinNumProyecto) {
        if (int(primer) + int(copias) - 1 > 32767)
            raiseRuntimeError(err::Overflow);
        else if (!tipus.comprovar || tipus.comprovar(cn, copias))
            ok = copiar(cn, tipus, origen, primer, copias, progres, scope);
    }
    MostrarError(tipus.wording, tipus.titol);
    return ok;
}

} // namespace vorlu
