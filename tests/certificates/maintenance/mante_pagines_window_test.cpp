// Pages 2 to 6 of the maintenance certificate on its hub: the company page's
// prefill, fill and question; page 4's defaults, sub-pages and results; the long
// results and observations keeping their line breaks; stored texts longer than
// the typing limit kept whole.
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/vb/VbColor.h"
#include "tests/certificates/maintenance/ManteWindowFixture.h"
#include "widgets/CaixaNumero.h"
#include "widgets/hub/SelectorSubpagines.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

class MantePagines : public ManteWindowTest
{
protected:
    // A certificate stored as number 7 after the fill, opened for modifying.
    frmManteniment* modifyStored(const std::function<void()>& fill)
    {
        IniciarProyectoMante();
        fill();
        EXPECT_TRUE(GrabarCertificadoMante(gConexion, 7));
        gIdProyecto = 7;
        return openHub(accio::Modificar);
    }
};

QList<bool> ticks(const frmMante4* p)
{
    QList<bool> t;
    for (QCheckBox* c : p->chkCertif)
        t << c->isChecked();
    return t;
}

QString lineEdit(frmMante5* p, int i)
{
    return p->prova(i);
}

TEST_F(MantePagines, Page2OfANewCertificateStartsFromTheCompanyAndWritesTheRoles)
{
    addTown(QStringLiteral("08500VIC"), QStringLiteral("Vic"), QStringLiteral("08500"));
    frmManteniment* hub = openHub(accio::Crear);
    acceptPage1(hub);
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("CERTIFICAT DE MANTENIMENT"));
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vall SL"));
        EXPECT_EQ(p->txtDireccion1->text(), QStringLiteral("Major 5  "));
        EXPECT_EQ(p->txtCPostal1->text(), QStringLiteral("08500"));
        EXPECT_EQ(p->txtPoblacion1->text(), QStringLiteral("Vic"));
        EXPECT_FALSE(p->txtEspecialitat->isHidden());
        p->chkEsTecnic->setChecked(true);
        p->chkEsEmpreTitul->setChecked(true);
        p->txtTelefono->setText(QStringLiteral(" 12-34.56 78 "));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.EsTecnic, -1);
    EXPECT_EQ(gMante.EsEmpreInstal, 0);
    EXPECT_EQ(gMante.EsEmpreTitul, -1);
    EXPECT_EQ(gProyecto.TelfEmpresa, QStringLiteral("12345678"));
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("08500VIC"));
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ F+ F- F- F- A-"));

    // Reopened: the accepted values, not the company's.
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_EQ(p->txtTelefono->text(), QStringLiteral("12345678"));
        EXPECT_TRUE(p->chkEsTecnic->isChecked());
        EXPECT_FALSE(p->chkEsEmpreInstal->isChecked());
        p->cmdCancelar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ F+ F- F- F- A-"));
}

TEST_F(MantePagines, Page2NoToTheQuestionKeepsThePageOpenAndWritesNothing)
{
    frmManteniment* hub = openHub(accio::Crear);
    onPage<frmMante2>(hub, 2, [this, hub](frmMante2* p) {
        p->txtDniCif->setText(QStringLiteral("1234567"));
        p->chkEsTecnic->setChecked(true);
        dialogs.answer(MsgResult::No);
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?"));
        EXPECT_EQ(pageColour(hub, 2), QStringLiteral("R"));
        EXPECT_TRUE(gProyecto.NomEmpresa.isEmpty());
        EXPECT_EQ(gMante.EsTecnic, 0);
        EXPECT_EQ(p->txtDniCif->text(), QStringLiteral("1234567"));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(gMante.Pagina2, 0);
    EXPECT_EQ(botons(hub), QStringLiteral("F+ F- F- F- F- F- A-"));
}

TEST_F(MantePagines, Page2OfAModifiedCertificateWithoutCompanyOpensEmpty)
{
    frmManteniment* hub = modifyStored([] { gTitular.Cliente = QStringLiteral("Anna Puig"); });
    ASSERT_EQ(gEmpresa.nombre, QString()); // modifying loads no master data ...
    gEmpresa.nombre = QStringLiteral("Clima Vall SL"); // ... though it may be there
    gEmpresa.categoria = QStringLiteral("ITE");
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_TRUE(p->txtNombre1->text().isEmpty());
        EXPECT_TRUE(p->txtDireccion1->text().isEmpty());
        EXPECT_FALSE(p->chkCarnetITE->isChecked());
        p->cmdCancelar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ F+ F+ F+ F+ F+ A+"));
}

TEST_F(MantePagines, Page4OfANewCertificateShowsTheDefaultsUntilAccepted)
{
    const QList<bool> defaults{true, true, false, true, false, false, true};
    frmManteniment* hub = openHub(accio::Crear);
    for (int n = 1; n <= 3; ++n)
        n == 1 ? acceptPage1(hub) : acceptAsItOpens(hub, n);

    onPage<frmMante4>(hub, 4, [&defaults](frmMante4* p) {
        for (QLineEdit* b : p->txtProva)
            EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(ticks(p), defaults);
        EXPECT_EQ(p->subpagines->actual(), 1);
        EXPECT_TRUE(p->subpagines->opcio(1)->isChecked());
        EXPECT_EQ(p->subpagines->opcio(5)->text(), QStringLiteral("Pàg. 5"));
        EXPECT_FALSE(p->Frame[0]->isHidden());
        EXPECT_TRUE(p->Frame[4]->isHidden());
        EXPECT_TRUE(p->Text1->isHidden());
        p->txtProva[0]->setText(QStringLiteral("Fet"));
        p->chkCertif[0]->setChecked(false);
        p->cmdCancelar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));
    EXPECT_EQ(gMante.Pagina4, 0);

    // Cancelled: the defaults again. Then everything cleared and accepted.
    onPage<frmMante4>(hub, 4, [&defaults](frmMante4* p) {
        EXPECT_TRUE(p->txtProva[0]->text().isEmpty());
        EXPECT_EQ(ticks(p), defaults);
        for (QCheckBox* c : p->chkCertif)
            c->setChecked(false);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ F+ F- A+"));
    EXPECT_EQ(gMante.Certifica, (std::array<qint16, 7>{}));
    onPage<frmMante4>(hub, 4, [](frmMante4* p) {
        EXPECT_EQ(ticks(p), QList<bool>(7, false));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ G+ F+ F- A+"));
}

TEST_F(MantePagines, Page4TextTypedOnASubPageSurvivesSwitchingAndIsAccepted)
{
    frmManteniment* hub = openHub(accio::Crear);
    for (int n = 1; n <= 3; ++n)
        n == 1 ? acceptPage1(hub) : acceptAsItOpens(hub, n);
    onPage<frmMante4>(hub, 4, [](frmMante4* p) {
        type(p->txtProva[2], QStringLiteral(" ok "));
        p->subpagines->opcio(5)->click();
        EXPECT_TRUE(p->Frame[0]->isHidden());
        EXPECT_FALSE(p->Frame[4]->isHidden());
        EXPECT_FALSE(p->Label1->isHidden());
        EXPECT_TRUE(p->Label5->isHidden());
        EXPECT_FALSE(p->Text1->isHidden());
        p->chkCertif[2]->setChecked(true);
        p->subpagines->opcio(3)->click();
        EXPECT_FALSE(p->Frame[2]->isHidden());
        EXPECT_FALSE(p->Label82->isHidden());
        EXPECT_TRUE(p->Label1->isHidden());
        type(p->txtProva[40], QString(35, QLatin1Char('x'))); // typing stops at 30
        EXPECT_EQ(p->txtProva[2]->text(), QStringLiteral(" ok "));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesPreve[2], QStringLiteral(" ok "));
    EXPECT_EQ(gMante.ProvesPreve[40], QString(30, QLatin1Char('x')));
    EXPECT_EQ(gMante.Certifica[2], -1);
    EXPECT_EQ(gMante.Pagina4, -1);
}

// A stored result longer than the typing limit is shown and written back whole;
// the user may shorten it but not lengthen it.
TEST_F(MantePagines, StoredResultsLongerThanTheLimitComeBackWhole)
{
    const QString llarg40 = QStringLiteral("0123456789").repeated(4);
    frmManteniment* hub = modifyStored([&llarg40] {
        gMante.ProvesPreve[5] = llarg40;
        gMante.ProvesPreve[6] = llarg40;
        gMante.ProvesGestio[2] = llarg40;
        gMante.Certifica = {-1, 0, 0, -1, 0, 0, -1};
    });
    gMante.Certifica[2] = 1; // not a stored value, but not -1 either
    onPage<frmMante4>(hub, 4, [&llarg40](frmMante4* p) {
        EXPECT_EQ(p->txtProva[5]->text(), llarg40);
        // A flag of any value but -1 shows unticked.
        EXPECT_EQ(ticks(p), (QList<bool>{true, false, false, true, false, false, true}));
        type(p->txtProva[6], QStringLiteral("x"));
        EXPECT_EQ(p->txtProva[6]->text(), llarg40);
        type(p->txtProva[6], QStringLiteral("\b"));
        EXPECT_EQ(p->txtProva[6]->text(), llarg40.left(39));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesPreve[5], llarg40);
    EXPECT_EQ(gMante.ProvesPreve[6], llarg40.left(39));
    EXPECT_EQ(gMante.Certifica[2], 0);
    onPage<frmMante5>(hub, 5, [&llarg40](frmMante5* p) {
        EXPECT_EQ(lineEdit(p, 2), llarg40);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesGestio[2], llarg40);
}

// A measured number the page cannot read is named at Acceptar, on its sub-page,
// and nothing is written; numbers read and the free texts are written as typed.
TEST_F(MantePagines, Page5RefusesAMeasurementItCannotRead)
{
    frmManteniment* hub = modifyStored([] {});
    const struct
    {
        int element;
        const char* text;
        int subpagina;
        QString missatge;
    } refusats[] = {
        {13, "5 kW", 2, QStringLiteral("«7. Potència elèctrica absorbida» no té un número vàlid")},
        {1, "1.5", 1, QStringLiteral("«2. Temperatura ambient del local o sala de màquines» no té un número vàlid")},
        {19, "-5", 2, QStringLiteral("«1. Consum d'aigua calenta sanitària del període» no pot ser negatiu.")},
        {14, "1E3", 2, QStringLiteral("«8. Potència tèrmica instantània del generador, com a percentatge de la "
                                      "càrrega màxima» no té un número vàlid")},
    };
    onPage<frmMante5>(hub, 5, [&](frmMante5* p) {
        const auto caixa = [p](int i) { return static_cast<QLineEdit*>(p->txtProva[size_t(i)]); };
        caixa(0)->setText(QStringLiteral("80/60 ºC"));
        caixa(5)->setText(QStringLiteral("-12"));
        for (const auto& r : refusats) {
            caixa(r.element)->setText(QString::fromUtf8(r.text));
            p->subpagines->opcio(3)->click();
            dialogs.clear();
            p->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << r.text;
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(r.missatge)) << dialogs.lastMessage().text.toStdString();
            EXPECT_EQ(p->subpagines->actual(), r.subpagina) << r.text;
            EXPECT_EQ(gMante.Pagina5, 0);
            EXPECT_EQ(gMante.ProvesGestio[size_t(r.element)], QString());
            caixa(r.element)->clear();
        }
        caixa(13)->setText(QStringLiteral("1.234,5"));
        caixa(15)->setText(QStringLiteral("4,25"));
        dialogs.clear();
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty());
    });
    EXPECT_EQ(gMante.Pagina5, -1);
    EXPECT_EQ(gMante.ProvesGestio[0], QStringLiteral("80/60 ºC"));
    EXPECT_EQ(gMante.ProvesGestio[5], QStringLiteral("-12"));
    EXPECT_EQ(gMante.ProvesGestio[13], QStringLiteral("1.234,5"));
    EXPECT_EQ(gMante.ProvesGestio[15], QStringLiteral("4,25"));
}

// A stored measurement the reader refuses (a unit typed with it) comes back as
// stored, its box marked; Cancel·lar keeps it, Acceptar names it and writes
// nothing until it is mended.
TEST_F(MantePagines, Page5ShowsAStoredMeasurementItCannotReadMarked)
{
    frmManteniment* hub = modifyStored([] {
        gMante.ProvesGestio[2] = QStringLiteral("180 ºC");
        gMante.ProvesGestio[3] = QStringLiteral("CO 10 ppm");
    });
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        auto* e = static_cast<QLineEdit*>(p->txtProva[2]);
        EXPECT_EQ(e->text(), QStringLiteral("180 ºC"));
        EXPECT_EQ(e->palette().color(QPalette::Base), vb::color(8421631));
        EXPECT_FALSE(caixaRefusada(static_cast<QLineEdit*>(p->txtProva[3]))) << "free text";
        p->cmdCancelar->click();
    });
    EXPECT_EQ(gMante.ProvesGestio[2], QStringLiteral("180 ºC"));
    onPage<frmMante5>(hub, 5, [this](frmMante5* p) {
        dialogs.clear();
        p->cmdAceptar->click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().text.startsWith(
            QStringLiteral("«3. Temperatura dels gasos de combustió» no té un número vàlid")))
            << dialogs.lastMessage().text.toStdString();
        EXPECT_EQ(gMante.ProvesGestio[2], QStringLiteral("180 ºC"));
        static_cast<QLineEdit*>(p->txtProva[2])->setText(QStringLiteral("180"));
        dialogs.clear();
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty());
    });
    EXPECT_EQ(gMante.ProvesGestio[2], QStringLiteral("180"));
    EXPECT_EQ(gMante.ProvesGestio[3], QStringLiteral("CO 10 ppm"));
    EXPECT_EQ(gMante.Pagina5, -1);
}

TEST_F(MantePagines, LineBreaksAreKeptOnPages5And6)
{
    frmManteniment* hub = modifyStored([] {});
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        EXPECT_EQ(p->subpagines->actual(), 1);
        EXPECT_EQ(p->subpagines->opcio(3)->text(), QStringLiteral("Pàgina 3"));
        auto* llarg = qobject_cast<QPlainTextEdit*>(p->txtProva[21]);
        ASSERT_NE(llarg, nullptr);
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(p->txtProva[20]), nullptr); // a short one
        p->subpagines->opcio(3)->click();
        type(llarg, QStringLiteral("Canviar cremador\nAïllar canonades"));
        type(p->txtProva[23], QString(300, QLatin1Char('y')));
        p->subpagines->opcio(1)->click();
        static_cast<QLineEdit*>(p->txtProva[0])->setText(QStringLiteral(" 60/45 "));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesGestio[21], QStringLiteral("Canviar cremador\nAïllar canonades"));
    EXPECT_EQ(gMante.ProvesGestio[23], QString(255, QLatin1Char('y')));
    EXPECT_EQ(gMante.ProvesGestio[0], QStringLiteral(" 60/45 "));
    EXPECT_EQ(botons(hub).section(QLatin1Char(' '), 4, 5), QStringLiteral("G+ F+"));

    onPage<frmMante6>(hub, 6, [](frmMante6* p) {
        EXPECT_TRUE(p->txtObs->toPlainText().isEmpty());
        type(p->txtObs, QStringLiteral(" Primera\nSegona "));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gProyecto.ObservacionsRite, QStringLiteral(" Primera\nSegona "));
    onPage<frmMante6>(hub, 6, [](frmMante6* p) {
        EXPECT_EQ(p->txtObs->toPlainText(), QStringLiteral(" Primera\nSegona "));
        p->cmdCancelar->click();
    });
    EXPECT_EQ(pageColour(hub, 6), QStringLiteral("G"));
}

TEST_F(MantePagines, Page3OfANewCertificateOpensBlankWhateverTheRecordsHold)
{
    frmManteniment* hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    gEquipos.Tipus[4] = QStringLiteral("d'abans");
    gProyecto.ObjAcs = -1;
    onPage<frmMante3>(hub, 3, [](frmMante3* p) {
        EXPECT_TRUE(p->txtTipus[4]->text().isEmpty());
        EXPECT_FALSE(p->chkAcs->isChecked());
        p->txtTipus[4]->setText(QStringLiteral(" Caldera "));
        p->txtPotCalor[4]->setText(QStringLiteral("24,5"));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gEquipos.Tipus[4], QStringLiteral(" Caldera "));
    EXPECT_EQ(gEquipos.PotCalor[4], QStringLiteral("24,5"));
    EXPECT_TRUE(gEquipos.Tipus[0].isEmpty());
    EXPECT_EQ(gProyecto.ObjAcs, 0);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));
}

} // namespace
} // namespace vorlu::test
