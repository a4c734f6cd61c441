#include "tests/support/SenseExposar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace vorlu::test {

namespace {

// Takes the window system's expose events: a widget's window that never gets
// one is never mapped, and Qt paints its widgets to no backing store.
class SenseExposicio : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* on, QEvent* event) override
    {
        return event->type() == QEvent::Expose && on->isWindowType();
    }
};

} // namespace

void noExposarFinestres()
{
    QCoreApplication::instance()->installEventFilter(new SenseExposicio(QCoreApplication::instance()));
}

} // namespace vorlu::test
