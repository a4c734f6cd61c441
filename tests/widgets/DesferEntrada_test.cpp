// Undo in the text boxes: each edit of the user (a key, a paste by any way, a
// drop, an input method's text, a deletion) is one step of the box's undo
// history, whether the rule cut it or not; Ctrl+Z takes back that step alone and
// a refused edit adds none and takes none away. The truth is the toolkit: a plain
// QLineEdit or QPlainTextEdit fed the same steps, each with what the rule keeps
// of it, holds the same text and cursor after every step.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextCursor>
#include <QWidget>

#include "platform/vb/VbNumber.h"
#include "tests/support/MenuEnganxar.h"
#include "widgets/CaixaNumero.h"
#include "widgets/EntradaText.h"
#include "widgets/FiltreTecles.h"

using namespace vorlu;
using vorlu::test::enganxarDelMenu;

namespace {

// The redo key the platform binds: Ctrl+Shift+Z, else Ctrl+Y.
QKeyCombination teclaRefer()
{
    const QKeyCombination majZ(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    if (QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(majZ)))
        return majZ;
    return QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

void premerTecla(QWidget* box, QKeyCombination tecles, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, tecles.key(), tecles.keyboardModifiers(), text);
    QCoreApplication::sendEvent(box, &press);
}

void teclejarText(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        premerTecla(box, QKeyCombination(Qt::NoModifier, Qt::Key(c.toUpper().unicode())), QString(c));
}

void enganxarAmbTecles(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    premerTecla(box, QKeyCombination(Qt::ControlModifier, Qt::Key_V));
}

void enviarMetode(QWidget* box, const QString& text)
{
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QCoreApplication::sendEvent(box, &ev);
}

void desferCaixa(QWidget* box)
{
    premerTecla(box, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
}

void referCaixa(QWidget* box)
{
    premerTecla(box, teclaRefer());
}

// The two kinds of box behind one face: the widget keys go to, the one clicks
// and drops land on, text, cursor and selection.
QWidget* superficie(QLineEdit& e)
{
    return &e;
}
QWidget* superficie(QPlainTextEdit& e)
{
    return e.viewport();
}
QString textCaixa(const QLineEdit& e)
{
    return e.text();
}
QString textCaixa(const QPlainTextEdit& e)
{
    return e.toPlainText();
}
int cursorCaixa(const QLineEdit& e)
{
    return e.cursorPosition();
}
int cursorCaixa(const QPlainTextEdit& e)
{
    return e.textCursor().position();
}
int seleccionats(const QLineEdit& e)
{
    return int(e.selectedText().size());
}
int seleccionats(const QPlainTextEdit& e)
{
    return int(e.textCursor().selectedText().size());
}
void seleccionar(QLineEdit& e, int inici, int n)
{
    e.setSelection(inici, n);
}
void seleccionar(QPlainTextEdit& e, int inici, int n)
{
    QTextCursor c = e.textCursor();
    c.setPosition(inici);
    c.setPosition(inici + n, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
}
int posicioAlPunt(QLineEdit& e, QPoint p)
{
    return e.cursorPositionAt(p);
}
int posicioAlPunt(QPlainTextEdit& e, QPoint p)
{
    return e.cursorForPosition(p).position();
}

void deixarText(QWidget* on, QPoint punt, const QString& text)
{
    QMimeData dades;
    dades.setText(text);
    QDragEnterEvent entra(punt, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &entra);
    QDragMoveEvent mou(punt, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &mou);
    QDropEvent drop(punt, Qt::CopyAction, &dades, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(on, &drop);
}

enum class Tipus
{
    Linia,
    Numero,
    Linies
};

enum class Accio
{
    Cursor,
    Seleccio,
    TotSeleccionat,
    Teclejar,
    Enganxar,
    EnganxarMenu,
    Deixar,
    Metode,
    Suprimir,
    Retroces,
    Desfer,
    Refer,
};

// A step at the position the case gives its sequence (the start, middle or end
// of the box's text).
struct Pas
{
    Pas(Accio a, const QString& t = {}) : accio(a), text(t) {}
    Accio accio;
    QString text;
};

struct Sequencia
{
    const char* nom;
    std::vector<Pas> passos;
};

constexpr int kLimit = 10;

// What the box keeps of an insertion (texts of one unit a character and no
// line break): a number box's filter keeps the digits, the limit the room left
// once the selection has gone.
QString queCap(Tipus tipus, const QString& text, int llargada, int seleccio)
{
    QString net;
    for (const QChar c : text)
        if (tipus != Tipus::Numero || c.isDigit())
            net += c;
    return net.left(std::max(0, kLimit - (llargada - seleccio)));
}

const QString kRefusada = QStringLiteral("x"); // a number box's key filter refuses it

const std::vector<Sequencia>& sequencies()
{
    static const std::vector<Sequencia> s = {
        {"TypedUndoneAndRedone",
         {{Accio::Cursor}, {Accio::Teclejar, QStringLiteral("789")}, {Accio::Desfer}, {Accio::Desfer},
          {Accio::Refer}, {Accio::Refer}}},
        {"TypedThenPasted",
         {{Accio::Cursor}, {Accio::Teclejar, QStringLiteral("12")}, {Accio::Enganxar, QStringLiteral("34")},
          {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}, {Accio::Refer}}},
        {"TypedThenPastedFromTheMenu",
         {{Accio::Cursor}, {Accio::Teclejar, QStringLiteral("12")},
          {Accio::EnganxarMenu, QStringLiteral("345678901")}, {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}}},
        {"EmptiedThenPasted",
         {{Accio::TotSeleccionat}, {Accio::Suprimir}, {Accio::Enganxar, QStringLiteral("123456789012")},
          {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}, {Accio::Refer}}},
        {"SelectionReplaced",
         {{Accio::Seleccio}, {Accio::Enganxar, QStringLiteral("98765432109")}, {Accio::Desfer}, {Accio::Refer}}},
        {"TypedPastTheLimit",
         {{Accio::Cursor}, {Accio::Teclejar, QStringLiteral("123456789012")}, {Accio::Teclejar, kRefusada},
          {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}, {Accio::Refer}}},
        {"PastedThenARefusedKey",
         {{Accio::Cursor}, {Accio::Enganxar, QStringLiteral("55")}, {Accio::Teclejar, kRefusada},
          {Accio::Teclejar, QStringLiteral("666666666")}, {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}}},
        {"DeletedThenTyped",
         {{Accio::Cursor}, {Accio::Retroces}, {Accio::Retroces}, {Accio::Suprimir},
          {Accio::Teclejar, QStringLiteral("5")}, {Accio::Desfer}, {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}}},
        {"InputMethod",
         {{Accio::Cursor}, {Accio::Metode, QStringLiteral("45")}, {Accio::Metode, QStringLiteral("6789012")},
          {Accio::Desfer}, {Accio::Desfer}, {Accio::Refer}}},
        {"Dropped", {{Accio::Deixar, QStringLiteral("1234567")}, {Accio::Desfer}, {Accio::Refer}}},
        {"UndoneThenEdited",
         {{Accio::Cursor}, {Accio::Enganxar, QStringLiteral("12")}, {Accio::Desfer},
          {Accio::Teclejar, QStringLiteral("3")}, {Accio::Refer}, {Accio::Desfer}, {Accio::Desfer}}},
    };
    return s;
}

const char* nomAccio(Accio a)
{
    static const char* const noms[] = {"cursor", "selection", "select all", "type",  "paste", "menu paste",
                                       "drop",   "input method", "Delete", "Backspace", "undo", "redo"};
    return noms[int(a)];
}

// The box's usual paste: a number box refuses Ctrl+V, its menu pastes.
template <class Caixa> void enganxarRegulada(Caixa& box, Tipus tipus, const QString& text)
{
    if (tipus == Tipus::Numero)
        enganxarDelMenu(&box, text);
    else
        enganxarAmbTecles(&box, text);
}

// Plays one step on the box under the rule and on the plain box, which gets what
// the rule keeps.
template <class Caixa> void jugar(Caixa& regulada, Caixa& plana, Tipus tipus, const Pas& pas, int pos)
{
    const auto cap = [&](const QString& text) {
        return queCap(tipus, text, int(textCaixa(plana).size()), seleccionats(plana));
    };
    switch (pas.accio) {
    case Accio::Cursor:
        seleccionar(regulada, pos, 0);
        seleccionar(plana, pos, 0);
        break;
    case Accio::Seleccio: {
        const int n = std::min(2, int(textCaixa(plana).size()) - pos);
        seleccionar(regulada, pos, n);
        seleccionar(plana, pos, n);
        break;
    }
    case Accio::TotSeleccionat:
        premerTecla(&regulada, QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        premerTecla(&plana, QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        break;
    case Accio::Teclejar:
        for (const QChar c : pas.text) {
            if (!cap(QString(c)).isEmpty())
                teclejarText(&plana, QString(c));
            teclejarText(&regulada, QString(c));
        }
        break;
    case Accio::Enganxar:
    case Accio::EnganxarMenu: {
        const QString admes = cap(pas.text);
        if (!admes.isEmpty() || seleccionats(plana) > 0)
            enganxarAmbTecles(&plana, admes);
        if (pas.accio == Accio::EnganxarMenu)
            enganxarDelMenu(&regulada, pas.text);
        else
            enganxarRegulada(regulada, tipus, pas.text);
        break;
    }
    case Accio::Deixar: {
        const QPoint punt(3, 8);
        ASSERT_EQ(posicioAlPunt(regulada, punt), posicioAlPunt(plana, punt));
        seleccionar(plana, posicioAlPunt(plana, punt), 0);
        const QString admes = cap(pas.text);
        if (!admes.isEmpty())
            deixarText(superficie(plana), punt, admes);
        deixarText(superficie(regulada), punt, pas.text);
        break;
    }
    case Accio::Metode: {
        const QString admes = cap(pas.text);
        if (!admes.isEmpty())
            enviarMetode(&plana, admes);
        enviarMetode(&regulada, pas.text);
        break;
    }
    case Accio::Suprimir:
        premerTecla(&regulada, QKeyCombination(Qt::NoModifier, Qt::Key_Delete));
        premerTecla(&plana, QKeyCombination(Qt::NoModifier, Qt::Key_Delete));
        break;
    case Accio::Retroces:
        premerTecla(&regulada, QKeyCombination(Qt::NoModifier, Qt::Key_Backspace));
        premerTecla(&plana, QKeyCombination(Qt::NoModifier, Qt::Key_Backspace));
        break;
    case Accio::Desfer:
        desferCaixa(&regulada);
        desferCaixa(&plana);
        break;
    case Accio::Refer:
        referCaixa(&regulada);
        referCaixa(&plana);
        break;
    }
}

template <class Caixa> void provarSequencia(Caixa& regulada, Caixa& plana, Tipus tipus, const Sequencia& s, int aqui)
{
    int n = 0;
    for (const Pas& pas : s.passos) {
        SCOPED_TRACE(testing::Message() << "step " << ++n << ": " << nomAccio(pas.accio) << " "
                                        << pas.text.toStdString());
        jugar(regulada, plana, tipus, pas, aqui);
        ASSERT_EQ(textCaixa(regulada), textCaixa(plana));
        ASSERT_EQ(cursorCaixa(regulada), cursorCaixa(plana));
    }
}

struct Omplert
{
    const char* nom;
    QString text;
    QString numero;
};

const std::vector<Omplert>& omplerts()
{
    static const std::vector<Omplert> o = {
        {"Empty", QString(), QString()},
        {"Roomy", QStringLiteral("abc"), QStringLiteral("123")},
        {"NearlyFull", QStringLiteral("abcdefgh"), QStringLiteral("12345678")},
        {"Full", QStringLiteral("abcdefghij"), QStringLiteral("1234567890")},
    };
    return o;
}

struct FinestraCaixes
{
    QWidget finestra;
    FinestraCaixes() { finestra.resize(400, 200); }
};

} // namespace

// Every sequence on every kind of box, empty to full, at the start, middle and
// end of its text, against the plain box of the toolkit.
TEST(DesferEntrada, EveryStepUndoesAsInAPlainBox)
{
    for (const Tipus tipus : {Tipus::Linia, Tipus::Numero, Tipus::Linies}) {
        for (const Omplert& o : omplerts()) {
            const QString inicial = tipus == Tipus::Numero ? o.numero : o.text;
            for (const int aqui : {0, int(inicial.size()) / 2, int(inicial.size())}) {
                for (const Sequencia& s : sequencies()) {
                    SCOPED_TRACE(testing::Message() << (tipus == Tipus::Linia    ? "one-line"
                                                        : tipus == Tipus::Numero ? "number"
                                                                                 : "several-line")
                                                    << " box, " << o.nom << ", at " << aqui << ", " << s.nom);
                    FinestraCaixes w;
                    if (tipus == Tipus::Linies) {
                        auto* regulada = new QPlainTextEdit(&w.finestra);
                        auto* plana = new QPlainTextEdit(&w.finestra);
                        plana->move(0, 100);
                        for (QPlainTextEdit* b : {regulada, plana})
                            b->resize(400, 90);
                        regularEntrada(regulada, kLimit);
                        posarTextSencer(regulada, inicial);
                        plana->setPlainText(inicial);
                        w.finestra.show();
                        provarSequencia(*regulada, *plana, tipus, s, aqui);
                    } else {
                        auto* regulada = new QLineEdit(&w.finestra);
                        auto* plana = new QLineEdit(&w.finestra);
                        plana->move(0, 100);
                        for (QLineEdit* b : {regulada, plana})
                            b->resize(400, 24);
                        if (tipus == Tipus::Numero) {
                            InstallarFiltreEnter(regulada);
                            CaixaNumero(regulada, vb::Rang::NoNegatiu, QStringLiteral("Nombre de dipòsits:"));
                        }
                        regularEntrada(regulada, kLimit);
                        posarTextSencer(regulada, inicial);
                        plana->setText(inicial);
                        w.finestra.show();
                        provarSequencia(*regulada, *plana, tipus, s, aqui);
                    }
                }
            }
        }
    }
}

// The cases seen: a full box of several lines keeps its undo after a refused
// key and after typing the limit cut; a number box's paste from its menu is a
// step of its own; a paste the rule changed into an emptied box undoes to the
// empty box.
TEST(DesferEntrada, TheCasesSeen)
{
    // The box's typing is one step, as the toolkit's box keeps it.
    const QString obs = QString(250, QLatin1Char('o'));
    for (const QString& teclejat : {QStringLiteral("abcdef"), QStringLiteral("abcQRS")}) {
        SCOPED_TRACE(teclejat.toStdString());
        QPlainTextEdit linies;
        regularEntrada(&linies, 255);
        posarTextSencer(&linies, obs);
        linies.moveCursor(QTextCursor::End);
        teclejarText(&linies, teclejat);
        const QString ple = obs + teclejat.left(5);
        EXPECT_EQ(linies.toPlainText(), ple);
        desferCaixa(&linies);
        EXPECT_EQ(linies.toPlainText(), obs);
        desferCaixa(&linies);
        EXPECT_EQ(linies.toPlainText(), obs);
        referCaixa(&linies);
        EXPECT_EQ(linies.toPlainText(), ple);
        referCaixa(&linies);
        EXPECT_EQ(linies.toPlainText(), ple);
    }

    QWidget finestra;
    auto* diposits = new QLineEdit(&finestra);
    InstallarFiltreEnter(diposits);
    CaixaNumero(diposits, vb::Rang::NoNegatiu, QStringLiteral("Nombre de dipòsits:"));
    regularEntrada(diposits, 10);
    teclejarText(diposits, QStringLiteral("12"));
    enganxarDelMenu(diposits, QStringLiteral("34"));
    EXPECT_EQ(diposits->text(), QStringLiteral("1234"));
    desferCaixa(diposits);
    EXPECT_EQ(diposits->text(), QStringLiteral("12"));
    referCaixa(diposits);
    EXPECT_EQ(diposits->text(), QStringLiteral("1234"));

    struct Buidada
    {
        int limit;
        QString enganxat;
        QString queda;
    };
    for (const Buidada& b : {Buidada{5, QStringLiteral("123456789"), QStringLiteral("12345")},
                             Buidada{0, QStringLiteral("Carrer Major 1\n08001 Girona"),
                                     QStringLiteral("Carrer Major 1 08001 Girona")}}) {
        SCOPED_TRACE(b.queda.toStdString());
        QLineEdit linia;
        regularEntrada(&linia, b.limit);
        linia.setText(QStringLiteral("abc"));
        premerTecla(&linia, QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        premerTecla(&linia, QKeyCombination(Qt::NoModifier, Qt::Key_Delete));
        enganxarAmbTecles(&linia, b.enganxat);
        EXPECT_EQ(linia.text(), b.queda);
        desferCaixa(&linia);
        EXPECT_EQ(linia.text(), QString());
        desferCaixa(&linia);
        EXPECT_EQ(linia.text(), QStringLiteral("abc"));
        referCaixa(&linia);
        referCaixa(&linia);
        EXPECT_EQ(linia.text(), b.queda);
    }
}

// An input method's text of control characters alone over a selection: the
// selection goes, as the rule takes an edit that only takes away, one step.
TEST(DesferEntrada, AnInputMethodsControlCharactersDeleteTheSelection)
{
    const QString controls = QStringLiteral("\u0001\u0002");
    QLineEdit linia;
    regularEntrada(&linia, 10);
    linia.setText(QStringLiteral("abcde"));
    linia.setSelection(1, 3);
    enviarMetode(&linia, controls);
    EXPECT_EQ(linia.text(), QStringLiteral("ae"));
    EXPECT_EQ(linia.cursorPosition(), 1);
    desferCaixa(&linia);
    EXPECT_EQ(linia.text(), QStringLiteral("abcde"));

    QPlainTextEdit linies;
    regularEntrada(&linies, 10);
    linies.setPlainText(QStringLiteral("abcde"));
    seleccionar(linies, 1, 3);
    enviarMetode(&linies, controls);
    EXPECT_EQ(linies.toPlainText(), QStringLiteral("ae"));
    EXPECT_EQ(linies.textCursor().position(), 1);
    desferCaixa(&linies);
    EXPECT_EQ(linies.toPlainText(), QStringLiteral("abcde"));
}
