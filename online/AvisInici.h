#pragma once

#include <optional>
#include <QString>

#include "core/Startup.h"
#include "online/RutesOnline.h"
#include "platform/dialogs/DialogService.h"
#include "platform/odbc/OdbcConnection.h"

// The start-up notice and version check: the maker's notice for this program and
// the latest version, read from the remote database before the main window shows.
namespace vorlu {

// The remote connection, open only while the notice is read.
extern odbc::Connection gConexionRemota;

// The time limits of the remote read at start-up. With both alternatives silent
// the start-up waits at most twice the connection limit and once the read limit
// per query.
inline constexpr odbc::Timeouts kLimitsAvis{5, 5};

// What one reading found. Versions are numbers times 1000, 0 when not read.
struct AvisRemot
{
    QString missatge; // blanks trimmed at both ends
    qint16 actualitzacio = 0;
    qint16 obligatoria = 0;
    double versioRemota = 0;
    double versioLocal = 0;
};

// A version text as a number times 1000: "." is the decimal point ("3.3" gives
// 3300, "3.24" 3240, "4" 4000); read as the regional settings read a number once
// every "." is a ",". Nothing for a text that is no number.
std::optional<double> NumeroVersio(const QString& text);

// Opens gConexionRemota on the first connection string, else on the second, reads
// the program's row of Missatgeria and, when every value of it could be read,
// the version column "Ver_" + program of the one row of Sistema, with the local
// version beside it; then closes the connection. Whatever fails is skipped and
// leaves its values as they started; nothing stays pending.
AvisRemot LlegirAvisRemot(const DuesAlternatives& connexions, const QString& programa,
                          const QString& versioLocal, const odbc::Timeouts& limits = kLimitsAvis);

// What the main window becomes and which box follows.
enum class EstatFinestra
{
    Normal,
    ActualitzacioOferta,     // "Actualitzar" reads "(1) Actualitzar"
    ActualitzacioObligatoria // only "Actualitzar" and "Sortir" stay
};
struct Decisio
{
    EstatFinestra estat = EstatFinestra::Normal;
    bool mostrarAvis = false;
    MsgIcon icona = MsgIcon::None;
};

// A notice that announces no update is shown for information; one that announces
// an update is shown only when the remote version is newer, as a warning with the
// update offered, or as a critical box when the update is compulsory.
Decisio DecidirAvis(const AvisRemot& avis);

// After the main window is shown: puts it in the state the notice asks for, then
// shows the notice as DecidirAvis says.
void MostrarAvis(const AvisRemot& avis, MainWindowControl& main);

// The title of the notice boxes.
inline const QString kTitolAvis = QStringLiteral("Sistema");

// The last step of the start-up: reads the notice when the maker's web host can
// be reached, shows the main window, then puts it in the state the notice asks
// for and shows the notice. Shows no failure.
void IniciarPrograma(const QString& programa, MainWindowControl& main);

} // namespace vorlu
