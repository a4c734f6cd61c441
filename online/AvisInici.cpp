/*
 * Reads a notice and a pair of versions at start-up and turns them into a main-window state and a
 * message box. IniciarPrograma drives the steps: LlegirAvisRemot fills an AvisRemot, DecidirAvis
 * judges it without touching a window, and MostrarAvis applies the result. Failures are held in
 * ErrorScopes and cleared, so a start without a connection goes on with the default AvisRemot,
 * whose empty text brings no box.
 */
#include "online/AvisInici.h"

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

odbc::Connection gConexionRemota;

namespace {

// Reads one value of the row: a failed read leaves the target as it was and its
// failure pending in the caller's scope, which then skips the version query.
template <typename T, typename Read> void llegir(T& target, Read read)
{
    // Carried out of the inner scope and raised again once that scope has closed, so that it lands
    // in the caller's; the columns after a failed one are still read.
    std::optional<Failure> failure;
    T value{};
    {
        ErrorScope scope;
        value = read();
        if (scope.pending()) {
            failure = scope.failure();
            scope.clear();
        }
    }
    if (failure)
        raiseError(*failure);
    else
        target = value;
}

} // namespace

std::optional<double> NumeroVersio(const QString& text)
{
    QString regional = text;
    regional.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<double> number = vb::parseNumber(regional);
    if (!number)
        return std::nullopt;
    // Versions compare as decimals, not part by part: "3.3" gives 3300 and is newer than "3.24"
    // with 3240, and "3.10" equals "3.1".
    return *number * 1000;
}

AvisRemot LlegirAvisRemot(const DuesAlternatives& connexions, const QString& programa,
                          const QString& versioLocal, const odbc::Timeouts& limits)
{
    AvisRemot avis;
    ErrorScope scope;
    if (!gConexionRemota.open(connexions[0], limits)) {
        // Without this the first string's failure would still be pending below, and nothing would
        // be read even though the second one opened.
        scope.clear();
        gConexionRemota.open(connexions[1], limits);
    }
    if (!scope.pending()) {
        // The program's identifier travels as a parameter.
        odbc::Recordset rs = gConexionRemota.query(
            QStringLiteral("SELECT * FROM Missatgeria WHERE IdPrograma = ?"), {programa});
        if (!scope.pending() && rs.RecordCount() == 1) {
            llegir(avis.missatge, [&] { return rs.asString("Missatge").trimmed(); });
            llegir(avis.actualitzacio, [&] { return rs.asInteger("Actualitzacio"); });
            llegir(avis.obligatoria, [&] { return rs.asInteger("Obligatoria"); });
        }
        rs.Close();

        // After a failed query or column both versions stay 0, and since DecidirAvis wants the
        // local one below the remote one, no update is announced.
        if (!scope.pending()) {
            rs = gConexionRemota.query(QStringLiteral("SELECT * FROM Sistema"));
            if (!scope.pending() && rs.RecordCount() == 1) {
                // A scope of its own keeps a version column that fails from stopping the local
                // version: the remote one stays 0, and a local 3300 is not below it.
                ErrorScope read;
                const QString remota = rs.asString(QStringLiteral("Ver_") + programa);
                if (!read.pending())
                    avis.versioRemota = NumeroVersio(remota).value_or(avis.versioRemota);
                avis.versioLocal = NumeroVersio(versioLocal).value_or(avis.versioLocal);
                read.clear();
            }
            rs.Close();
        }
    }
    gConexionRemota.close();
    scope.clear();
    return avis;
}

Decisio DecidirAvis(const AvisRemot& avis)
{
    Decisio d;
    // The text decides first: with a blank one even a compulsory update leaves the window Normal.
    if (avis.missatge.trimmed().isEmpty())
        return d;
    if (avis.actualitzacio != 1) {
        d.mostrarAvis = true;
        d.icona = MsgIcon::Information;
    } else if (avis.versioLocal < avis.versioRemota) {
        // Local 3240 against remote 3300 gets here; equal versions match neither branch and show
        // nothing.
        d.mostrarAvis = true;
        if (avis.obligatoria == 1) {
            d.estat = EstatFinestra::ActualitzacioObligatoria;
            d.icona = MsgIcon::Critical;
        } else {
            d.estat = EstatFinestra::ActualitzacioOferta;
            d.icona = MsgIcon::Exclamation;
        }
    }
    return d;
}

void MostrarAvis(const AvisRemot& avis, MainWindowControl& main)
{
    const Decisio d = DecidirAvis(avis);
    // The window changes before the box opens, so it already has its new state while the user
    // reads the notice.
    switch (d.estat) {
    case EstatFinestra::Normal:
        break;
    case EstatFinestra::ActualitzacioOferta:
        main.MarcarActualitzacio();
        break;
    case EstatFinestra::ActualitzacioObligatoria:
        main.NomesActualitzar();
        break;
    }
    if (d.mostrarAvis)
        MsgBox(avis.missatge, MsgButtons::OK, d.icona, kTitolAvis);
}

void IniciarPrograma(const QString& programa, MainWindowControl& main)
{
    ErrorScope scope;
    AvisRemot avis;
    QString web = WebFabricant();
    if (HiHaInternet(web))
        avis = LlegirAvisRemot(gMysqlConexion, programa, gVersion);

    main.Mostrar();
    MostrarAvis(avis, main);
    scope.clear();
}

} // namespace vorlu
