/*
 * Holds the toolbar as one constant table and finds a button's command by its key. The main window
 * builds its buttons from the table in order, then hands the key of a clicked button back to the
 * lookup.
 */
#include "shell/Toolbar.h"

#include <array>

namespace vorlu {

namespace {

// The main window also looks up "CanalEmpresa" and "TramitGremis" by these keys to show or hide
// them, so a key changed here must change there too.
const std::array<ToolbarButton, 10> kButtons = {{
    {QStringLiteral("GestioClients"), QStringLiteral("Clients"), QStringLiteral("Clients"),
     ToolbarCommand::Clients, false},
    {QStringLiteral("CrearProjecte"), QStringLiteral("Crear"), QStringLiteral("Crear Projecte"),
     ToolbarCommand::Crear, false},
    {QStringLiteral("VisualitzarProjecte"), QStringLiteral("Veure"), QStringLiteral("Visualitzar Projecte"),
     ToolbarCommand::Visualitzar, false},
    {QStringLiteral("ImprimirProjecte"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir Projecte"),
     ToolbarCommand::Imprimir, false},
    {QStringLiteral("Croquis"), QStringLiteral("Croquis"), QStringLiteral("Disseny Croquis"),
     ToolbarCommand::Croquis, false},
    {QStringLiteral("Remoto"), QStringLiteral("Remota"), QStringLiteral("Assistència Remota"),
     ToolbarCommand::Remota, false},
    {kKeyActualitzar, QStringLiteral("Actualitzar"), QStringLiteral("Comprovar Actualitzacions"),
     ToolbarCommand::Actualitzar, false},
    {QStringLiteral("CanalEmpresa"), QStringLiteral("Canal Empresa"),
     QStringLiteral("Tramitar des de Canal Empresa"), ToolbarCommand::CanalEmpresa, true},
    {QStringLiteral("TramitGremis"), QStringLiteral("Tramit Gremis"),
     QStringLiteral("Tramitar des dels Gremis"), ToolbarCommand::TramitGremis, true},
    {kKeySortir, QStringLiteral("Sortir"), QStringLiteral("Sortir"), ToolbarCommand::Sortir, false},
}};

} // namespace

std::span<const ToolbarButton> toolbarButtons()
{
    // The span views the static table and copies nothing.
    return kButtons;
}

std::optional<ToolbarCommand> toolbarCommand(const QString& key)
{
    // Keys compare exactly, case included: "sortir" finds nothing.
    for (const ToolbarButton& b : kButtons)
        if (b.key == key)
            return b.command;
    return std::nullopt;
}

} // namespace vorlu
