#include "tests/support/sessio/Sessio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <sstream>

#include "tests/support/wayland/ServidorWayland.h"

namespace vorlu::test::sessio {

namespace {

// Each batch of keys is closed by one of these keys, in turn: once the program
// has it, it has every key before it.
constexpr int kPrimeraMarca = 20;
constexpr int kMarques = 16;

// Counts the closing keys the program receives and keeps them from its windows,
// and the windows a modal window blocks: Qt drops the keys the compositor
// delivers to a blocked window, so a batch whose keys open a modal window may
// lose its closing key.
class MarquesTeclat : public QObject
{
public:
    MarquesTeclat() { qApp->installEventFilter(this); }
    QHash<int, int> rebudes;
    int bloquejos = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked) {
            ++bloquejos;
            return false;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla < Qt::Key_F1 + kPrimeraMarca - 1 || tecla >= Qt::Key_F1 + kPrimeraMarca - 1 + kMarques)
            return false;
        if (e->type() == QEvent::KeyRelease)
            ++rebudes[tecla];
        return true;
    }
};

MarquesTeclat& marques()
{
    static MarquesTeclat* m = new MarquesTeclat;
    return *m;
}

void buidarCua()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The compositor's window tree.
QJsonObject arbre()
{
    QString sortida;
    if (!ordreSway({QStringLiteral("-t"), QStringLiteral("get_tree")}, &sortida))
        return {};
    return QJsonDocument::fromJson(sortida.toUtf8()).object();
}

// Every window node of the tree, in the tree's order (a workspace's floating
// windows from the lowest to the highest).
void finestres(const QJsonObject& node, QList<QJsonObject>* llista)
{
    if (node.contains(QLatin1String("pid")))
        llista->append(node);
    for (const char* clau : {"nodes", "floating_nodes"})
        for (const QJsonValue& fill : node.value(QLatin1String(clau)).toArray())
            finestres(fill.toObject(), llista);
}

// The node of the compositor's tree that shows this process's window with w's
// title; of several with that title (a hub's page bears its hub's), the one of
// w's size.
int indexDe(const QList<QJsonObject>& llista, const QWidget* w)
{
    const QString titol = titolAlCompositor(w);
    int trobat = -1;
    for (qsizetype i = 0; i < llista.size(); ++i) {
        if (llista[i].value(QLatin1String("pid")).toInteger() != QCoreApplication::applicationPid() ||
            llista[i].value(QLatin1String("name")).toString() != titol)
            continue;
        const QJsonObject mida = llista[i].value(QLatin1String("geometry")).toObject();
        if (QSize(mida.value(QLatin1String("width")).toInt(), mida.value(QLatin1String("height")).toInt()) ==
            w->window()->size())
            return int(i);
        if (trobat < 0)
            trobat = int(i);
    }
    return trobat;
}

// The node of w's window, empty when the compositor shows none.
QJsonObject nodeDe(const QWidget* w)
{
    QList<QJsonObject> llista;
    finestres(arbre(), &llista);
    const int i = indexDe(llista, w);
    return i < 0 ? QJsonObject() : llista[i];
}

QRect rectangle(const QJsonValue& v)
{
    const QJsonObject r = v.toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

// The focus on one of the program's windows: the keys go to the program.
::testing::AssertionResult focusAlPrograma()
{
    ::testing::AssertionResult r =
        esperar([] { return QGuiApplication::focusWindow() != nullptr; }, "a window of the program focused");
    if (!r)
        r << " (" << estat() << ")";
    return r;
}

// Runs wtype with these arguments and then a closing key, and waits until the
// program has had it, or a window of the program was blocked meanwhile (the keys
// opened a modal window: they have been handled up to that one). entrada: the
// text an argument "-" types.
::testing::AssertionResult teclejar(QStringList arguments, const QString& que, const QString& entrada = {})
{
    if (!motiuSenseWayland().isEmpty())
        return ::testing::AssertionFailure()
               << "no Wayland compositor: " << motiuSenseWayland().toStdString();
    if (auto r = focusAlPrograma(); !r)
        return r << " for " << que.toStdString();
    MarquesTeclat& m = marques();
    static int seguent = 0;
    const int n = kPrimeraMarca + seguent;
    seguent = (seguent + 1) % kMarques;
    const int marca = Qt::Key_F1 + n - 1;
    const int esperades = m.rebudes.value(marca) + 1;
    const int bloquejos = m.bloquejos;
    // Keys that close the focused window: the compositor may deliver the closing
    // key to that window after Qt has hidden it, and Qt drops it.
    const QPointer<QWindow> focus = QGuiApplication::focusWindow();
    arguments << QStringLiteral("-k") << QStringLiteral("F%1").arg(n);
    if (!wtype(arguments, entrada))
        return ::testing::AssertionFailure() << "wtype failed for " << que.toStdString();
    ::testing::AssertionResult r = esperar(
        [&] {
            return m.rebudes.value(marca) >= esperades || m.bloquejos != bloquejos || !focus ||
                   !focus->isVisible();
        },
        "the keys handled by the program: " + que.toStdString());
    if (!r)
        return r << " (" << estat() << ")";
    buidarCua();
    return ::testing::AssertionSuccess();
}

// wtype's name of a modifier given as X's.
QString modificador(const QString& nom)
{
    if (nom == QLatin1String("ctrl") || nom == QLatin1String("shift") || nom == QLatin1String("alt"))
        return nom;
    return {};
}

} // namespace

std::string nom()
{
    return "Wayland";
}

::testing::AssertionResult esperar(const std::function<bool()>& condicio, const std::string& que, int ms)
{
    return esperarWayland(condicio, que, ms);
}

void sincronitzar()
{
    buidarCua();
}

::testing::AssertionResult tecla(const QString& tecles)
{
    const QStringList parts = tecles.split(QLatin1Char('+'));
    QStringList arguments;
    QStringList premuts;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString m = modificador(parts[i]);
        if (m.isEmpty())
            return ::testing::AssertionFailure() << "unknown modifier " << parts[i].toStdString();
        arguments << QStringLiteral("-M") << m;
        premuts.prepend(m);
    }
    QString darrera = parts.last();
    // With Shift, the symbol a keyboard's second level gives (wtype's keys have
    // one level): Shift+Tab is ISO_Left_Tab, Shift with a letter its capital.
    if (premuts.contains(QLatin1String("shift"))) {
        if (darrera == QLatin1String("Tab"))
            darrera = QStringLiteral("ISO_Left_Tab");
        else if (darrera.size() == 1 && darrera.at(0).isLower())
            darrera = darrera.toUpper();
    }
    // A modifier alone: its left key.
    if (parts.size() == 1 && !modificador(darrera).isEmpty())
        darrera = darrera == QLatin1String("ctrl")
                      ? QStringLiteral("Control_L")
                      : darrera.left(1).toUpper() + darrera.mid(1) + QStringLiteral("_L");
    arguments << QStringLiteral("-k") << darrera;
    for (const QString& m : premuts)
        arguments << QStringLiteral("-m") << m;
    return teclejar(arguments, tecles);
}

::testing::AssertionResult escriure(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return ::testing::AssertionFailure()
                   << "only printable ASCII is typed, not U+" << std::hex << int(c.unicode());
    // From the standard input: wtype types the options after a text argument of
    // digits as text, and takes a text that starts with "-" for an option.
    return teclejar({QStringLiteral("-")}, text, text);
}

QPoint aPantalla(const QWidget* w, QPoint local)
{
    const QJsonObject node = nodeDe(w);
    if (node.isEmpty())
        return {};
    // The node's rectangle leaves out the title bar; the window's is in it.
    const QRect r = rectangle(node.value(QLatin1String("rect")));
    const QRect dins = rectangle(node.value(QLatin1String("window_rect")));
    return r.topLeft() + dins.topLeft() + w->mapTo(w->window(), local);
}

QString motiuSenseClics()
{
    return QStringLiteral("the headless compositor has no pointer device, only wtype's keyboard");
}

::testing::AssertionResult clic(QPoint)
{
    return ::testing::AssertionFailure() << motiuSenseClics().toStdString();
}

::testing::AssertionResult activar(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // The compositor focuses a window it has mapped at the program's request or
    // not: asked again now and then as the user's choice.
    QElapsedTimer darrera;
    darrera.start();
    ::testing::AssertionResult r = esperar(
        [&] {
            if (QApplication::activeWindow() == window)
                return true;
            if (darrera.elapsed() > 300 && window->isVisible()) {
                enfocarPerCompositor(window);
                darrera.start();
            }
            return false;
        },
        window->objectName().toStdString() + " active");
    if (!r)
        r << "; visible " << window->isVisible() << ", " << estat();
    return r;
}

::testing::AssertionResult demanarTancar(QWidget* window)
{
    if (auto r = activar(window); !r)
        return r;
    return tancarPerCompositor(window);
}

::testing::AssertionResult botoTancarDelTitol(QWidget* window)
{
    return tancarPerCompositor(window);
}

::testing::AssertionResult triar(const QWidget* window)
{
    // The keyboard's entry into the window, which the compositor sends the
    // program, handled (the program may hand the keys on at once).
    bool entrat = false;
    const QMetaObject::Connection connexio =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&entrat, window](QWindow* focus) {
            entrat = entrat || (focus && focus == window->windowHandle());
        });
    ::testing::AssertionResult r = enfocarPerCompositor(window);
    // Asked again now and then, as a user clicks again a window that did not
    // take the click: on a busy machine the program may see no entry of the
    // first (another window it asked for focused at once).
    QElapsedTimer darrera;
    darrera.start();
    if (r)
        r = esperar(
            [&] {
                if (!entrat && darrera.elapsed() > 2000) {
                    enfocarPerCompositor(window);
                    darrera.start();
                }
                return entrat;
            },
            window->objectName().toStdString() + " given the keys");
    QObject::disconnect(connexio);
    if (!r)
        return r << " (" << estat() << ")";
    buidarCua();
    return r;
}

::testing::AssertionResult enfocarEnActivar(bool enfocar)
{
    const QString politica = enfocar ? QStringLiteral("focus") : QStringLiteral("urgent");
    if (!ordreSway({QStringLiteral("focus_on_window_activation"), politica}))
        return ::testing::AssertionFailure()
               << "sway took no focus_on_window_activation " << politica.toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult moure(const QWidget* window, QPoint lloc)
{
    if (auto r = moureAlCompositor(window, lloc); !r)
        return r;
    return esperar([&] { return marc(window).topLeft() == lloc; },
                   window->objectName().toStdString() + " shown where it was moved");
}

bool teclat(const QWidget* w)
{
    return nodeDe(w).value(QLatin1String("focused")).toBool();
}

bool urgent(const QWidget* w)
{
    return nodeDe(w).value(QLatin1String("urgent")).toBool();
}

bool damunt(const QWidget* a, const QWidget* b)
{
    QList<QJsonObject> llista;
    finestres(arbre(), &llista);
    const int ia = indexDe(llista, a);
    const int ib = indexDe(llista, b);
    return ia >= 0 && ib >= 0 && ia > ib;
}

const QWidget* transitoria(const QWidget* w)
{
    const QWindow* handle = w->window()->windowHandle();
    const QWindow* pare = handle ? handle->transientParent() : nullptr;
    for (QWidget* altra : QApplication::topLevelWidgets())
        if (pare && altra->windowHandle() == pare)
            return altra;
    return nullptr;
}

QRect marc(const QWidget* w)
{
    const QJsonObject node = nodeDe(w);
    if (node.isEmpty())
        return {};
    const QRect r = rectangle(node.value(QLatin1String("rect")));
    const QRect titol = rectangle(node.value(QLatin1String("deco_rect")));
    return r.adjusted(0, -titol.height(), 0, 0);
}

std::string estat()
{
    std::ostringstream text;
    QList<QJsonObject> llista;
    finestres(arbre(), &llista);
    QString focus;
    for (const QJsonObject& n : llista)
        if (n.value(QLatin1String("focused")).toBool())
            focus = n.value(QLatin1String("name")).toString();
    const QWidget* actiu = QApplication::activeWindow();
    text << "compositor's focus \"" << focus.toStdString() << "\", Qt active "
         << (actiu ? actiu->objectName().toStdString() + " \"" + actiu->windowTitle().toStdString() + "\""
                   : "none");
    return text.str();
}

} // namespace vorlu::test::sessio

namespace vorlu::test {

bool urgentAlCompositor(const QWidget* window)
{
    return sessio::urgent(window);
}

} // namespace vorlu::test
