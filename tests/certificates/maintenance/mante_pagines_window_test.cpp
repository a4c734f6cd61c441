// Pages 2 to 6 of the maintenance certificate on its hub: the company page's
// prefill, fill and question; page 4's defaults, sub-pages and results; page 5's
// results as free text, from typing to the printed document; the long results
// and observations keeping their line breaks; stored texts longer than the
// typing limit kept whole.
#include "certificates/common/Equipos.h"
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
#include "widgets/hub/SelectorSubpagines.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Works the maintenance hub and its pages through their widgets and checks what Acceptar writes to
// the shared records gMante, gProyecto and gEquipos. A test opens its hub with
// openHub(accio::Crear) or with modifyStored, which saves a certificate first. The function given
// to onPage runs while the page is open and clicks cmdAceptar or cmdCancelar; records and hub
// state are compared afterwards. botons gives that state as one string, pages 1 to 6 and then A.
// The records are global, so it matters whether a test sets them before or after the hub opens.
class MantePagines : public ManteWindowTest
{
protected:
    // A certificate stored as number 7 after the fill, opened for modifying.
    frmManteniment* modifyStored(const std::function<void()>& fill)
    {
        // The reset comes first so that fill adds to blank records and nothing left from earlier
        // gets into certificate 7. gIdProyecto then says which certificate the hub opens. The save
        // is checked with EXPECT_TRUE because GoogleTest's ASSERT macros do not compile in a
        // function that returns a value.
        IniciarProyectoMante();
        fill();
        EXPECT_TRUE(GrabarCertificadoMante(gConexion, 7));
        gIdProyecto = 7;
        return openHub(accio::Modificar);
    }
};

// Element i is the tick that Acceptar writes to gMante.Certifica[i], so the list compares directly
// with a list of seven expected values.
QList<bool> ticks(const frmMante4* p)
{
    QList<bool> t;
    for (QCheckBox* c : p->chkCertif)
        t << c->isChecked();
    return t;
}

// Gives the text of result i, not the widget, so callers need not know which kind of box holds it.
QString lineEdit(frmMante5* p, int i)
{
    return p->prova(i);
}

TEST_F(MantePagines, Page2OfANewCertificateStartsFromTheCompanyAndWritesTheRoles)
{
    // Acceptar must leave this town's key, 08500VIC, in gProyecto.IdPobEmpresa, not just its name
    // and postcode.
    addTown(QStringLiteral("08500VIC"), QStringLiteral("Vic"), QStringLiteral("08500"));
    frmManteniment* hub = openHub(accio::Crear);
    acceptPage1(hub);
    onPage<frmMante2>(hub, 2, [](frmMante2* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("CERTIFICAT DE MANTENIMENT"));
        EXPECT_EQ(p->txtNombre1->text(), QStringLiteral("Clima Vall SL"));
        // The two blanks at the end belong to the expected address; a page that trimmed it would
        // fail here.
        EXPECT_EQ(p->txtDireccion1->text(), QStringLiteral("Major 5  "));
        EXPECT_EQ(p->txtCPostal1->text(), QStringLiteral("08500"));
        EXPECT_EQ(p->txtPoblacion1->text(), QStringLiteral("Vic"));
        EXPECT_FALSE(p->txtEspecialitat->isHidden());
        p->chkEsTecnic->setChecked(true);
        p->chkEsEmpreTitul->setChecked(true);
        // Blanks, the dash and the point must all be dropped on Acceptar: " 12-34.56 78 " becomes
        // "12345678".
        p->txtTelefono->setText(QStringLiteral(" 12-34.56 78 "));
        p->cmdAceptar->click();
    });
    // A ticked box is written as -1 and an unticked one as 0, and EsEmpreInstal, which was not
    // touched, shows the second case.
    EXPECT_EQ(gMante.EsTecnic, -1);
    EXPECT_EQ(gMante.EsEmpreInstal, 0);
    EXPECT_EQ(gMante.EsEmpreTitul, -1);
    EXPECT_EQ(gProyecto.TelfEmpresa, QStringLiteral("12345678"));
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("08500VIC"));
    // Accepting a page turns its letter to G and gives the next page its plus: with 1 and 2
    // accepted, page 3 is F+ while 4 to 6 stay F-. A still has its minus; it changes once page 3
    // is accepted.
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
        // The answer has to be queued before the click, because the question is asked and answered
        // inside Acceptar. Seven digits without a letter are what makes it ask.
        dialogs.answer(MsgResult::No);
        p->cmdAceptar->click();
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?"));
        // The page is still open after No, so the hub shows it as R; cancelling brings it back to
        // F, as the last check of the test expects.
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
    // Only the client is stored, so page 1 alone counts as filled when the certificate is opened.
    // The hub then reads G+ for page 1 and F+ for the rest: when modifying, every page can be
    // opened from the start, and A has its plus too.
    frmManteniment* hub = modifyStored([] { gTitular.Cliente = QStringLiteral("Anna Puig"); });
    ASSERT_EQ(gEmpresa.nombre, QString()); // modifying loads no master data ...
    gEmpresa.nombre = QStringLiteral("Clima Vall SL"); // ... though it may be there
    gEmpresa.categoria = QStringLiteral("ITE");
    // The page has to show the stored blanks. Filling it from gEmpresa, as for a new certificate,
    // would put the company's name into a certificate saved without one.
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
    // Elements 0, 1, 3 and 6 start ticked. They are a proposal of the page and reach
    // gMante.Certifica only through Acceptar.
    const QList<bool> defaults{true, true, false, true, false, false, true};
    frmManteniment* hub = openHub(accio::Crear);
    // Page 1 has its own helper, the others are accepted just as they open. Page 4 gets its plus
    // only when page 3 has been accepted.
    for (int n = 1; n <= 3; ++n)
        n == 1 ? acceptPage1(hub) : acceptAsItOpens(hub, n);

    onPage<frmMante4>(hub, 4, [&defaults](frmMante4* p) {
        for (QLineEdit* b : p->txtProva)
            EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(ticks(p), defaults);
        EXPECT_EQ(p->subpagines->actual(), 1);
        EXPECT_TRUE(p->subpagines->opcio(1)->isChecked());
        EXPECT_EQ(p->subpagines->opcio(5)->text(), QStringLiteral("Pàg. 5"));
        // Frame[i] holds sub-page i + 1, so Frame[4] goes with opcio(5). The checks use isHidden,
        // which tells whether the widget itself was hidden; isVisible would also depend on its
        // parents being shown.
        EXPECT_FALSE(p->Frame[0]->isHidden());
        EXPECT_TRUE(p->Frame[4]->isHidden());
        EXPECT_TRUE(p->Text1->isHidden());
        // One text and one tick are changed before cancelling, so that the next opening proves
        // both are thrown away.
        p->txtProva[0]->setText(QStringLiteral("Fet"));
        p->chkCertif[0]->setChecked(false);
        p->cmdCancelar->click();
    });
    // Page 4 stays F+ after the cancel, and A keeps the plus it got from page 3: page 4 does not
    // have to be accepted for it.
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));
    EXPECT_EQ(gMante.Pagina4, 0);

    // Cancelled: the defaults again. Then everything cleared and accepted.
    onPage<frmMante4>(hub, 4, [&defaults](frmMante4* p) {
        EXPECT_TRUE(p->txtProva[0]->text().isEmpty());
        EXPECT_EQ(ticks(p), defaults);
        // Seven zeros are also what a page never accepted has in gMante.Certifica. The third
        // opening must tell the two apart and show seven empty ticks, not the defaults again.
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
        // The blanks on both sides are part of the test: they must survive two changes of sub-page
        // and reach ProvesPreve[2] untrimmed.
        type(p->txtProva[2], QStringLiteral(" ok "));
        p->subpagines->opcio(5)->click();
        EXPECT_TRUE(p->Frame[0]->isHidden());
        EXPECT_FALSE(p->Frame[4]->isHidden());
        EXPECT_FALSE(p->Label1->isHidden());
        EXPECT_TRUE(p->Label5->isHidden());
        EXPECT_FALSE(p->Text1->isHidden());
        p->chkCertif[2]->setChecked(true);
        // The page is accepted from sub-page 3, after edits made while sub-pages 1 and 5 were
        // showing. Acceptar must therefore write the hidden boxes as well as the visible ones.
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
    // Forty characters, ten more than the typing limit of 30.
    const QString llarg40 = QStringLiteral("0123456789").repeated(4);
    frmManteniment* hub = modifyStored([&llarg40] {
        gMante.ProvesPreve[5] = llarg40;
        gMante.ProvesPreve[6] = llarg40;
        gMante.ProvesGestio[2] = llarg40;
        gMante.Certifica = {-1, 0, 0, -1, 0, 0, -1};
    });
    // Set after the hub is open, because a value put in by fill would be saved first, and the
    // store turns any element other than 0 into -1. The page would then never meet a 1.
    gMante.Certifica[2] = 1; // not a stored value, but not -1 either
    onPage<frmMante4>(hub, 4, [&llarg40](frmMante4* p) {
        EXPECT_EQ(p->txtProva[5]->text(), llarg40);
        // A flag of any value but -1 shows unticked.
        EXPECT_EQ(ticks(p), (QList<bool>{true, false, false, true, false, false, true}));
        // At 40 characters a further letter is refused and the text stays whole. A backspace is
        // taken and leaves 39, which is still over the limit: the box must not cut down to 30 on
        // the first edit.
        type(p->txtProva[6], QStringLiteral("x"));
        EXPECT_EQ(p->txtProva[6]->text(), llarg40);
        type(p->txtProva[6], QStringLiteral("\b"));
        EXPECT_EQ(p->txtProva[6]->text(), llarg40.left(39));
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesPreve[5], llarg40);
    EXPECT_EQ(gMante.ProvesPreve[6], llarg40.left(39));
    // Acceptar writes the tick as shown, so the odd 1 becomes a plain 0.
    EXPECT_EQ(gMante.Certifica[2], 0);
    onPage<frmMante5>(hub, 5, [&llarg40](frmMante5* p) {
        EXPECT_EQ(lineEdit(p, 2), llarg40);
        p->cmdAceptar->click();
    });
    EXPECT_EQ(gMante.ProvesGestio[2], llarg40);
}

// A short result is free text: whatever is typed, measurements with their units,
// signs and points included, is accepted up to 30 characters, stored, shown
// again and printed exactly as typed.
TEST_F(MantePagines, Page5ResultsAreFreeTextStoredShownAndPrintedAsTyped)
{
    const QString trenta = QStringLiteral("Sortida 180 ºC; CO <5 ppm; N/A");
    // Guards the table below: case 14 has to sit exactly on the limit, and case 15 types three
    // letters more and must end with the same text. The size counts UTF-16 units, in which º takes
    // one.
    ASSERT_EQ(trenta.size(), 30);
    const struct
    {
        // Index into txtProva and ProvesGestio, counted from 0. The column in Mante3 is one
        // higher, so element 1 is stored in ProvesGestio2.
        int element;
        QString typed;
        QString result;
    } cases[] = {
        {1, QStringLiteral("22 ºC"), QStringLiteral("22 ºC")},
        {2, QStringLiteral("<5"), QStringLiteral("<5")},
        {5, QStringLiteral("22.5"), QStringLiteral("22.5")},
        {9, QStringLiteral("15 bar"), QStringLiteral("15 bar")},
        {10, QStringLiteral("N/A"), QStringLiteral("N/A")},
        {13, QStringLiteral("-"), QStringLiteral("-")},
        {14, trenta, trenta},
        {15, trenta + QStringLiteral("xyz"), trenta}, // typing stops at 30
        {16, QStringLiteral("1E3"), QStringLiteral("1E3")},
        {17, QStringLiteral("-5 m³/h"), QStringLiteral("-5 m³/h")},
        {19, QStringLiteral("1.5"), QStringLiteral("1.5")},
        {20, QStringLiteral("45 %"), QStringLiteral("45 %")},
    };
    // Acceptar on the hub closes it further down. A QPointer turns null if the form is destroyed,
    // so isOpen does not receive a dangling pointer.
    QPointer<frmManteniment> hub = openHub(accio::Crear);
    acceptPage1(hub);
    for (int n = 2; n <= 4; ++n)
        acceptAsItOpens(hub, n);
    onPage<frmMante5>(hub, 5, [&](frmMante5* p) {
        for (const auto& c : cases) {
            // The box's sub-page is brought up before typing, as a user would do it: elements up
            // to 11 are on sub-page 1, the later ones of this table on sub-page 2.
            p->subpagines->seleccionar(c.element <= 11 ? 1 : 2);
            type(p->txtProva[size_t(c.element)], c.typed);
            EXPECT_EQ(p->prova(c.element), c.result) << c.element;
        }
        p->cmdAceptar->click();
        // Free text means that Acceptar has nothing to ask or refuse, so even "-" and "N/A" must
        // raise no message.
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(gMante.Pagina5, -1);
    for (const auto& c : cases)
        EXPECT_EQ(gMante.ProvesGestio[size_t(c.element)], c.result) << c.element;

    acceptAsItOpens(hub, 6);
    // Saving asks for confirmation within the click, so the Yes must already be waiting.
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vol guardar el Projecte Actual?")});
    ASSERT_FALSE(isOpen(hub));
    for (const auto& c : cases)
        EXPECT_EQ(stored(QStringLiteral("Mante3"), QStringLiteral("ProvesGestio%1").arg(c.element + 1),
                         QStringLiteral("IdProyecto = 1")),
                  QVariant(c.result))
            << c.element;

    // Opened again: the same texts, accepted again unchanged.
    gMante = {};
    // gMante was emptied just above, so the texts found on the page can only come from the stored
    // row 1. The messages are cleared too, to leave the saving question out of the later check.
    gIdProyecto = 1;
    dialogs.clear();
    hub = openHub(accio::Modificar);
    onPage<frmMante5>(hub, 5, [&](frmMante5* p) {
        for (const auto& c : cases)
            EXPECT_EQ(p->prova(c.element), c.result) << c.element;
        p->cmdAceptar->click();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());
    for (const auto& c : cases)
        EXPECT_EQ(gMante.ProvesGestio[size_t(c.element)], c.result) << c.element;
    hub->closeHub();

    // The list holds the values printed in the document, and contains compares whole entries. "<5"
    // is therefore not satisfied by the longer text that has "<5 ppm" inside it.
    const QStringList impresos =
        valorsDocument(QStringLiteral("frmRptMante4"), 1, folder.file(QStringLiteral("vorlu.mdb")),
                       QStringLiteral(VORLU_RPT_SOURCE));
    for (const auto& c : cases)
        EXPECT_TRUE(impresos.contains(c.result)) << c.result.toStdString() << " not in\n"
                                                 << impresos.join(QLatin1Char('|')).toStdString();
}

// A record of an earlier version holding a result with its unit opens with it
// and is accepted unchanged.
TEST_F(MantePagines, Page5AcceptsAnEarlierRecordsTextUnchanged)
{
    // Saving a blank certificate creates its three rows; the UPDATE then puts the texts straight
    // into the table, past the page and its typing limit. Columns 3, 4 and 14 are elements 2, 3
    // and 13.
    IniciarProyectoMante();
    ASSERT_TRUE(GrabarCertificadoMante(gConexion, 7));
    exec(QStringLiteral("UPDATE Mante3 SET ProvesGestio3 = '180 ºC', ProvesGestio4 = 'CO 10 ppm', "
                        "ProvesGestio14 = '5 kW' WHERE IdProyecto = 7"));
    gMante = {};
    gIdProyecto = 7;
    frmManteniment* hub = openHub(accio::Modificar);
    const QColor marca = vb::color(8421631);
    onPage<frmMante5>(hub, 5, [&](frmMante5* p) {
        // The short results are line edits and the long ones plain text edits in the same array,
        // hence the cast before reading text and palette. The box must not open with the marca
        // background.
        auto* e = static_cast<QLineEdit*>(p->txtProva[2]);
        EXPECT_EQ(e->text(), QStringLiteral("180 ºC"));
        EXPECT_NE(e->palette().color(QPalette::Base), marca);
        dialogs.clear();
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(gMante.Pagina5, -1);
    EXPECT_EQ(gMante.ProvesGestio[2], QStringLiteral("180 ºC"));
    EXPECT_EQ(gMante.ProvesGestio[3], QStringLiteral("CO 10 ppm"));
    EXPECT_EQ(gMante.ProvesGestio[13], QStringLiteral("5 kW"));
    // Sections 4 and 5, counted from 0, are pages 5 and 6.
    EXPECT_EQ(botons(hub).section(QLatin1Char(' '), 4, 5), QStringLiteral("G+ F+"));
}

TEST_F(MantePagines, LineBreaksAreKeptOnPages5And6)
{
    frmManteniment* hub = modifyStored([] {});
    onPage<frmMante5>(hub, 5, [](frmMante5* p) {
        EXPECT_EQ(p->subpagines->actual(), 1);
        EXPECT_EQ(p->subpagines->opcio(3)->text(), QStringLiteral("Pàgina 3"));
        // The array changes kind between 20 and 21: element 20 is a single-line box, while 21
        // takes several lines. Without the null check, typing into a failed cast would crash the
        // test.
        auto* llarg = qobject_cast<QPlainTextEdit*>(p->txtProva[21]);
        ASSERT_NE(llarg, nullptr);
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(p->txtProva[20]), nullptr); // a short one
        p->subpagines->opcio(3)->click();
        type(llarg, QStringLiteral("Canviar cremador\nAïllar canonades"));
        // The long boxes stop at 255 characters, not at 30, so 45 of these 300 letters are
        // refused.
        type(p->txtProva[23], QString(300, QLatin1Char('y')));
        // Going back to sub-page 1 before accepting shows that the long texts are written although
        // their sub-page is hidden.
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
        // The break and the outer blanks must all come back from gProyecto.ObservacionsRite when
        // the page is opened again.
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

// Page 6's observations, full at 255 characters: a letter more is refused and
// Ctrl+Z, Ctrl+Z and Ctrl+Shift+Z still take back and bring back the user's
// edits as in a plain box; so after typing the limit cuts ("QRS" at 253 keeps
// "QR").
TEST_F(MantePagines, Page6sFullObservationsKeepTheirUndo)
{
    struct Cas
    {
        const char* nom;
        QString enganxat;
        QString teclejat; // the plain box gets what fits
        // How many characters of teclejat the page's box still accepts after enganxat: 255 of 256
        // in TypedFull, 2 of 3 in CutTyping. Both cases end at 255 characters.
        int caben;
    };
    const QString obs = QString(260, QLatin1Char('o'));
    for (const Cas& c : {Cas{"TypedFull", QString(), obs.left(255) + QStringLiteral("x"), 255},
                         Cas{"CutTyping", obs.left(253), QStringLiteral("QRS"), 2}}) {
        SCOPED_TRACE(c.nom);
        frmManteniment* hub = modifyStored([] {});
        onPage<frmMante6>(hub, 6, [&c](frmMante6* p) {
            // An ordinary box without a limit serves as the reference. It gets the same edits cut
            // to what fits, so its undo steps are the ones the page's box has to match.
            QPlainTextEdit plana;
            const auto premer = [&](Qt::KeyboardModifiers mod) {
                for (QWidget* box : {static_cast<QWidget*>(p->txtObs), static_cast<QWidget*>(&plana)}) {
                    // sendEvent delivers the key before it returns, so both boxes can be compared
                    // at once. Z with Ctrl is undo, and with Ctrl and Shift redo.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, mod);
                    QCoreApplication::sendEvent(box, &press);
                }
            };
            for (QWidget* box : {static_cast<QWidget*>(p->txtObs), static_cast<QWidget*>(&plana)}) {
                // Pasting makes the first text an edit that can be undone; setPlainText would
                // clear the undo history instead.
                if (!c.enganxat.isEmpty()) {
                    QGuiApplication::clipboard()->setText(c.enganxat);
                    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                    QCoreApplication::sendEvent(box, &paste);
                }
                type(box, box == &plana ? c.teclejat.left(c.caben) : c.teclejat);
            }
            const QString ple = c.enganxat + c.teclejat.left(c.caben);
            ASSERT_EQ(ple.size(), 255);
            EXPECT_EQ(p->txtObs->toPlainText(), ple);
            premer(Qt::ControlModifier);
            // Without this check the comparison with plana would not show that the first undo
            // really changed the text.
            EXPECT_NE(p->txtObs->toPlainText(), ple) << "the first Ctrl+Z takes back the last edit";
            EXPECT_EQ(p->txtObs->toPlainText(), plana.toPlainText());
            premer(Qt::ControlModifier);
            EXPECT_EQ(p->txtObs->toPlainText(), plana.toPlainText());
            premer(Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(p->txtObs->toPlainText(), plana.toPlainText());
            premer(Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(p->txtObs->toPlainText(), ple);
            p->cmdAceptar->click();
        });
        EXPECT_EQ(gProyecto.ObservacionsRite.size(), 255);
    }
}

TEST_F(MantePagines, Page3OfANewCertificateOpensBlankWhateverTheRecordsHold)
{
    frmManteniment* hub = openHub(accio::Crear);
    acceptPage1(hub);
    acceptAsItOpens(hub, 2);
    // Both values are put in just before page 3 opens for the first time. It must ignore them, and
    // Acceptar must then overwrite them from the page: ObjAcs goes from -1 to 0 because its box
    // was never ticked.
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
    // What was typed in row 4 must not slip into another row.
    EXPECT_TRUE(gEquipos.Tipus[0].isEmpty());
    EXPECT_EQ(gProyecto.ObjAcs, 0);
    EXPECT_EQ(botons(hub), QStringLiteral("G+ G+ G+ F+ F- F- A+"));
}

// An equipment value an earlier version stored longer than its cell prints
// comes back whole; Acceptar names its box, keeps it and gives it the focus, and
// takes the page once the user has shortened it. A value that fits is taken as
// it stands beside it.
TEST_F(MantePagines, AStoredValueLongerThanItsCellPrintsComesBackWholeAndIsNamed)
{
    const QString llarg = QStringLiteral("Caldera de condensació mural amb acumulador de 40 l");
    const QString model = QStringLiteral("Junkers Cerapur Excellence ZWBE 30-4 C");
    frmManteniment* hub = modifyStored([&] {
        gEquipos.Tipus[2] = llarg;
        gEquipos.MarcaModel[2] = model;
    });
    dialogs.clear();
    onPage<frmMante3>(hub, 3, [&](frmMante3* p) {
        EXPECT_EQ(p->txtTipus[2]->text(), llarg);
        EXPECT_EQ(p->txtMarcaModel[2]->text(), model);
        p->cmdAceptar->click();
        // Just one message is expected: the 38 characters of the model fit their cell, so
        // MarcaModel is not named. The number in brackets is the index of the box, counted from 0.
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList{QStringLiteral(
                "«Tipus (2)» no cap sencer al seu lloc del certificat imprès: escurci'l o abreugi'l.")});
        EXPECT_EQ(dialogs.lastMessage().title, p->windowTitle());
        // focusWidget gives the child that last received setFocus, even when the test window is
        // not the active one.
        EXPECT_EQ(p->focusWidget(), p->txtTipus[2]);
        EXPECT_EQ(p->txtTipus[2]->text(), llarg);
        EXPECT_EQ(gEquipos.Tipus[2], llarg); // nothing written back yet
        dialogs.clear();
        // With everything selected, the first key replaces the old text; otherwise the new words
        // would be added to a value already too long.
        p->txtTipus[2]->selectAll();
        type(p->txtTipus[2], QStringLiteral("Caldera mural amb acumulador"));
        p->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(gEquipos.Tipus[2], QStringLiteral("Caldera mural amb acumulador"));
    EXPECT_EQ(gEquipos.MarcaModel[2], model);
}

} // namespace
} // namespace vorlu::test
