// Every window closed by its own buttons on a real session (an X server with a
// window manager, or a Wayland compositor): the window is gone, its owner is
// enabled and active again and takes the next keys. Before that, the session's
// close request (Alt+F4, a compositor's close) is refused where the window has no
// close button, and closes the one that keeps it.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/ObridorsCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "projects/gui/frmListaProyectos.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/hub/HubWindow.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

using namespace sessio;

const QString kPreguntaHub =
    QStringLiteral("Està segur que vol tancar el Projecte Actual, sense guardar les dades?");
const char* const kFinestresReals[] = {"frmTecnicos",    "frmEmpresa",  "frmClientes",    "frmRiteES",
                                       "frmManteniment", "frmPetrolis", "frmFrigorifica", "frmSiete"};

bool tancada(const char* nom)
{
    QWidget* w = findOpenWindow(QLatin1String(nom));
    return !w || !w->isVisible();
}

// Alt with the letter the caption of the window's button marks.
::testing::AssertionResult premer(const QWidget* finestra, const char* boto)
{
    const auto* b = finestra->findChild<QPushButton*>(QLatin1String(boto));
    if (!b)
        return ::testing::AssertionFailure() << "no " << boto;
    return premerAmbLletra(b);
}

struct Cas
{
    const char* nom;
    // Opens the window to close.
    std::function<QWidget*()> obrir;
    // The key that closes it, or the button whose letter does; whether it asks
    // first (answered Sí).
    const char* tecla;
    const char* boto;
    bool pregunta;
    // The windows gone then; the owner that gets the keyboard back (nullptr: the main window).
    QList<const char*> tancades;
    const char* propietari;
    // A page of the hub obrir opens, run modally as the program runs it: the
    // window to close (0: obrir's window itself).
    int pagina = 0;
    // Whether the window keeps its close button (the session's close is then not refused).
    bool ambBotoTancar = false;
    // The page's button that opens the window to close, run modally from the page
    // (nullptr: the page itself); the page is then the owner.
    const char* obridor = nullptr;
};

// The program's own modal runs of a page and of the windows opened from it, the
// rest of the boxes answered by the test's service: once the window of each run
// in turn shows, the next of dins is done to it, inside its run.
class PaginaModal final : public DialogService
{
public:
    PaginaModal(DialogService& altres, QList<std::function<void(QWidget*)>> dins)
        : m_altres(altres), m_dins(std::move(dins))
    {
    }
    MsgResult message(const MessageRequest& request) override { return m_altres.message(request); }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return m_altres.inputBox(prompt, title, defaultText);
    }
    QString openFile(const FileRequest& request) override { return m_altres.openFile(request); }
    QString browseFolder(const QString& title, const QString& root) override
    {
        return m_altres.browseFolder(title, root);
    }
    int runModal(QWidget* window) override
    {
        if (!m_dins.isEmpty())
            QTimer::singleShot(0, window, [fer = m_dins.takeFirst(), window] { fer(window); });
        return m_qt.runModal(window);
    }

private:
    DialogService& m_altres;
    QList<std::function<void(QWidget*)>> m_dins;
    QtDialogService m_qt;
};

class TancarPropi : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        openBaseDatabase();
        ASSERT_TRUE(gConexion.execute(QStringLiteral(
            "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')")));
        registrarFrmTecnicos();
        registrarFrmEmpresa();
        registrarFrmClientes();
        registrarFrmRiteES();
        registrarFrmManteniment();
        registrarFrmPetrolis();
        registrarFrmFrigorifica();
        registrarFrmSiete();
        registrarFrmListaProyectos();
        registrarFrmCalcul();
        makeMainWindow();
        main->showMaximized();
        ASSERT_TRUE(activar(main.get()));
        // The session focuses a window the program activates (sway's
        // focus_on_window_activation focus; its default is tried apart).
        ASSERT_TRUE(enfocarEnActivar(true));
    }
    void TearDown() override
    {
        // Sway's default again for the program's other tests (X has only one way).
        static_cast<void>(enfocarEnActivar(false));
        for (const char* nom : kFinestresReals)
            setWindowFactory(QLatin1String(nom), {});
        setWindowFactory(QStringLiteral("frmListaProyectos"), {});
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmMmax"), {});
        ShellFixture::TearDown();
    }

    QWidget* oberta(const char* nom)
    {
        EXPECT_TRUE(esperar([&] { return findOpenWindow(QLatin1String(nom)) != nullptr; },
                            std::string(nom) + " open"));
        return findOpenWindow(QLatin1String(nom));
    }

    // The hub as the main window's Crear item opens it, under its technician chooser.
    QWidget* hubAmbTriador(const char* hub, qint16 tipusCodi)
    {
        main->CertificateItem_Click(accio::Crear, tipusCodi);
        oberta(hub);
        auto* triador = dynamic_cast<frmTecnicos*>(oberta("frmTecnicos"));
        if (triador)
            triador->cboTecnico->setCurrentIndex(0);
        return triador;
    }

    // The hub with its technician chosen.
    QWidget* hub(const char* nom, qint16 tipusCodi)
    {
        if (auto* triador = dynamic_cast<frmTecnicos*>(hubAmbTriador(nom, tipusCodi)))
            triador->cmdAceptar->click();
        return findOpenWindow(QLatin1String(nom));
    }

    // The main window takes the keys: Alt and Gestió's letter open its menu.
    ::testing::AssertionResult principalPren()
    {
        if (auto r = tecla(QStringLiteral("alt+g")); !r)
            return r;
        auto r = esperar([&] { return QApplication::activePopupWidget() == main->gestion; }, "Gestió open");
        if (!r)
            r << " (" << estat() << ")";
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        return r;
    }

    // The hub takes the keys: its Cancel·lar's letter asks the closing question (No).
    ::testing::AssertionResult hubPren(QWidget* hub)
    {
        dialogs.clear();
        dialogs.answer(MsgResult::No);
        if (auto r = premer(hub, "cmdCancelar"); !r)
            return r;
        return esperar([&] { return dialogs.messageTexts().contains(kPreguntaHub); }, "the hub's question");
    }

    // Each window that closes back to an owner, and how it closes.
    std::vector<Cas> casos()
    {
        return {
            {"Empresa by Cancel·lar",
             [this] {
                 EXPECT_TRUE(tecla(QStringLiteral("alt+g")));
                 EXPECT_TRUE(esperar([this] { return QApplication::activePopupWidget() == main->gestion; },
                                     "Gestió"))
                     << estat();
                 EXPECT_TRUE(tecla(QStringLiteral("e")));
                 return oberta("frmEmpresa");
             },
             nullptr,
             "cmdCancelar",
             false,
             {"frmEmpresa"},
             nullptr},
            {"Clients by Escape",
             [this] {
                 main->Clientes_Click();
                 return oberta("frmClientes");
             },
             "Escape",
             nullptr,
             false,
             {"frmClientes"},
             nullptr},
            {"Clients by Cancel·lar",
             [this] {
                 main->Clientes_Click();
                 return oberta("frmClientes");
             },
             nullptr,
             "cmdCancelar",
             false,
             {"frmClientes"},
             nullptr},
            {"the chooser by Acceptar",
             [this] { return hubAmbTriador("frmRiteES", tipus::ITE); },
             nullptr,
             "cmdAceptar",
             false,
             {"frmTecnicos"},
             "frmRiteES"},
            {"the chooser by Cancel·lar",
             [this] { return hubAmbTriador("frmRiteES", tipus::ITE); },
             nullptr,
             "cmdCancelar",
             false,
             {"frmTecnicos", "frmRiteES"},
             nullptr},
            {"the ITE hub by Cancel·lar",
             [this] { return hub("frmRiteES", tipus::ITE); },
             nullptr,
             "cmdCancelar",
             true,
             {"frmRiteES"},
             nullptr},
            {"the maintenance hub by Cancel·lar",
             [this] { return hub("frmManteniment", tipus::Manteniment); },
             nullptr,
             "cmdCancelar",
             true,
             {"frmManteniment"},
             nullptr},
            {"the petroleum hub by Cancel·lar",
             [this] { return hub("frmPetrolis", tipus::Petrolis); },
             nullptr,
             "cmdCancelar",
             true,
             {"frmPetrolis"},
             nullptr},
            {"the ITE-7 hub by Cancel·lar",
             [this] { return hub("frmSiete", tipus::Siete); },
             nullptr,
             "cmdCancelar",
             true,
             {"frmSiete"},
             nullptr},
            {"the ITE hub's page 1 by Cancel·lar",
             [this] { return hub("frmRiteES", tipus::ITE); },
             nullptr,
             "cmdCancelar",
             false,
             {},
             "frmRiteES",
             1},
            {"the maintenance hub's page 1 by Cancel·lar",
             [this] { return hub("frmManteniment", tipus::Manteniment); },
             nullptr,
             "cmdCancelar",
             false,
             {},
             "frmManteniment",
             1},
            {"the petroleum hub's page 1 by Cancel·lar",
             [this] { return hub("frmPetrolis", tipus::Petrolis); },
             nullptr,
             "cmdCancelar",
             false,
             {},
             "frmPetrolis",
             1},
            {"the refrigeration hub's page 1 by Cancel·lar",
             [this] { return hub("frmFrigorifica", tipus::Frigo); },
             nullptr,
             "cmdCancelar",
             false,
             {},
             "frmFrigorifica",
             1,
             true},
            {"the ITE-7 hub's page 1 by Cancel·lar",
             [this] { return hub("frmSiete", tipus::Siete); },
             nullptr,
             "cmdCancelar",
             false,
             {},
             "frmSiete",
             1},
            {"the client register opened from the ITE hub's page 1, by Escape",
             [this] { return hub("frmRiteES", tipus::ITE); },
             "Escape",
             nullptr,
             false,
             {"frmClientes"},
             "frmRiteESP1",
             1,
             false,
             "cmdAddTitular"},
            {"the calculation menu opened from the ITE hub's page 2, by Escape",
             [this] {
                 QWidget* w = hub("frmRiteES", tipus::ITE);
                 // As once page 1 was accepted.
                 if (auto* h = dynamic_cast<HubWindow*>(w))
                     h->pageButton(2)->setEnabled(true);
                 return w;
             },
             "Escape",
             nullptr,
             false,
             {"frmCalcul"},
             "frmRiteESP2",
             2,
             true,
             "cmdCalcul"},
        };
    }

    // The window closed by its own key or button, from the window made active again.
    void tancar(const Cas& c, QWidget* w)
    {
        EXPECT_TRUE(activar(w));
        if (c.pregunta)
            dialogs.answer(MsgResult::Yes);
        EXPECT_TRUE(c.tecla ? tecla(QLatin1String(c.tecla)) : premer(w, c.boto));
        for (const char* nom : c.tancades)
            EXPECT_TRUE(esperar([&] { return tancada(nom); }, std::string(nom) + " gone"));
        // A page closes hidden, its run over (a window the page opens may be deleted).
        if (c.pagina && !c.obridor) {
            EXPECT_TRUE(esperar([&] { return !w->isVisible(); }, w->objectName().toStdString() + " gone"));
        }
    }

    // The owner that is to get the keys back once the window is closed.
    QWidget* propietariDe(const Cas& c)
    {
        return c.propietari ? findOpenWindow(QLatin1String(c.propietari)) : main.get();
    }

    // The owner takes its next key: the hub's Cancel·lar asks its question, the
    // main window's Alt opens its menu, a page's Cancel·lar closes it.
    ::testing::AssertionResult propietariPren(const Cas& c, QWidget* propietari)
    {
        if (!c.obridor)
            return c.propietari ? hubPren(propietari) : principalPren();
        if (auto r = premer(propietari, "cmdCancelar"); !r)
            return r;
        return esperar([&] { return !propietari->isVisible(); }, "the page closed by its Cancel·lar");
    }

    // The window opened from the page by the keys on its button (the opener's
    // own steps, ended once fet is set, run inside).
    ::testing::AssertionResult obrirDesDe(QWidget* pagina, const char* obridor, const bool& fet)
    {
        auto* boto = pagina->findChild<QAbstractButton*>(QLatin1String(obridor));
        if (!boto)
            return ::testing::AssertionFailure() << "no " << obridor;
        if (auto r = activar(pagina); !r)
            return r;
        if (auto r = anarA(boto); !r)
            return r;
        if (auto r = tecla(QStringLiteral("space")); !r)
            return r;
        return esperar([&] { return fet; }, std::string("the window of ") + obridor + " run and closed");
    }

    // fer done to the window to close, which it closes: obrir's own; the page
    // it names, opened from the hub by its button and run modally; or the window
    // the page's button opens, run modally from the page. Then despres done to
    // the owner: after the page's run, or inside it when the page is the owner.
    void ambFinestra(const Cas& c, QWidget* w, const std::function<void(QWidget*)>& fer,
                     const std::function<void(QWidget*)>& despres)
    {
        auto* hub = dynamic_cast<HubWindow*>(w);
        if (!c.pagina || !hub) {
            EXPECT_EQ(c.pagina, 0) << "no hub";
            fer(w);
            ambPropietari(c, despres);
            return;
        }
        bool fet = false;
        bool filla = false;
        QList<std::function<void(QWidget*)>> dins{[&](QWidget* pagina) {
            if (!c.obridor) {
                fer(pagina);
            } else {
                EXPECT_TRUE(obrirDesDe(pagina, c.obridor, filla));
                if (filla)
                    ambPropietari(c, despres);
            }
            fet = true;
            // A page the steps left open ends its run all the same.
            if (pagina->isVisible())
                pagina->hide();
        }};
        if (c.obridor)
            dins << [&](QWidget* finestra) {
                fer(finestra);
                filla = true;
            };
        PaginaModal servei(dialogs, dins);
        setDialogService(&servei);
        hub->pageButton(c.pagina)->click();
        setDialogService(&dialogs);
        EXPECT_TRUE(fet) << "page " << c.pagina << " never run";
        if (!c.obridor)
            ambPropietari(c, despres);
    }

    void ambPropietari(const Cas& c, const std::function<void(QWidget*)>& despres)
    {
        QWidget* propietari = propietariDe(c);
        EXPECT_NE(propietari, nullptr) << "no " << (c.propietari ? c.propietari : "main window");
        if (propietari)
            despres(propietari);
    }

    // The program's windows the session marks as asking for attention, once it
    // has handled what the program asked before a key's round trip.
    QStringList urgents()
    {
        EXPECT_TRUE(tecla(QStringLiteral("shift")));
        QStringList noms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && urgent(w))
                noms << w->objectName();
        return noms;
    }

    // Every window but the main one gone, the main window enabled and active.
    void netejar()
    {
        for (QWidget* other : otherOpenWindows())
            delete other;
        setMainWindowEnabled(true);
        ASSERT_TRUE(activar(main.get()));
        // On sway, after a page's run is deleted, Qt may take the main window for
        // active while the compositor gives the keys to none: shown anew, the
        // compositor focuses it as a new window.
        if (sessio::nom() == "Wayland" &&
            !esperar([this] { return teclat(main.get()); }, "the main window given the keys", 2000)) {
            main->hide();
            main->show();
            ASSERT_TRUE(activar(main.get()));
            ASSERT_TRUE(esperar([this] { return teclat(main.get()); }, "the main window given the keys"))
                << estat();
        }
    }

    // The session's close request refused: the window stays, active; a key typed
    // after the request shows it was answered.
    void refusa(QWidget* w)
    {
        const std::string nom = w->objectName().toStdString();
        ASSERT_TRUE(activar(w)) << nom;
        const QWidget* abans = QApplication::focusWidget();
        ASSERT_TRUE(demanarTancar(w)) << nom;
        ASSERT_TRUE(tecla(QStringLiteral("Tab"))) << nom;
        EXPECT_TRUE(
            esperar([&] { return !w->isVisible() || QApplication::focusWidget() != abans; }, "Tab answered"))
            << nom;
        EXPECT_TRUE(w->isVisible()) << nom << ": closed by the session's request";
        EXPECT_EQ(QApplication::activeWindow(), w) << nom;
    }
};

// Seen under Wayland: Empresa, the client register, the technician chooser and the
// hubs stayed on screen after their own buttons closed them, holding the keyboard.
TEST_F(TancarPropi, EachWindowClosesByItsOwnButtonsAndRefusesTheSessionsClose)
{
    for (const Cas& c : casos()) {
        SCOPED_TRACE(c.nom + (" on " + sessio::nom()));
        dialogs.clear();
        QPointer<QWidget> w = c.obrir();
        ASSERT_FALSE(w.isNull());
        ASSERT_FALSE(main->isEnabled());
        ambFinestra(
            c, w,
            [&](QWidget* finestra) {
                if (!c.ambBotoTancar)
                    refusa(finestra);
                tancar(c, finestra);
            },
            [&](QWidget* propietari) {
                EXPECT_TRUE(esperar(
                    [&] { return propietari->isEnabled() && QApplication::activeWindow() == propietari; },
                    "the owner enabled and active"));
                EXPECT_TRUE(propietariPren(c, propietari));
            });
        netejar();
    }
}

// Seen on sway: after the user picked the greyed main window (or asked it to
// close, refused), the chooser or the window closed by its own button left the
// keys in the greyed main window; the owner behind took them only when the main
// window had never been picked. A hub's page, run modally, was left marked urgent
// after the pick, the keys in the main window. A window a page runs modally
// (the client register, the calculation menu) gives the keys back to the page.
TEST_F(TancarPropi, TheOwnerTakesTheKeysBackWhateverTheGreyedMainWindowWasAskedBefore)
{
    const struct
    {
        const char* nom;
        std::function<::testing::AssertionResult()> fer;
        // Whether it can be asked while a page's modal run blocks the main window
        // (Qt drops a blocked window's close request before the program sees it).
        bool ambPagina;
    } abans[] = {
        {"the main window never picked", [] { return ::testing::AssertionSuccess(); }, true},
        {"the main window picked", [this] { return triar(main.get()); }, true},
        {"the main window's close refused", [this] { return tancamentDemanat(main.get()); }, false},
    };
    for (const auto& a : abans) {
        for (const Cas& c : casos()) {
            if (c.pagina && !a.ambPagina)
                continue;
            SCOPED_TRACE(std::string(c.nom) + ", " + a.nom + " before, on " + sessio::nom());
            dialogs.clear();
            QPointer<QWidget> w = c.obrir();
            ASSERT_FALSE(w.isNull());
            ambFinestra(
                c, w,
                [&](QWidget* finestra) {
                    ASSERT_TRUE(activar(finestra));
                    ASSERT_TRUE(a.fer());
                    ASSERT_FALSE(main->isEnabled());
                    // Whatever the main window was asked, the keys are back where they were.
                    EXPECT_TRUE(esperar(
                        [&] { return teclat(finestra) && QApplication::activeWindow() == finestra; },
                        "the keys back with " + finestra->objectName().toStdString()))
                        << estat();
                    EXPECT_EQ(urgents(), QStringList());
                    tancar(c, finestra);
                },
                [&](QWidget* propietari) {
                    EXPECT_TRUE(esperar(
                        [&] {
                            return propietari->isEnabled() && teclat(propietari) &&
                                   QApplication::activeWindow() == propietari;
                        },
                        "the keys with " + propietari->objectName().toStdString()))
                        << estat();
                    EXPECT_EQ(urgents(), QStringList());
                    EXPECT_TRUE(propietariPren(c, propietari));
                });
            netejar();
        }
    }
}

// Seen on sway: after a click on the greyed main window the window above it, which
// the user had moved, came back centred (hidden and shown again for the keys),
// while Qt's own boxes were left marked urgent. Every window above the greyed
// main window alike, the program's and Qt's: after the pick it stays where the
// user put it; where the session focuses a window the program activates, it
// takes the keys; where the session marks it urgent instead (sway's default),
// the keys stay in the greyed main window, which takes none.
TEST_F(TancarPropi, AfterAPickOfTheGreyedMainWindowTheWindowAboveStaysWhereTheUserPutIt)
{
    const QPoint lloc(40, 165);
    const auto comprovar = [&](QWidget* w, bool enfocar) {
        ASSERT_TRUE(activar(w));
        ASSERT_TRUE(moure(w, lloc));
        // A key typed in the window: the user's last input, which an activation
        // request names on Wayland (the headless compositor has no pointer for
        // the click on the main window itself).
        ASSERT_TRUE(tecla(QStringLiteral("Shift_L")));
        ASSERT_TRUE(triar(main.get()));
        if (enfocar) {
            EXPECT_TRUE(
                esperar([&] { return teclat(w) && QApplication::activeWindow() == w; }, "the keys back"))
                << estat();
        } else {
            EXPECT_TRUE(esperar([&] { return urgent(w); }, "the window marked urgent")) << estat();
            // The keys where the user sees them: in the greyed main window, which takes none.
            EXPECT_TRUE(teclat(main.get())) << estat();
            EXPECT_NE(QApplication::activeWindow(), w);
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_EQ(marc(w).topLeft(), lloc);
    };
    // Runs comprovar on the modal box or dialog that obrir opens, inside its run.
    const auto dinsModal = [&](bool enfocar, const std::function<void()>& obrir) {
        bool fet = false;
        QTimer::singleShot(0, [&] {
            QWidget* caixa = nullptr;
            EXPECT_TRUE(esperar(
                [&] {
                    caixa = QApplication::activeModalWidget();
                    return caixa && caixa->isVisible();
                },
                "the box shown"));
            if (caixa) {
                comprovar(caixa, enfocar);
                if (auto* d = qobject_cast<QDialog*>(caixa))
                    d->done(0);
            }
            fet = true;
        });
        obrir();
        EXPECT_TRUE(fet);
    };
    QtDialogService servei;
    const struct
    {
        const char* nom;
        std::function<void(bool)> fer;
    } casos[] = {
        {"the company window",
         [&](bool enfocar) {
             main->Empresa_Click();
             if (QWidget* w = oberta("frmEmpresa"))
                 comprovar(w, enfocar);
         }},
        {"a message box",
         [&](bool enfocar) {
             dinsModal(enfocar, [&] {
                 servei.message({QStringLiteral("Dades desades."), {}, MsgIcon::Information});
             });
         }},
        {"the file dialog",
         [&](bool enfocar) {
             dinsModal(enfocar, [&] {
                 servei.openFile({QStringLiteral("Obrir"), QStringLiteral("Imatges (*.jpg)"), folder.path()});
             });
         }},
    };
    for (const bool enfocar : {true, false}) {
        if (!enfocarEnActivar(enfocar))
            continue;
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nom) + (enfocar ? ", focused" : ", marked urgent") + " on " +
                         sessio::nom());
            c.fer(enfocar);
            netejar();
            ASSERT_TRUE(activar(main.get()));
        }
    }
}

// The refrigeration hub keeps its close button: the session's close asks its
// question, Sí closes it and gives the main window back.
TEST_F(TancarPropi, TheRefrigerationHubClosesAtTheSessionsRequestAfterItsQuestion)
{
    QPointer<QWidget> w = hub("frmFrigorifica", tipus::Frigo);
    ASSERT_FALSE(w.isNull());
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    ASSERT_TRUE(demanarTancar(w));
    EXPECT_TRUE(esperar([&] { return tancada("frmFrigorifica"); }, "the hub gone"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kPreguntaHub});
    EXPECT_TRUE(esperar([&] { return main->isEnabled() && QApplication::activeWindow() == main.get(); },
                        "the main window enabled and active"));
    EXPECT_TRUE(principalPren());
}

// Seen: Projectes > Crear > Certificat ITE, the technician accepted, page 1 done;
// the main window's close (its title bar greyed under the hub) ended the program
// at once, without a question, and the certificate was lost. While a window of the
// program greys the main window, the session's close of the main window does
// nothing: the window stays open with its work, the connection too, nothing asks.
TEST_F(TancarPropi, TheMainWindowsCloseDoesNothingWhileAnotherWindowGreysIt)
{
    const struct
    {
        const char* nom;
        std::function<QWidget*()> obrir;
    } casos[] = {
        {"the ITE hub", [this] { return hub("frmRiteES", tipus::ITE); }},
        {"the ITE hub under its technician chooser",
         [this] { return hubAmbTriador("frmRiteES", tipus::ITE); }},
        {"the maintenance hub", [this] { return hub("frmManteniment", tipus::Manteniment); }},
        {"the petroleum hub", [this] { return hub("frmPetrolis", tipus::Petrolis); }},
        {"the refrigeration hub", [this] { return hub("frmFrigorifica", tipus::Frigo); }},
        {"the ITE-7 hub", [this] { return hub("frmSiete", tipus::Siete); }},
        {"the project list",
         [this] {
             main->CertificateItem_Click(accio::Modificar, tipus::ITE);
             return oberta("frmListaProyectos");
         }},
        {"the client register",
         [this] {
             main->Clientes_Click();
             return oberta("frmClientes");
         }},
        {"the company window",
         [this] {
             main->Empresa_Click();
             return oberta("frmEmpresa");
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nom + (" on " + sessio::nom()));
        QPointer<QWidget> w = c.obrir();
        ASSERT_FALSE(w.isNull());
        ASSERT_FALSE(main->isEnabled());
        const QStringList obertes = openWindowNames();
        dialogs.clear();

        ASSERT_TRUE(tancamentDemanat(main.get()));
        EXPECT_TRUE(main->isVisible());
        EXPECT_FALSE(main->isEnabled());
        EXPECT_TRUE(w && w->isVisible());
        EXPECT_EQ(openWindowNames(), obertes);
        EXPECT_TRUE(gConexion.isOpen());
        EXPECT_EQ(dialogs.messageTexts(), QStringList{});

        for (QWidget* other : otherOpenWindows())
            delete other;
        setMainWindowEnabled(true);
        ASSERT_TRUE(activar(main.get()));
    }
}

// With no other window open the main window's close ends the program, as before.
TEST_F(TancarPropi, WithNothingOpenTheMainWindowsCloseEndsTheProgram)
{
    ASSERT_TRUE(main->isEnabled());
    ASSERT_TRUE(demanarTancar(main.get()));
    EXPECT_TRUE(esperar([&] { return !main->isVisible(); }, "the main window closed"));
    EXPECT_FALSE(gConexion.isOpen());
    EXPECT_EQ(dialogs.messageTexts(), QStringList{});
}

} // namespace
} // namespace vorlu::test
