// The program asks the compositor for no attention it does not need: a
// certificate opened from the main window, by Crear or from the project list by
// Modificar, leaves none of the program's windows marked urgent (sway's red
// title bar) while it is open.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "projects/gui/frmListaProyectos.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"
#include "tests/support/UpgradedDatabase.h"
#include "tests/support/wayland/ServidorWayland.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

class AtencioWayland : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // A new installation's database: the refrigeration tables come with its upgrade.
        const QString path = folder.file(QStringLiteral("vorlu.mdb"));
        ASSERT_TRUE(copyUpgradedDatabase(path));
        ASSERT_TRUE(gConexion.open(path));
        ASSERT_TRUE(gConexion.execute(QStringLiteral(
            "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Joan', 'Roca', '1A')")));
        ASSERT_TRUE(gConexion.execute(QStringLiteral("INSERT INTO Frigo (IdProyecto) VALUES (7)")));
        registrarFrmTecnicos();
        registrarFrmFrigorifica();
        registrarFrmListaProyectos();
        makeMainWindow();
        main->showMaximized();
        ASSERT_TRUE(sessio::activar(main.get()));
    }
    void TearDown() override
    {
        for (const char* nom : {"frmTecnicos", "frmFrigorifica", "frmListaProyectos"})
            setWindowFactory(QLatin1String(nom), {});
        ShellFixture::TearDown();
    }

    QWidget* oberta(const char* nom)
    {
        EXPECT_TRUE(sessio::esperar([&] { return findOpenWindow(QLatin1String(nom)) != nullptr; },
                                    std::string(nom) + " open"));
        return findOpenWindow(QLatin1String(nom));
    }

    // The technician chooser over the hub, answered by its Acceptar's letter.
    void triarTecnic()
    {
        auto* triador = dynamic_cast<frmTecnicos*>(oberta("frmTecnicos"));
        ASSERT_NE(triador, nullptr);
        ASSERT_TRUE(sessio::activar(triador));
        triador->cboTecnico->setCurrentIndex(0);
        ASSERT_TRUE(sessio::premerAmbLletra(triador->cmdAceptar));
        ASSERT_TRUE(sessio::esperar([&] { return !findOpenWindow(QStringLiteral("frmTecnicos")); },
                                    "the chooser closed"));
    }

    // The program's windows the compositor marks urgent, once it has handled
    // what the program asked before a key's round trip.
    QStringList urgents()
    {
        EXPECT_TRUE(sessio::tecla(QStringLiteral("Shift_L")));
        QStringList noms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && urgentAlCompositor(w))
                noms << w->objectName();
        return noms;
    }

    // Projectes > Copiar Projecte from the list, its two boxes answered by Return:
    // no window marked urgent while the result box is up.
    void copiaDeLaLlista()
    {
        QtDialogService servei;
        setDialogService(&servei);
        main->CertificateItem_Click(accio::Copiar, tipus::Frigo);
        auto* llista = dynamic_cast<frmListaProyectos*>(oberta("frmListaProyectos"));
        ASSERT_NE(llista, nullptr);
        ASSERT_TRUE(sessio::activar(llista));
        ASSERT_TRUE(
            sessio::esperar([&] { return llista->ListView1->topLevelItemCount() > 0; }, "the list filled"));
        llista->ListView1->setCurrentItem(llista->ListView1->topLevelItem(0));
        QStringList caixes;
        QStringList urgentsAmbResultat;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget* caixa = QApplication::activeModalWidget();
            if (!caixa || !caixa->isActiveWindow() || caixes.contains(caixa->objectName() + caixa->windowTitle()))
                return;
            espera.stop();
            caixes << caixa->objectName() + caixa->windowTitle();
            if (qobject_cast<QMessageBox*>(caixa))
                urgentsAmbResultat = urgents();
            EXPECT_TRUE(sessio::tecla(QStringLiteral("Return")));
            espera.start(50);
        });
        espera.start(50);
        ASSERT_TRUE(sessio::premerAmbLletra(llista->cmdAceptar));
        EXPECT_TRUE(sessio::esperar([&] { return !findOpenWindow(QStringLiteral("frmListaProyectos")); },
                                    "the list closed"));
        espera.stop();
        setDialogService(&dialogs);
        EXPECT_EQ(caixes.size(), 2) << caixes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(urgentsAmbResultat, QStringList());
    }
};

TEST_F(AtencioWayland, ARefrigerationCertificateCreatedMarksNoWindowUrgent)
{
    main->CertificateItem_Click(accio::Crear, tipus::Frigo);
    ASSERT_NE(oberta("frmFrigorifica"), nullptr);
    triarTecnic();
    EXPECT_EQ(urgents(), QStringList());
}

// Seen on sway: the main window's title bar stayed red while the certificate
// opened by Projectes > Modificar was open.
TEST_F(AtencioWayland, ARefrigerationCertificateOpenedFromTheListMarksNoWindowUrgent)
{
    main->CertificateItem_Click(accio::Modificar, tipus::Frigo);
    auto* llista = dynamic_cast<frmListaProyectos*>(oberta("frmListaProyectos"));
    ASSERT_NE(llista, nullptr);
    ASSERT_TRUE(sessio::activar(llista));
    ASSERT_TRUE(sessio::esperar([&] { return llista->ListView1->topLevelItemCount() > 0; }, "the list filled"));
    llista->ListView1->setCurrentItem(llista->ListView1->topLevelItem(0));
    ASSERT_TRUE(sessio::premerAmbLletra(llista->cmdAceptar));
    ASSERT_NE(oberta("frmFrigorifica"), nullptr);
    triarTecnic();
    EXPECT_EQ(urgents(), QStringList());
}

// Seen on sway: after Projectes > Copiar Projecte the list's title bar was red
// while the result box was up. The program's own boxes, answered by their keys.
TEST_F(AtencioWayland, ACopyFromTheListMarksNoWindowUrgent)
{
    copiaDeLaLlista();
}

// The same copy ten times beside two busy loops a core, where the race was seen
// (a late activation request reaching the compositor after the result box took
// the keys). Long, so out of the default run: the label soak runs it.
TEST_F(AtencioWayland, DISABLED_ACopyFromTheListMarksNoWindowUrgent)
{
    std::vector<std::unique_ptr<QProcess>> bucles;
    for (int i = 0; i < 2 * std::max(1, QThread::idealThreadCount()); ++i) {
        auto bucle = std::make_unique<QProcess>();
        bucle->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        ASSERT_TRUE(bucle->waitForStarted());
        bucles.push_back(std::move(bucle));
    }
    for (int vegada = 1; vegada <= 10 && !HasFailure(); ++vegada) {
        SCOPED_TRACE("copy " + std::to_string(vegada));
        copiaDeLaLlista();
    }
}

} // namespace
} // namespace vorlu::test
