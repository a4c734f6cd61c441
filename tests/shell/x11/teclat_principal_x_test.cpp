// The main window by real X keys under a window manager: the menus by F10, Alt
// and their mnemonics, every toolbar button by Tab and Return, and the keys
// answering again once a window it opened has closed.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "shell/Toolbar.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/x11/EventsX.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class TeclatPrincipalX : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // No internet: the online buttons say so.
        writeSetting(QStringLiteral("Web"), QStringLiteral("127.0.0.1:1"));
        makeMainWindow();
        main->showMaximized();
        ASSERT_TRUE(activarX(main.get()));
    }
    void TearDown() override
    {
        // The menus a failed test left open.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        ShellFixture::TearDown();
    }

    QMenu* menuObert() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    ::testing::AssertionResult obert(const QString& nom)
    {
        return esperarX([&] { return window(nom) != nullptr; }, nom.toStdString() + " open");
    }

    // Closes what a step opened and starts again with a new main window, as
    // the next run of the program: a step's key releases may reach the window it
    // opened, and what the menu bar kept of them must not steer the next step.
    void tornarAlPrincipal()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        main.reset();
        QList<QPointer<QWidget>> altres;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                altres.append(w);
        for (const QPointer<QWidget>& w : altres)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs.clear();
        makeMainWindow();
        main->showMaximized();
        ASSERT_TRUE(activarX(main.get()));
    }

    QToolButton* boto(const QString& clau) const
    {
        return qobject_cast<QToolButton*>(main->Toolbar1->widgetForAction(main->toolbarButton(clau)));
    }

    // Tab until the focus is on the toolbar button, at most once round.
    ::testing::AssertionResult tabFinsBoto(const QString& clau)
    {
        QStringList cami;
        for (int i = 0; i < 12; ++i) {
            if (boto(clau) && boto(clau)->hasFocus())
                return ::testing::AssertionSuccess();
            const QWidget* f = QApplication::focusWidget();
            const auto* b = qobject_cast<const QToolButton*>(f);
            cami.append(b ? b->text() : f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("-"));
            if (::testing::AssertionResult r = teclaX(QStringLiteral("Tab")); !r)
                return r;
        }
        return ::testing::AssertionFailure() << "Tab never reached " << clau.toStdString() << "; the focus went "
                                             << cami.join(QLatin1Char(' ')).toStdString() << "; " << estatX();
    }
};

TEST_F(TeclatPrincipalX, F10OpensTheFirstMenuAndTheArrowsGoAlongTheBar)
{
    ASSERT_TRUE(teclaX(QStringLiteral("F10")));
    ASSERT_TRUE(esperarX([&] { return menuObert() == main->gestion; }, "Gestió open"));
    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    ASSERT_TRUE(esperarX([&] { return menuObert() == main->proyectos; }, "Projectes open"));
    ASSERT_TRUE(teclaX(QStringLiteral("Left")));
    ASSERT_TRUE(esperarX([&] { return menuObert() == main->gestion; }, "Gestió open again"));
    // Down to Clients, Return chooses it.
    QAction* clients = main->menuItem(QStringLiteral("Clientes"));
    for (int i = 0; i < 3 && main->gestion->activeAction() != clients; ++i)
        ASSERT_TRUE(teclaX(QStringLiteral("Down")));
    ASSERT_EQ(main->gestion->activeAction(), clients);
    ASSERT_TRUE(teclaX(QStringLiteral("Return")));
    EXPECT_TRUE(obert(QStringLiteral("frmClientes")));
}

TEST_F(TeclatPrincipalX, AltAloneOpensTheMenuBarAndDownOpensItsMenu)
{
    ASSERT_TRUE(teclaX(QStringLiteral("alt")));
    ASSERT_TRUE(esperarX([&] { return main->menuBar()->activeAction() == main->gestion->menuAction(); },
                         "the menu bar's first title chosen"));
    ASSERT_TRUE(teclaX(QStringLiteral("Down")));
    ASSERT_TRUE(esperarX([&] { return menuObert() == main->gestion; }, "Gestió open"));
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    ASSERT_TRUE(esperarX([&] { return !menuObert() && !main->menuBar()->activeAction(); }, "the menu bar left"));
}

// Seen: Alt alone chose the menu bar's first title with nothing drawn, and
// Right moved the choice unseen. The chosen title is drawn, and moves.
TEST_F(TeclatPrincipalX, AltAloneDrawsTheChosenTitle)
{
    QMenuBar* barra = main->menuBar();
    const QImage abans = barra->grab().toImage();
    ASSERT_TRUE(teclaX(QStringLiteral("alt")));
    ASSERT_TRUE(esperarX([&] { return barra->activeAction() == main->gestion->menuAction(); },
                         "the menu bar's first title chosen"));
    const QImage gestio = barra->grab().toImage();
    EXPECT_NE(gestio, abans) << "Gestió chosen, nothing drawn";
    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    ASSERT_TRUE(esperarX([&] { return barra->activeAction() == main->proyectos->menuAction(); }, "Projectes chosen"));
    const QImage projectes = barra->grab().toImage();
    EXPECT_NE(projectes, gestio) << "Projectes chosen, the drawing unmoved";
    EXPECT_NE(projectes, abans) << "Projectes chosen, nothing drawn";
    ASSERT_TRUE(teclaX(QStringLiteral("Escape")));
    ASSERT_TRUE(esperarX([&] { return !barra->activeAction(); }, "the menu bar left"));
    EXPECT_EQ(barra->grab().toImage(), abans);
}

// Seen: at start the focus stood on the Clients button with no frame drawn. It
// is drawn as after the keyboard moved the focus there, unlike the button without it.
TEST_F(TeclatPrincipalX, TheFocusFrameShowsAtStart)
{
    QToolButton* clients = boto(QStringLiteral("GestioClients"));
    ASSERT_NE(clients, nullptr);
    ASSERT_TRUE(esperarX([&] { return clients->hasFocus(); }, "the focus on Clients")) << estatX();
    const QImage alInici = clients->grab().toImage();
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    ASSERT_FALSE(clients->hasFocus());
    const QImage senseFocus = clients->grab().toImage();
    ASSERT_TRUE(teclaX(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(clients->hasFocus()) << sessio::nomFocus();
    EXPECT_NE(clients->grab().toImage(), senseFocus);
    EXPECT_EQ(alInici, clients->grab().toImage());
}

// The certificate-type panel's buttons answer Alt with the letters the
// Projectes menu gives the kinds.
TEST_F(TeclatPrincipalX, ThePanelsButtonsAnswerTheMenusLetters)
{
    const std::pair<const char*, const char*> casos[] = {
        {"alt+i", "cmdRiteES"}, {"alt+m", "cmdManteniment"}, {"alt+p", "cmdPetrolis"}, {"alt+f", "cmdFrigorifica"}};
    for (const auto& [tecla, boto] : casos) {
        ASSERT_TRUE(tabFinsBoto(QStringLiteral("VisualitzarProjecte"))) << tecla;
        ASSERT_TRUE(teclaX(QStringLiteral("Return"))) << tecla;
        ASSERT_TRUE(obert(QStringLiteral("frmPrincipal"))) << tecla;
        QWidget* panell = window(QStringLiteral("frmPrincipal"));
        ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == panell; }, "the panel active")) << tecla;
        EXPECT_TRUE(mnemonicsSenseXoc(panell, {QStringLiteral("Cancel·lar")})) << tecla;
        auto* b = panell->findChild<QPushButton*>(QLatin1String(boto));
        ASSERT_NE(b, nullptr) << boto;
        bool premut = false;
        QObject::connect(b, &QPushButton::pressed, b, [&premut] { premut = true; });
        ASSERT_TRUE(teclaX(QLatin1String(tecla)));
        EXPECT_TRUE(esperarX([&] { return premut; }, std::string(boto) + " pressed")) << tecla;
        tornarAlPrincipal();
    }
}

// Each menu caption is its text with one letter marked; the letters of one
// menu differ, and Alt with them and the letters inside reach every item.
TEST_F(TeclatPrincipalX, EveryMenuAndItemAnswersItsMnemonic)
{
    const auto textos = [](const QList<QAction*>& accions) {
        QStringList t;
        for (QAction* a : accions)
            if (a->isVisible() && !a->isSeparator())
                t.append(a->text());
        return t;
    };
    EXPECT_EQ(textos(main->menuBar()->actions()),
              (QStringList{QStringLiteral("&Gestió"), QStringLiteral("&Projectes"), QStringLiteral("&Versió"),
                           QStringLiteral("&Info"), QStringLiteral("&Sortir")}));
    EXPECT_EQ(textos(main->gestion->actions()), (QStringList{QStringLiteral("&Empresa"), QStringLiteral("&Clients")}));
    EXPECT_EQ(textos(main->proyectos->actions()),
              (QStringList{QStringLiteral("&Crear"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar"),
                           QStringLiteral("&Visualitzar"), QStringLiteral("&Imprimir"),
                           QStringLiteral("C&opiar Projecte"), QStringLiteral("&Disseny Croquis")}));
    for (const char* submenu : {"CrearProyecto", "ModificarProyecto", "EliminarProyecto", "VistaPreliminarProyecto",
                                "ImprimirProyecto", "CopiarProjecte"}) {
        QMenu* m = main->menuItem(QLatin1String(submenu))->menu();
        ASSERT_NE(m, nullptr) << submenu;
        const QString ite = QLatin1String(submenu) == QLatin1String("CrearProyecto") ? QStringLiteral("Certificat &ITE ")
                                                                                       : QStringLiteral("Certificat &ITE");
        EXPECT_EQ(textos(m->actions()),
                  (QStringList{ite, QStringLiteral("Certificat &Manteniment + Contracte"),
                               QStringLiteral("Certificat &Petrolíferes"),
                               QStringLiteral("Certificat Instal·lació &Frigorífica")}))
            << submenu;
    }

    struct Cas
    {
        QStringList tecles;
        QString finestra; // opened; empty: a message
    };
    const Cas casos[] = {
        {{QStringLiteral("alt+g"), QStringLiteral("e")}, QStringLiteral("frmEmpresa")},
        {{QStringLiteral("alt+g"), QStringLiteral("c")}, QStringLiteral("frmClientes")},
        {{QStringLiteral("alt+p"), QStringLiteral("c"), QStringLiteral("i")}, QStringLiteral("frmRiteES")},
        {{QStringLiteral("alt+p"), QStringLiteral("m"), QStringLiteral("m")}, QStringLiteral("frmListaProyectos")},
        {{QStringLiteral("alt+p"), QStringLiteral("e"), QStringLiteral("p")}, QStringLiteral("frmListaProyectos")},
        {{QStringLiteral("alt+p"), QStringLiteral("v"), QStringLiteral("f")}, QStringLiteral("frmListaProyectos")},
        {{QStringLiteral("alt+p"), QStringLiteral("i"), QStringLiteral("i")}, QStringLiteral("frmListaProyectos")},
        {{QStringLiteral("alt+p"), QStringLiteral("o"), QStringLiteral("m")}, QStringLiteral("frmListaProyectos")},
        {{QStringLiteral("alt+p"), QStringLiteral("d")}, QString()},
        {{QStringLiteral("alt+v")}, QStringLiteral("frmVersion")},
        {{QStringLiteral("alt+i")}, QStringLiteral("frmInformacion")},
    };
    for (const Cas& c : casos) {
        const std::string nom = c.tecles.join(QLatin1Char(' ')).toStdString();
        for (const QString& t : c.tecles)
            ASSERT_TRUE(teclaX(t)) << nom;
        if (c.finestra.isEmpty())
            EXPECT_TRUE(esperarX([&] { return !dialogs.messages().isEmpty(); }, "a message")) << nom;
        else
            EXPECT_TRUE(obert(c.finestra)) << nom;
        tornarAlPrincipal();
    }
    ASSERT_TRUE(teclaX(QStringLiteral("alt+s")));
    EXPECT_TRUE(esperarX([&] { return !main->isVisible(); }, "the main window closed"));
}

// The toolbar takes the focus: Tab goes along its buttons, Return presses the
// one with the focus, including those no menu holds.
TEST_F(TeclatPrincipalX, EveryToolbarButtonByTabAndReturn)
{
    struct Cas
    {
        QString clau;
        QString finestra;   // opened
        QString missatge;   // or a message
        QString modal;      // or a modal window
    };
    const Cas casos[] = {
        {QStringLiteral("GestioClients"), QStringLiteral("frmClientes"), {}, {}},
        {QStringLiteral("CrearProjecte"), QStringLiteral("frmPrincipal"), {}, {}},
        {QStringLiteral("VisualitzarProjecte"), QStringLiteral("frmPrincipal"), {}, {}},
        {QStringLiteral("ImprimirProjecte"), QStringLiteral("frmPrincipal"), {}, {}},
        // The outside programs are not there.
        {QStringLiteral("Croquis"), {}, QStringLiteral("No es pot executar el programa Croquis.exe: el fitxer "), {}},
        {QStringLiteral("Remoto"), {}, QStringLiteral("No es pot executar el programa Remota.exe: el fitxer "), {}},
        {QStringLiteral("Actualitzar"), {}, QStringLiteral("Atenció, no hi ha connexió a Internet ..."), {}},
        {QStringLiteral("CanalEmpresa"), {}, QStringLiteral("Atenció, no hi ha conexió a Internet ..."), {}},
        {QStringLiteral("TramitGremis"), {}, {}, QStringLiteral("frmTramiteGremios")},
    };
    for (const Cas& c : casos) {
        const std::string nom = c.clau.toStdString();
        ASSERT_TRUE(tabFinsBoto(c.clau)) << nom;
        ASSERT_TRUE(teclaX(QStringLiteral("Return"))) << nom;
        if (!c.finestra.isEmpty()) {
            EXPECT_TRUE(obert(c.finestra)) << nom;
        } else if (!c.missatge.isEmpty()) {
            EXPECT_TRUE(esperarX([&] { return dialogs.messageTexts().join(QLatin1Char('\n')).contains(c.missatge); },
                                 "the message"))
                << nom << ": " << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(esperarX(
                [&] {
                    for (const DialogCall& call : dialogs.calls())
                        if (call.kind == DialogCall::Modal && call.objectName == c.modal)
                            return true;
                    return false;
                },
                "the modal window"))
                << nom;
        }
        tornarAlPrincipal();
    }
    // Left and Right go along the bar too; Space presses.
    ASSERT_TRUE(tabFinsBoto(QStringLiteral("TramitGremis")));
    ASSERT_TRUE(teclaX(QStringLiteral("Right")));
    EXPECT_TRUE(boto(kKeySortir)->hasFocus());
    ASSERT_TRUE(teclaX(QStringLiteral("space")));
    EXPECT_TRUE(esperarX([&] { return !main->isVisible(); }, "the main window closed"));
}

// A window opened by keys and closed: the main window is active again and its
// keys answer.
TEST_F(TeclatPrincipalX, AfterAWindowClosesTabAndTheMenusAnswer)
{
    ASSERT_TRUE(teclaX(QStringLiteral("alt+g")));
    ASSERT_TRUE(teclaX(QStringLiteral("c")));
    ASSERT_TRUE(obert(QStringLiteral("frmClientes")));
    QWidget* clients = window(QStringLiteral("frmClientes"));
    ASSERT_TRUE(activarX(clients));
    auto* tancar = clients->findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
    ASSERT_NE(tancar, nullptr);
    tancar->setFocus();
    ASSERT_TRUE(teclaX(QStringLiteral("space")));
    ASSERT_TRUE(esperarX([&] { return QApplication::activeWindow() == main.get(); }, "the main window active"));
    ASSERT_TRUE(teclaX(QStringLiteral("Tab")));
    EXPECT_TRUE(esperarX(
        [&] { return QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == main->Toolbar1; },
        "the focus on a toolbar button"));
    ASSERT_TRUE(teclaX(QStringLiteral("F10")));
    EXPECT_TRUE(esperarX([&] { return menuObert() == main->gestion; }, "Gestió open"));
}

} // namespace
} // namespace vorlu::test
