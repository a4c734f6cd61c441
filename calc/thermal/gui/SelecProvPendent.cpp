/*
 * Keeps the one installed maker of the location picker and offers a replacement dialog while there
 * is none. Callers always get a maker they can call, and its Cancel·lar button ends the
 * replacement as rejected.
 */
#include "calc/thermal/gui/SelecProvPendent.h"

#include <QPushButton>

#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/PendingWindow.h"

namespace vorlu {

namespace {

ObridorSelecProv& installat()
{
    static ObridorSelecProv o;
    return o;
}

} // namespace

void setObridorSelecProv(ObridorSelecProv obridor)
{
    installat() = std::move(obridor);
}

ObridorSelecProv obridorSelecProv()
{
    // Checked at each request, so a picker installed later serves from the next request on, and
    // installing an empty one restores the replacement.
    if (installat())
        return installat();
    return [](QWidget* owner) { return std::make_unique<SelecProvPendent>(owner); };
}

SelecProvPendent::SelecProvPendent(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSelecProv"));
    setWindowTitle(QStringLiteral("Selecció de la Ubicació"));
    QPushButton* cancelar = pagina::botoCancelar(this);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    layoutPending(this, nullptr,
                  QStringLiteral("El mapa d'ubicacions encara no està disponible en aquesta versió del programa."),
                  320, {cancelar});
}

} // namespace vorlu
