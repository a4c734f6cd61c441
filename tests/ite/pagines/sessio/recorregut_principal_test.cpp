// An ITE job from the program's start to its exit by the session's keys alone
// (real X keys, or a Wayland compositor's virtual keyboard): the
// main window's menus by F10 and mnemonics, the technician chooser, the hub and
// its six pages typed and ticked by the keyboard (page 2's calculation menu and
// its heating calculation too), the save, and Sortir.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/ObridorsCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "core/mVariables.h"
#include "core/Startup.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class RecorregutPrincipal : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        for (int i = 1; i <= 3; ++i)
            addClient(qint16(i), QStringLiteral("Client %1").arg(i), QStringLiteral("11111111H"),
                      QStringLiteral("2"), QStringLiteral("Major"), QStringLiteral("Terrassa"),
                      QStringLiteral("08221"));
        exec(QStringLiteral("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES "
                            "(1, 'Joan', 'Roca', '1A'), (2, 'Anna', 'Puig', '2B')"));
        registrarFrmRiteES();
        registrarFrmTecnicos();
        registrarFrmCalcul();
        registrarFrmCalefaccio();
    }
    void TearDown() override
    {
        setMenuCalcul({});
        setObridorCalcul(QStringLiteral("frmCalefaccio"), {});
        gCalefaccion = {};
        setWindowFactory(QStringLiteral("frmRiteES"), {});
        setWindowFactory(QStringLiteral("frmTecnicos"), {});
        WizardWindowTest::TearDown();
    }

    template <class Pagina> void pagina(frmRiteES* hub, int n, const std::function<void(Pagina*)>& fer)
    {
        EXPECT_TRUE(sessio::pagina<Pagina>(dialogs, hub->pageButton(n), fer)) << "page " << n;
    }
};

TEST_F(RecorregutPrincipal, AnITEJobFromTheStartToTheExitByTheKeyboard)
{
    gVersion = kVersion;
    auto* principal = new MDIfrmMain;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    principal->showMaximized();
    ASSERT_TRUE(sessio::activar(principal));

    // F10, across to Projectes, Crear, Certificat ITE.
    ASSERT_TRUE(sessio::tecla(QStringLiteral("F10")));
    ASSERT_TRUE(sessio::esperar([&] { return QApplication::activePopupWidget() == principal->gestion; },
                                "Gestió open"));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Right")));
    ASSERT_TRUE(sessio::esperar([&] { return QApplication::activePopupWidget() == principal->proyectos; },
                                "Projectes open"));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("c")));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("i")));
    ASSERT_TRUE(sessio::esperar([] { return findOpenWindow(QStringLiteral("frmTecnicos")) != nullptr; },
                                "the chooser"));
    auto* hub = dynamic_cast<frmRiteES*>(findOpenWindow(QStringLiteral("frmRiteES")));
    ASSERT_NE(hub, nullptr);

    // The technician chosen by Down and accepted by Return in the list (seen: it
    // did nothing there, only Tab to Acceptar and Return accepted).
    auto* triador = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
    ASSERT_NE(triador, nullptr);
    ASSERT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == triador; }, "the chooser active"));
    ASSERT_TRUE(sessio::anarA(triador->cboTecnico));
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Down")));
    const int tecnic = triador->cboTecnico->currentData().toInt();
    ASSERT_TRUE(sessio::tecla(QStringLiteral("Return")));
    ASSERT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == hub; }, "the hub active"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString() << "; chooser shown "
        << triador->isVisible() << ", active "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "")
        << ", " << sessio::estat();
    EXPECT_EQ(gTecnico.IdTecnico, tecnic);

    pagina<frmRiteESP1>(hub, 1, [](frmRiteESP1* p) {
        EXPECT_TRUE(sessio::anarA(p->cboTitular));
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Down")));
        EXPECT_TRUE(
            sessio::esperar([&] { return !p->cboTitular->currentText().isEmpty(); }, "a client chosen"));
    });
    // Seen: here the main window's close, its title bar greyed under the hub, ended
    // the program at once and the certificate was lost. It does nothing now: the
    // hub stays with page 1 done and the job goes on.
    dialogs.clear();
    ASSERT_TRUE(sessio::tancamentDemanat(principal));
    EXPECT_TRUE(principal->isVisible());
    EXPECT_FALSE(principal->isEnabled());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_TRUE(gConexion.isOpen());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(sessio::activar(hub));
    pagina<frmRiteESP2>(hub, 2, [this](frmRiteESP2* p) {
        // The calculation menu, and in it the heating calculation with a room typed.
        EXPECT_TRUE(sessio::finestraModal(dialogs, p->cmdCalcul, [this](QWidget* w) -> QAbstractButton* {
            auto* menu = dynamic_cast<frmCalcul*>(w);
            if (!menu)
                return nullptr;
            EXPECT_TRUE(sessio::finestraModal(dialogs, menu->cmd3, [](QWidget* c) -> QAbstractButton* {
                auto* calcul = dynamic_cast<frmCalefaccio*>(c);
                if (!calcul)
                    return nullptr;
                EXPECT_TRUE(sessio::escriureA(calcul->txtDescrip.at(0), QStringLiteral("Menjador")));
                return calcul->cmdAceptar;
            }));
            return menu->cmdAceptar;
        }));
        EXPECT_EQ(gCalefaccion.Descrip[0], QStringLiteral("Menjador"));
        EXPECT_TRUE(sessio::marcar(p->chk11));
        EXPECT_TRUE(sessio::marcar(p->chkGenCaptador));
        EXPECT_TRUE(sessio::escriureA(p->txtIdentificacio[0], QStringLiteral("Caldera Vaillant")));
    });
    pagina<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        EXPECT_TRUE(sessio::marcar(p->chkAcs));
        EXPECT_TRUE(sessio::escriureA(p->txtMarcaCaptador, QStringLiteral("Termicol")));
        EXPECT_TRUE(sessio::escriureA(p->txtModelCaptador, QStringLiteral("T20US")));
        EXPECT_TRUE(sessio::escriureA(p->txtSuperficieObertura, QStringLiteral("1,87")));
        EXPECT_TRUE(sessio::escriureA(p->txtPotEquivalent, QStringLiteral("1,31")));
        EXPECT_TRUE(sessio::escriureA(p->txtNumCaptadors, QStringLiteral("4")));
    });
    pagina<frmRiteESP4>(hub, 4, [](frmRiteESP4* p) {
        EXPECT_TRUE(sessio::escriureA(p->txtNombre1, QStringLiteral("Instalacions Vall")));
        EXPECT_TRUE(sessio::escriureA(p->txtCPostal1, QStringLiteral("08221")));
        EXPECT_TRUE(sessio::escriureA(p->txtDni, QStringLiteral("B12345674")));
        EXPECT_TRUE(sessio::escriureA(p->txtNifTecnico, QStringLiteral("12345678Z")));
    });
    pagina<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        EXPECT_TRUE(sessio::escriureA(p->txtProva.at(0), QStringLiteral("01/02/2024")));
    });
    pagina<frmRiteESP6>(
        hub, 6, [](frmRiteESP6* p) { EXPECT_TRUE(sessio::escriureA(p->txtObs, QStringLiteral("Cap"))); });

    // The hub's Acceptar by its letter saves and closes; the main window has the keyboard again.
    dialogs.clear();
    dialogs.answer(MsgResult::Yes);
    ASSERT_TRUE(sessio::premerAmbLletra(hub->cmdAceptar));
    ASSERT_TRUE(sessio::esperar([] { return findOpenWindow(QStringLiteral("frmRiteES")) == nullptr; },
                                "the hub closed"))
        << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(principal->isEnabled());
    ASSERT_TRUE(
        sessio::esperar([&] { return QApplication::activeWindow() == principal; }, "the main window active"));

    // Sortir by Alt and its letter ends the program.
    QPointer<MDIfrmMain> viu(principal);
    ASSERT_TRUE(sessio::tecla(QStringLiteral("alt+s")));
    EXPECT_TRUE(sessio::esperar([&] { return viu.isNull() || !viu->isVisible(); }, "the program ended"));
}

} // namespace
} // namespace vorlu::test
