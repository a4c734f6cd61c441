#include "platform/dialogs/qt/ActivacioDemanada.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QObject>

namespace vorlu {

void InstalarActivacioDemanada()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The wayland platform's request is the application's only own receiver of
    // the signal: the windows' focus changes reach Qt from each window's signal.
    QObject::disconnect(app, &QGuiApplication::focusObjectChanged, app, nullptr);
}

} // namespace vorlu
