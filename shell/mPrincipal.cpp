#include "shell/mPrincipal.h"

#include <cerrno>
#include <QFile>
#include <QFileInfo>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "database/modBDvorlu.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/ErrorWords.h"
#include "platform/error/MostrarError.h"
#include "platform/files/DiskEntries.h"
#include "platform/files/PathKind.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/PrivateProfile.h"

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

// A step of the settings file's that failed, in Catalan and in Spanish: what
// could not be done with the file and why.
Failure fallaFitxerIni(const ProfileFault& fault, const QString& path)
{
    Failure f;
    f.number = err::PathFileAccess;
    const bool llegint = fault.unread();
    const bool creant = fault.step == FileStep::Create;
    const QString fer = llegint  ? QStringLiteral("llegir el fitxer %1")
                        : creant ? QStringLiteral("crear el fitxer %1")
                                 : QStringLiteral("desar el fitxer %1");
    const QString hacer = llegint  ? QStringLiteral("leer el archivo %1")
                          : creant ? QStringLiteral("crear el archivo %1")
                                   : QStringLiteral("guardar el archivo %1");
    QString causa;
    QString motivo;
    const PathState state = pathState(path);
    if (fault.step == FileStep::Refused || fault.refusal != ReplaceRefusal::None) {
        // What the settings lead to is no file the program replaces.
        ReplaceTarget target = replaceTarget(path);
        // A refusal met at the copy (the group the file would lose) is not seen at the path.
        if (target.usable())
            target.refusal = fault.refusal;
        causa = replaceRefusalWords(target);
        motivo = replaceRefusalWords(target, true);
    } else if (state.kind == PathKind::Folder || state.kind == PathKind::DanglingLink ||
               state.kind == PathKind::LinkLoop || state.kind == PathKind::Special) {
        causa = pathKindWords(state);
        motivo = pathKindWords(state, true);
    } else {
        switch (fault.error) {
        case ENOSPC:
            if (noFreeEntries(QFileInfo(path).absolutePath())) {
                causa = noFreeEntriesWords();
                motivo = noFreeEntriesWords(true);
                break;
            }
            causa = QStringLiteral("no hi ha prou espai al disc");
            motivo = QStringLiteral("no hay espacio suficiente en el disco");
            break;
        case EDQUOT:
            causa = QStringLiteral("s'ha exhaurit la quota de disc d'aquest usuari");
            motivo = QStringLiteral("se ha agotado la cuota de disco de este usuario");
            break;
        case EIO:
            causa = QStringLiteral("el disc no s'ha pogut llegir o escriure");
            motivo = QStringLiteral("el disco no se ha podido leer o escribir");
            break;
        case EROFS:
            causa = QStringLiteral("el disc només és de lectura");
            motivo = QStringLiteral("el disco es de solo lectura");
            break;
        case EACCES:
        case EPERM:
            causa = QStringLiteral("no hi ha permís");
            motivo = QStringLiteral("no hay permiso");
            break;
        default:
            causa = systemWords(fault.error);
            motivo = systemWords(fault.error, true);
            break;
        }
    }
    f.description = QStringLiteral("No s'ha pogut %1: %2.").arg(fer.arg(path), causa);
    f.spanish = QStringLiteral("No se ha podido %1: %2.").arg(hacer.arg(path), motivo);
    if (fault.error != 0) {
        f.description += detailLine(systemWords(fault.error));
        f.spanish += detailLine(systemWords(fault.error, true), true);
    }
    return f;
}

} // namespace

QString missatgeErrorCarrega(const QString& phone)
{
    return QStringLiteral("Atenció. S'han produït errors en la càrrega del sistema ...") + QChar(10) +
           QStringLiteral("        Truqui al Servei Tècnic al ") + phone;
}

bool CarregaSistema(const OnlineStartup& online, MainWindowControl& main)
{
    // An update stopped half-way is finished or undone before anything else; a
    // folder left half updated is never run.
    const EstatActualitzacio actualitzacio =
        online.CompletarActualitzacio ? online.CompletarActualitzacio() : EstatActualitzacio::Cap;
    if (actualitzacio == EstatActualitzacio::Aturar)
        return false;
    const bool senseDiari = actualitzacio == EstatActualitzacio::Cap;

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
        // A registration the installer could not make is told; the start goes on.
        if (!motiu.isEmpty())
            MsgBox(motiu, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Info"));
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

        ProfileFault escriptura;
        ProfileFault lectura;
        const bool escrit = EscriureIni(gRutaIni, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"),
                                        QStringLiteral("\\vorlu.mdb"), escriptura);
        const QString ruta = LlegirIni(gRutaIni, QStringLiteral("BASE DE DATOS"), QStringLiteral("Ruta"), {}, lectura);
        gRutaBD = programFolder() + nativePath(ruta);
        gCadenaConexion = kProveidor + gRutaBD;
        if (escriptura.unread() || lectura.unread()) {
            // The file could not be read: it was not written, and the start ends
            // naming its disk.
            raiseError(fallaFitxerIni(lectura.unread() ? lectura : escriptura, nativePath(gRutaIni)));
            sensePoderObrir = true;
        } else if (!escrit && ruta.isEmpty()) {
            // Without the key the path would be the program folder itself: the
            // cause is what kept the key from being written.
            raiseError(fallaFitxerIni(escriptura, nativePath(gRutaIni)));
        } else {
            const db::StorageFaultWatch obertura;
            gConexion.open(gCadenaConexion);
            // A file that cannot be read for its storage's sake (a journal to undo
            // that this user may not write) ends the start: another program's lock
            // does not.
            sensePoderObrir =
                obertura.cause() != db::StorageCause::None && obertura.cause() != db::StorageCause::InUse;
        }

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
