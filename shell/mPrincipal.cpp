#include "shell/mPrincipal.h"

#include <QFile>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "database/modBDvorlu.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ini/IniDocument.h"

namespace vorlu {

namespace {

constexpr qint32 kCarpetaSistema = 37;
const QString kProveidor = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");

// The executable the last update set aside; its removal is never reported.
void esborrarBackup()
{
    ErrorScope scope;
    const QString backup = inProgramFolder(QStringLiteral("\\Backup.exe"));
    if (QFile::exists(backup))
        QFile::remove(backup);
    scope.clear();
}

} // namespace

QString missatgeErrorCarrega(const QString& phone)
{
    return QStringLiteral("Atenció. S'han produït errors en la càrrega del sistema ...") + QChar(10) +
           QStringLiteral("        Truqui al Servei Tècnic al ") + phone;
}

bool CarregaSistema(const OnlineStartup& online, MainWindowControl& main)
{
    // An update stopped half-way is finished or undone before anything else.
    const bool senseDiari = !online.CompletarActualitzacio || online.CompletarActualitzacio();

    gFechaVersion = kFechaVersion;
    gVersion = kVersion;

    if (senseDiari)
        esborrarBackup();

    const QString systemFolder = CarpetaEspecial(kCarpetaSistema).trimmed();
    if (online.InstallarDriverODBC) {
        // A driver file the disk would not take is named; any other failure
        // asks for the support line.
        QString motiu;
        qint16 driver = 0;
        {
            ErrorScope scope;
            driver = online.InstallarDriverODBC(systemFolder);
            if (scope.pending())
                motiu = scope.failure().description;
            scope.clear();
        }
        if (driver == -1) {
            MsgBox(motiu.isEmpty() ? missatgeErrorCarrega(TelefonServeiTecnic()) : motiu, MsgButtons::OK,
                   MsgIcon::Critical, QStringLiteral("Info"));
            return false;
        }
    }

    gRutaIni = inProgramFolder(QStringLiteral("\\vorlu.ini"));
    // A start stopped while it saved the settings left their copy under a temporary name.
    IniDocument::removeSaveLeftovers(gRutaIni);

    if (online.CrearRutesOnline && !online.CrearRutesOnline())
        return false;

    bool sensePoderObrir = false;
    {
        // Only the edition, the database path and the connection can leave a
        // failure for the one box.
        ErrorScope scope;
        gEsBal = QStringLiteral("0");
        gEsBal = LlegirIni(inProgramFolder(QStringLiteral("\\config.ini")), QStringLiteral("PLAVERDA"),
                           QStringLiteral("EsBal"));

        EscriureIni(gRutaIni, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                    QStringLiteral("\\vorlu.mdb"));
        gRutaBD = programFolder() +
                  nativePath(LlegirIni(gRutaIni, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta")));
        gCadenaConexion = kProveidor + gRutaBD;
        const db::StorageFaultWatch obertura;
        gConexion.open(gCadenaConexion);
        // A file that cannot be read for its storage's sake (a journal to undo
        // that this user may not write) ends the start: another program's lock
        // does not.
        sensePoderObrir = obertura.cause() != db::StorageCause::None && obertura.cause() != db::StorageCause::InUse;

        MostrarError(Wording::Spanish, kTitolCarrega);
    }
    if (sensePoderObrir)
        return false;

    // The schema is brought up to date before any window shows. A database
    // another program keeps locked, or that a step could not write to (a full
    // disk, a read-only file), ends the start: the program never runs on a file
    // whose upgrade could not finish.
    Failure aturada;
    if (!ActualizarBaseDatos(gConexion, &aturada)) {
        ErrorScope scope;
        raiseError(aturada);
        MostrarError(Wording::Spanish, kTitolCarrega);
        gConexion.close();
        return false;
    }

    if (online.IniciarPrograma)
        online.IniciarPrograma(kIdPrograma, main);
    else
        main.Mostrar();
    return true;
}

} // namespace vorlu
