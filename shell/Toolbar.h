#pragma once

#include <optional>
#include <QString>
#include <span>

// The main window's toolbar: its ten buttons, left to right, and the command each
// key runs.
namespace vorlu {

enum class ToolbarCommand
{
    Clients,
    Crear,
    Visualitzar,
    Imprimir,
    Croquis,
    Remota,
    Actualitzar,
    CanalEmpresa,
    TramitGremis,
    Sortir,
};

struct ToolbarButton
{
    QString key;
    QString caption;
    QString tooltip;
    ToolbarCommand command;
    bool catalanOnly; // hidden in the Balearic edition
};

std::span<const ToolbarButton> toolbarButtons();

// The command of the first button whose key equals key; none for an unknown key.
std::optional<ToolbarCommand> toolbarCommand(const QString& key);

// The keys of the two buttons a compulsory update leaves.
inline const QString kKeyActualitzar = QStringLiteral("Actualitzar");
inline const QString kKeySortir = QStringLiteral("Sortir");

// The messages of the two buttons that need the internet: "Actualitzar" and the
// portal ("conexió" with one "n" there).
inline const QString kSenseConnexio = QStringLiteral("Atenció, no hi ha connexió a Internet ...");
inline const QString kSenseConexio = QStringLiteral("Atenció, no hi ha conexió a Internet ...");

} // namespace vorlu
