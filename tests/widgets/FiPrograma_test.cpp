#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "widgets/FiPrograma.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

// A window of the program that writes down when it is hidden, and may refuse
// every close event it is asked.
class FinestraDelFi : public QWidget
{
public:
    FinestraDelFi(const QString& nom, QStringList& amagades) : m_amagades(amagades)
    {
        setObjectName(nom);
        resize(200, 100);
    }
    int preguntes = 0;
    bool refusa = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++preguntes;
        if (refusa)
            event->ignore();
    }
    void hideEvent(QHideEvent*) override { m_amagades.append(objectName()); }

private:
    QStringList& m_amagades;
};

class FiPrograma : public ::testing::Test
{
protected:
    void TearDown() override
    {
        setMainWindow(nullptr);
        // The main window's closing asked Qt to quit once the loop has run; that
        // loop is over.
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    }

    // The event loop run until AcabarPrograma(codi) ends it; the windows shown
    // when it ended are written to mostrades.
    int executarFins(int codi, QStringList& mostrades)
    {
        const QMetaObject::Connection c = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    mostrades.append(w->objectName());
        });
        QTimer::singleShot(0, qApp, [codi] { AcabarPrograma(codi); });
        const int resultat = QCoreApplication::exec();
        QObject::disconnect(c);
        return resultat;
    }

    QStringList amagades;
};

// The main window, a plain window, one without a close button (which refuses
// the window system's close) and one that refuses every close: each is asked to
// close, the main window last, and none is shown when the loop ends.
TEST_F(FiPrograma, EveryWindowClosesBeforeTheEventLoopEndsTheMainWindowLast)
{
    auto principal = std::make_unique<FinestraDelFi>(QStringLiteral("principal"), amagades);
    auto simple = std::make_unique<FinestraDelFi>(QStringLiteral("simple"), amagades);
    auto senseBoto = std::make_unique<FinestraDelFi>(QStringLiteral("senseBoto"), amagades);
    auto tossuda = std::make_unique<FinestraDelFi>(QStringLiteral("tossuda"), amagades);
    QuitarBotonCerrar(senseBoto.get());
    tossuda->refusa = true;
    setMainWindow(principal.get());
    for (QWidget* w : {static_cast<QWidget*>(principal.get()), static_cast<QWidget*>(simple.get()),
                       static_cast<QWidget*>(senseBoto.get()), static_cast<QWidget*>(tossuda.get())})
        w->show();

    QStringList mostrades;
    EXPECT_EQ(executarFins(7, mostrades), 7);

    EXPECT_TRUE(mostrades.isEmpty()) << mostrades.join(QStringLiteral(", ")).toStdString();
    for (const FinestraDelFi* w : {principal.get(), simple.get(), senseBoto.get(), tossuda.get()}) {
        EXPECT_EQ(w->preguntes, 1) << w->objectName().toStdString();
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    ASSERT_EQ(amagades.size(), 4) << amagades.join(QStringLiteral(", ")).toStdString();
    // The one that refused is hidden after the main window has closed.
    EXPECT_EQ(amagades.mid(2), QStringList({QStringLiteral("principal"), QStringLiteral("tossuda")}));
}

// Without a main window (a start that ends early) the loop ends all the same,
// with the window that was shown closed.
TEST_F(FiPrograma, WithoutAMainWindowTheOthersCloseAndTheLoopEnds)
{
    auto sola = std::make_unique<FinestraDelFi>(QStringLiteral("sola"), amagades);
    sola->show();
    QStringList mostrades;
    EXPECT_EQ(executarFins(0, mostrades), 0);
    EXPECT_TRUE(mostrades.isEmpty()) << mostrades.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(sola->preguntes, 1);
}

} // namespace
