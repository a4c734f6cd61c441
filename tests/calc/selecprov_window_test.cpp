// The location map picker through its window: hover, select, clear, accept,
// with mouse events on its controls and the scripted dialog service.

#include "calc/thermal/Calcul.h"
#include "calc/thermal/DestiUbicacio.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "platform/vb/VbColor.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace vorlu::test {
namespace {

// These are positions in the picker's Label1, counted from 0, not database ids: Girona is label 2
// here, while the ACS window test finds it under location id 3.
constexpr int kGirona = 2;
constexpr int kLleida = 3;
constexpr int kMadrid = 28;
constexpr int kLisboa = 61;

// Hands the widget a move with no button held, straight through sendEvent, so its handler has run
// when the call returns. Qt's hit testing is skipped, so controls of a window never shown are
// reached too.
void mou(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A click needs both press and release; the release reports NoButton as held because the left one
// is already up. No move is sent, so a test that wants the hover as well calls mou first.
void clic(QWidget* w)
{
    const QPointF p(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// The resting look in all four respects, so a restore that forgot one of them fails. 8.25 has an
// exact binary form, which makes the comparison with == reliable.
bool normal(const QLabel* l)
{
    return !l->autoFillBackground() && l->font().pointSizeF() == 8.25 && !l->font().bold() &&
           l->palette().color(QPalette::WindowText) == QColor(Qt::black);
}

// Says nothing about the background, so a name can be both engrandit and seleccionat, as a hovered
// and clicked one is.
bool engrandit(const QLabel* l)
{
    return l->font().pointSizeF() == 12 && l->font().bold();
}

bool seleccionat(const QLabel* l)
{
    return l->autoFillBackground() && l->palette().color(QPalette::Window) == vb::color(vb::kButtonFace);
}

class SelecProvWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gCalculAbierto = 1;
        setDestiUbicacio(1, [this](const QString& u) { escrit1.append(u); });
        setDestiUbicacio(2, [this](const QString& u) { escrit2.append(u); });
        QObject::connect(&window, &QDialog::finished, [this](int r) { resultats.append(r); });
    }
    void TearDown() override
    {
        // The callbacks capture this fixture and the registration outlives it, so they are taken
        // out before its lists go away.
        setDestiUbicacio(1, {});
        setDestiUbicacio(2, {});
        gCalculAbierto = 0;
    }

    QLabel* nom(int i) { return window.Label1[i]; }
    void acceptar() { window.cmdAceptar->click(); }
    // isHidden rather than isVisible: the window is not shown in most of these tests, and
    // isVisible is false for the child of a window that is not shown.
    bool marcadorVisible() const { return !window.Image2->isHidden(); }

    ScriptedDialogs dialogs;
    frmSelecProv window{nullptr};
    QStringList escrit1;
    QStringList escrit2;
    QList<int> resultats;
};

TEST_F(SelecProvWindow, OpensWithNothingSelectedAndTheMarkerHidden)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Selecció de la Ubicació"));
    // -1 means no selection. IndexActual has no such mark at the start: its 0 is also the index of
    // a real label.
    EXPECT_EQ(window.IndexSeleccionat, -1);
    EXPECT_EQ(window.IndexActual, 0);
    EXPECT_FALSE(marcadorVisible());
    EXPECT_EQ(window.cmdAceptar->text(), QStringLiteral("Acceptar"));
    EXPECT_EQ(window.cmdCancelar->text(), QStringLiteral("Cancel·lar"));
}

TEST_F(SelecProvWindow, AcceptWithoutSelectionComplainsAndStaysOpen)
{
    // Runs twice, so it ends by emptying the recorded messages; without that the second run would
    // count two. The ASSERT leaves only this lambda, not the test.
    const auto comprova = [this] {
        ASSERT_EQ(dialogs.messages().size(), 1);
        const MessageRequest m = dialogs.lastMessage();
        EXPECT_EQ(m.text, QStringLiteral("No s'ha seleccionat cap provincia"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_TRUE(resultats.isEmpty());
        EXPECT_TRUE(escrit1.isEmpty());
        dialogs.clear();
    };
    acceptar();
    comprova();

    // Girona, then the map itself: the selection is cleared again.
    clic(nom(kGirona));
    EXPECT_EQ(window.IndexSeleccionat, kGirona);
    clic(window.Image1);
    EXPECT_EQ(window.IndexSeleccionat, -1);
    EXPECT_TRUE(normal(nom(kGirona)));
    acceptar();
    comprova();
}

TEST_F(SelecProvWindow, TheLastClickedNameIsWrittenIntoTheOpenersLocation)
{
    mou(nom(kLleida));
    clic(nom(kLleida));
    mou(nom(kGirona));
    clic(nom(kGirona));
    EXPECT_EQ(window.IndexSeleccionat, kGirona);
    EXPECT_TRUE(normal(nom(kLleida)));
    EXPECT_TRUE(seleccionat(nom(kGirona)));
    // Selection is exclusive: the click on Girona has to undo Lleida's, and no other of the 78
    // names may be marked.
    for (int i = 0; i < 78; ++i) {
        if (i != kGirona) {
            EXPECT_FALSE(nom(i)->autoFillBackground()) << i;
        }
    }

    acceptar();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(escrit1, QStringList{QStringLiteral("Girona")});
    EXPECT_TRUE(escrit2.isEmpty());
    EXPECT_EQ(resultats, QList<int>{QDialog::Accepted});
}

TEST_F(SelecProvWindow, TheIndicatorChoosesTheTarget)
{
    struct Cas
    {
        qint16 indicador;
        QStringList a1, a2;
    };
    // The first list is what target 1 should receive, the second what target 2 should. 3 and 0
    // have no target registered by this fixture, so both lists stay empty, yet the picker still
    // accepts.
    const Cas casos[] = {{1, {"Lisboa"}, {}}, {2, {}, {"Lisboa"}}, {3, {}, {}}, {0, {}, {}}};
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.indicador);
        escrit1.clear();
        escrit2.clear();
        resultats.clear();
        gCalculAbierto = c.indicador;
        // A new picker for each case, since accepting closes it. It needs its own connection
        // because the one made in SetUp listens to the fixture's window.
        frmSelecProv picker(nullptr);
        QObject::connect(&picker, &QDialog::finished, [this](int r) { resultats.append(r); });
        clic(picker.Label1[kLisboa]);
        picker.cmdAceptar->click();
        EXPECT_EQ(escrit1, c.a1);
        EXPECT_EQ(escrit2, c.a2);
        EXPECT_EQ(resultats, QList<int>{QDialog::Accepted}); // it closes whatever the indicator
    }
    // No target registered for the indicator: nothing written, nothing fails.
    setDestiUbicacio(2, {});
    EXPECT_FALSE(escriureUbicacio(QStringLiteral("Girona")));
}

TEST_F(SelecProvWindow, TheMarkerSitsAboveTheHoveredName)
{
    // 600 twips to the right for a right-aligned name, 500 twips above: 15 twips a pixel.
    const int dreta = qRound(600 / 15.0);
    const int amunt = qRound(500 / 15.0);
    mou(nom(kLisboa));
    EXPECT_TRUE(marcadorVisible());
    EXPECT_TRUE(engrandit(nom(kLisboa)));
    EXPECT_EQ(window.Image2->pos(), nom(kLisboa)->pos() + QPoint(dreta, -amunt));

    mou(nom(kMadrid));
    EXPECT_TRUE(normal(nom(kLisboa)));
    EXPECT_TRUE(engrandit(nom(kMadrid)));
    EXPECT_EQ(window.IndexActual, kMadrid);
    EXPECT_EQ(window.Image2->pos(), nom(kMadrid)->pos() + QPoint(0, -amunt));
    EXPECT_EQ(window.Image2->size(), QSize(qRound(510 / 15.0), qRound(555 / 15.0)));
}

TEST_F(SelecProvWindow, OnlyTheMapRestoresAName)
{
    mou(nom(kMadrid));
    // The margin around the map changes nothing.
    mou(window.Shape1);
    mou(&window);
    EXPECT_TRUE(engrandit(nom(kMadrid)));
    EXPECT_TRUE(marcadorVisible());
    // The map does.
    mou(window.Image1);
    EXPECT_TRUE(normal(nom(kMadrid)));
    EXPECT_FALSE(marcadorVisible());
}

TEST_F(SelecProvWindow, TheSelectedNameKeepsItsLookOverTheMap)
{
    mou(nom(kGirona));
    clic(nom(kGirona));
    mou(window.Image1);
    EXPECT_FALSE(marcadorVisible());
    EXPECT_TRUE(engrandit(nom(kGirona)));
    EXPECT_TRUE(seleccionat(nom(kGirona)));

    // Hovering another name and leaving it: the selection keeps its look.
    mou(nom(kLleida));
    mou(nom(kMadrid));
    EXPECT_TRUE(normal(nom(kLleida)));
    EXPECT_TRUE(engrandit(nom(kGirona)));
    EXPECT_TRUE(seleccionat(nom(kGirona)));
}

TEST_F(SelecProvWindow, CancelAndTheCloseBoxWriteNothing)
{
    clic(nom(kGirona));
    window.cmdCancelar->click();
    EXPECT_EQ(resultats, QList<int>{QDialog::Rejected});

    frmSelecProv picker(nullptr);
    clic(picker.Label1[kGirona]);
    // QDialog turns a close into reject() only while it is visible, so the picker is shown before
    // close().
    picker.show();
    EXPECT_TRUE(picker.close());
    EXPECT_EQ(picker.result(), QDialog::Rejected);

    EXPECT_TRUE(escrit1.isEmpty());
    EXPECT_TRUE(escrit2.isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Where a window has 654 pixels of height (1920 x 1080 at 150 % under a
// 32-pixel panel) the map shows whole at its own size: made as short as its
// layout allows, the window moves the map and its names up together, and a
// click falls on the name under it.
TEST_F(SelecProvWindow, MadeShorterTheMapKeepsItsSizeAndItsNamesTheirPlacesOnIt)
{
    // The layout gives its final geometry only once the window is shown and its events have run,
    // so the reference rectangles are read after both.
    window.show();
    QApplication::processEvents();
    const QRect mapa = window.Image1->geometry();
    const QRect marc = window.Shape1->geometry();
    QList<QPoint> llocs;
    // Places are kept relative to the map's corner, so they can be compared after the map itself
    // has moved.
    for (const QLabel* l : window.Label1)
        llocs << l->pos() - mapa.topLeft();
    const int minim = window.layout()->totalMinimumSize().height();
    EXPECT_LE(minim, 654);
    window.setFixedSize(window.width(), minim);
    QApplication::processEvents();

    const QRect ara = window.Image1->geometry();
    EXPECT_EQ(ara.size(), mapa.size());
    EXPECT_LT(ara.top(), mapa.top());
    EXPECT_EQ(window.Shape1->geometry(), marc.translated(0, ara.top() - mapa.top()));
    for (int i = 0; i < window.Label1.size(); ++i)
        EXPECT_EQ(nom(i)->pos() - ara.topLeft(), llocs[i]) << i;
    EXPECT_GE(window.Shape1->y(), 0);
    for (const QPushButton* b : {window.cmdAceptar, window.cmdCancelar}) {
        EXPECT_GT(b->y(), window.Shape1->geometry().bottom());
        EXPECT_TRUE(window.rect().contains(b->geometry()));
    }

    for (const int i : {kGirona, kMadrid, kLisboa}) {
        // childAt returns the topmost child at the point, so a name that had drifted from its
        // place or lay under another control would give a different widget, and the click would
        // miss it.
        QWidget* sota = window.childAt(nom(i)->geometry().center());
        EXPECT_EQ(sota, nom(i)) << i;
        clic(sota);
        EXPECT_EQ(window.IndexSeleccionat, i);
    }
    mou(nom(kMadrid));
    EXPECT_EQ(window.Image2->pos(), nom(kMadrid)->pos() + QPoint(0, -qRound(500 / 15.0)));
}

TEST_F(SelecProvWindow, TabGoesInReadingOrder)
{
    window.show();
    EXPECT_TRUE(enOrdreLectura(&window));
}

} // namespace
} // namespace vorlu::test
