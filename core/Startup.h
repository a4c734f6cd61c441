#pragma once

#include <functional>
#include <QString>

// What the start-up hands to the online services: the main window as they see
// it, the online steps of the start-up, and the program's identity and version.
namespace vorlu {

// The main window as the start-up and the online notice see it.
class MainWindowControl
{
public:
    virtual ~MainWindowControl() = default;
    // Creates the main window, runs its load and shows it maximised.
    virtual void Mostrar() = 0;
    // A newer version is out: the toolbar's "Actualitzar" becomes "(1) Actualitzar".
    virtual void MarcarActualitzacio() = 0;
    // A compulsory update: every menu and every toolbar button is hidden but
    // "Actualitzar" and "Sortir".
    virtual void NomesActualitzar() = 0;
};

// What the start-up finds of an update left journaled in the program folder.
enum class EstatActualitzacio
{
    Cap,     // no journal is left: Backup.exe may go
    Pendent, // a journal stays, and the program's files may run as they are
    Aturar,  // the update cannot be settled by this start (told in its box): the program ends
};

// The online work of the start-up.
struct OnlineStartup
{
    // Before anything else: completes or rolls back the replacement of the
    // program's files an update left journaled.
    std::function<EstatActualitzacio()> CompletarActualitzacio;
    // Installs the remote database's driver into the system folder: 0 when the
    // installer ran, -1 when it failed. Shows nothing; a failure to write its
    // files is left pending, naming the cause.
    std::function<qint16(const QString& systemFolder)> InstallarDriverODBC;
    // Prepares the online settings in gRutaIni. False when they cannot be: it has
    // shown its own box and the program must end. Leaves nothing pending.
    std::function<bool()> CrearRutesOnline;
    // Reads the maker's notice, shows the main window and then the notice.
    std::function<void(const QString& programId, MainWindowControl& main)> IniciarPrograma;
};

// The program identifier the start-up hands to IniciarPrograma.
inline const QString kIdPrograma = QStringLiteral("Vorlu");
// This build's date and version.
inline const QString kFechaVersion = QStringLiteral("02/05/19");
inline const QString kVersion = QStringLiteral("3.24");

} // namespace vorlu
