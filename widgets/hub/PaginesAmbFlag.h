#pragma once

#include <QList>
#include <QObject>
#include <QPushButton>
#include <QString>

#include "widgets/hub/HubWindow.h"
#include "widgets/hub/LimitsCaixes.h"
#include "widgets/Windows.h"

namespace vorlu {

// Page window P of a hub, made, its text boxes given the hub's limits (before
// the load, so a longer stored text shows whole), and loaded. Its Acceptar
// first asks that every text print whole in its place on the sheet, then runs
// the page's own.
template <class P> QWidget* obrirPagina(HubWindow& hub)
{
    auto* w = new P(hub);
    aplicarLimits(w, hub.config().limits);
    w->Form_Load();
    QObject::disconnect(w->cmdAceptar, &QPushButton::clicked, w, nullptr);
    QObject::connect(w->cmdAceptar, &QPushButton::clicked, w, [w] {
        if (TextosCaben(w, w->windowTitle()))
            w->cmdAceptar_Click();
    });
    return w;
}

// A hub page whose completion is a -1 flag of the certificate's record.
struct PaginaAmbFlag
{
    QString caption;
    qint16* flag;
    QWidget* (*open)(HubWindow& hub);
};

// Appends the pages in order; page i + 1 takes regles.at(i).
void afegirPaginesAmbFlag(HubConfig& config, const QList<PaginaAmbFlag>& pagines,
                          const QList<hub::PageRule>& regles);

// Registers hub window W under its object name: made, then Form_Load.
template <class W> void registrarHub(const QString& objectName)
{
    setWindowFactory(objectName, [] {
        auto* w = new W;
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
