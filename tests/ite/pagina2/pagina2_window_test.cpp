/*
 * Drives page 2 of the certificate wizard the way a user does and checks three things: the open
 * page, the global records behind it and the hub's buttons. A test opens a hub with openHub, then
 * onPage opens page 2 and runs a lambda on it, which normally ends with Acceptar or Cancel·lar;
 * checks placed after onPage therefore see the state left by the closed page. The records gITE,
 * gProyecto and gTipoCertificado and the calculation flags are shared globals holding -1 for yes
 * and 0 for no. Many tests first put a marker value in a record, so that a write, or the absence
 * of one, can be seen. Message boxes and modal windows go through dialogs, which is cleared before
 * a click whose messages are counted.
 */
#include "calc/thermal/MenuCalcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/ProyectoITE.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbNumber.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/ColorsBotons.h"
#include "tests/support/RecorregutTeclat.h"

#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vorlu::test {
namespace {

// Serves twice: as the title of the page's window and as the title of the message boxes it raises
// when Acceptar refuses a number.
const QString kPageCaption = QStringLiteral("INSTAL·LACIONS TÈRMIQUES EN ELS EDIFICIS - ITE");

// Types the text into the box key by key.
void teclejar(QLineEdit* box, const QString& text)
{
    // sendEvent delivers synchronously and straight to the box, so the box needs no focus and its
    // key handling has finished with one character before the next arrives. setText would bypass
    // that handling, which is why the filter tests type through here.
    for (const QChar c : text) {
        // Qt's key codes for letters are those of the capitals, while the text keeps the case
        // typed: "a" is sent as key 0x41 (Qt::Key_A) with the text "a".
        QKeyEvent event(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &event);
    }
}

// Fixture for the page 2 tests. On top of the base window fixture it manages the calculation menu,
// a process-wide hook that would otherwise carry over from one test to the next.
class Pagina2Window : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        // The base prepares the windows and data first; the hook is then emptied, so a test that
        // needs a calculation menu has to install its own.
        WizardWindowTest::SetUp();
        setMenuCalcul({});
    }
    void TearDown() override
    {
        // Emptied here as well, so that a fake menu and the pointer it holds do not outlive the
        // test that installed them.
        setMenuCalcul({});
        WizardWindowTest::TearDown();
    }

    // The hub of a new certificate (kind 2), or of the stored one (number 1) of that kind.
    frmRiteES* openHub(qint16 accio = accio::Crear, qint16 tipus = tipus::ITE)
    {
        // Set before the hub opens, so that with accio::Modificar the certificate meant is number
        // 1, the one the storage tests save and query.
        gIdProyecto = 1;
        // The qualified name is needed: this method hides the base one, and a plain openHub(accio,
        // tipus) would call itself without end.
        return WizardWindowTest::openHub(accio, tipus);
    }

    // The page's check boxes (shown ones) that are ticked.
    static QStringList ticked(frmRiteESP2* page)
    {
        QStringList t;
        for (QCheckBox* c : page->findChildren<QCheckBox*>())
            if (c->isChecked())
                t << c->objectName();
        // findChildren gives the boxes in the order of the object tree, so the names are sorted
        // and expected lists must be too. Digits come before letters: chk5No, then chkNoAfectada,
        // then chkNoNova.
        t.sort();
        return t;
    }

    // A fake calculation menu: the calculations it "makes", then what the real
    // menu's Acceptar writes into the page.
    void menuThatCalculates(qint16* flag)
    {
        // The lambda keeps a copy of the pointer and writes through it when the page's calculation
        // button is clicked, not now. The flag must still exist at that moment, which holds for
        // the global flags.
        setMenuCalcul([flag](QWidget*, PaginaMetode& pagina) {
            *flag = -1;
            // These two go to the page and not to gITE, so cancelling afterwards leaves the stored
            // Procediment as it was.
            pagina.setProcediment(QStringLiteral("Mètode F-Chart"));
            pagina.setColorCalcul(kCalculAmb);
        });
    }
};

TEST_F(Pagina2Window, NewCertificateShowsTheDefaults)
{
    frmRiteES* hub = openHub();
    gCalculGeneradores = -1; // the defaults do not look at the calculations
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_EQ(page->windowTitle(), kPageCaption);
        EXPECT_TRUE(ticked(page).isEmpty()) << ticked(page).join(QLatin1Char(' ')).toStdString();
        // Every box empty but the two numbers; the refrigerant's "." shows empty.
        const QMap<QString, QString> plens = {{QStringLiteral("txtNumIndividuals"), QStringLiteral("0")},
                                              {QStringLiteral("txtCarrega"), QStringLiteral("0")}};
        // value() returns an empty string for a name missing from the map, so one loop checks both
        // the two boxes showing "0" and the rest, which must be empty.
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            EXPECT_EQ(e->text(), plens.value(e->objectName())) << e->objectName().toStdString();
        // The button keeps its "no calculation" colour although gCalculGeneradores is -1: on a new
        // certificate the page shows its defaults and not the state of the flags.
        EXPECT_EQ(page->cmdCalcul->BackColor(), kCalculSense);
        EXPECT_EQ(page->subpagines->actual(), 1);
        page->cmdCancelar->click();
    });
    // Cancelled, but a calculation exists: page 2 counts as done.
    EXPECT_EQ(hub->cmd2->BackColor(), kBotoComplet);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The solar generator box settles the kind of a current-format certificate: left unticked,
// Acceptar turns it into ITESenseSolar and page 3 is closed on the hub; ticked, it becomes ITE and
// page 3 opens. Both directions are walked here on one hub.
TEST_F(Pagina2Window, AcceptingDecidesTheKindAndTheHubFollows)
{
    frmRiteES* hub = openHub();
    // A marker that differs from the default, so finding "." afterwards proves that Acceptar wrote
    // the member even though the box showed nothing.
    gITE.NumIdentificacio = QStringLiteral("before");
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) { page->cmdAceptar->click(); });
    EXPECT_EQ(gTipoCertificado, tipus::ITESenseSolar);
    // -1 in Pagina2 records that the page was accepted; cancelling leaves it at 0.
    EXPECT_EQ(gITE.Pagina2, -1);
    EXPECT_EQ(gITE.GeneradorCaptador, 0);
    EXPECT_EQ(gITE.NumIdentificacio, QStringLiteral(".")); // the hidden defaults are stored
    EXPECT_EQ(hub->cmd2->BackColor(), kBotoComplet);
    EXPECT_FALSE(hub->cmd3->isEnabled());
    EXPECT_TRUE(hub->cmd4->isEnabled());
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO SENSE ENERGIA SOLAR"));

    // Reopened: filled from the records, the "No" boxes ticked for the unset pairs.
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_EQ(ticked(page), (QStringList{QStringLiteral("chk5No"), QStringLiteral("chkNoAfectada"),
                                             QStringLiteral("chkNoNova")}));
        EXPECT_TRUE(page->chkNoNova->isChecked());
        // The kind is ITESenseSolar at this point, so this tick has to bring it back to ITE and
        // not merely keep it.
        page->chkGenCaptador->setChecked(true);
        page->cmdAceptar->click();
    });
    EXPECT_EQ(gTipoCertificado, tipus::ITE);
    EXPECT_EQ(gITE.GeneradorCaptador, -1);
    EXPECT_TRUE(hub->cmd3->isEnabled());
    EXPECT_TRUE(hub->cmd4->isEnabled());
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO AMB ENERGIA SOLAR"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// An earlier-format certificate is outside the solar decision: with the solar box ticked the flag
// is stored as -1, yet the kind stays ITEAntic and page 3 stays disabled.
TEST_F(Pagina2Window, EarlierFormatKeepsItsKind)
{
    frmRiteES* hub = openHub(accio::Modificar, tipus::ITEAntic);
    EXPECT_TRUE(hub->windowTitle().endsWith(QStringLiteral(" -MODIFICACIÓ-")));
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        page->chkGenCaptador->setChecked(true);
        page->cmdAceptar->click();
    });
    EXPECT_EQ(gTipoCertificado, tipus::ITEAntic);
    EXPECT_EQ(gITE.GeneradorCaptador, -1);
    EXPECT_FALSE(hub->cmd3->isEnabled());
    EXPECT_TRUE(hub->cmd4->isEnabled());
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("CERTIFICAT DE LA INSTAL·LACIO ANTIGA"));
}

TEST_F(Pagina2Window, StoredCertificateIsShownAsStored)
{
    frmRiteES* hub = openHub(accio::Modificar, tipus::ITESenseSolar);
    // Assigned after openHub because opening a hub with accio::Modificar loads the records from
    // storage; values set earlier would not survive to reach the page.
    gITE.Calor = 12.5;
    gITE.NombreCentrals = 0;
    gITE.Identificacio = QStringLiteral("Roca");
    gITE.Fred = 3;
    gITE.Eco = -1;
    gITE.Nova = -1;
    gITE.CanviUs = -1;
    gITE.Procediment = QStringLiteral("Mètode Estandard Calefacció");
    gProyecto.ObjAcs = -1;
    // On a stored certificate the calculation flags do count: this one gives the page's button its
    // "calculated" colour, unlike the new certificate above.
    gCalculCalefaccion = -1;
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        // Numbers appear with a decimal comma, and a stored 0 appears as an empty box, so
        // NombreCentrals = 0 shows nothing.
        EXPECT_EQ(page->txtCalor[0]->text(), QStringLiteral("12,5"));
        EXPECT_EQ(page->txtNombreCentrals[0]->text(), QString());
        EXPECT_EQ(page->txtFred[0]->text(), QStringLiteral("3"));
        // A current-format certificate's first heat row stays where it is.
        EXPECT_EQ(page->txtIdentificacio[0]->text(), QStringLiteral("Roca"));
        EXPECT_EQ(page->txtIdentificacio[5]->text(), QString());
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("Mètode Estandard Calefacció"));
        // Ticks come from two records, gITE and gProyecto (ObjAcs). chkNoAfectada appears although
        // nothing was set for it, because an unset pair shows its "No" box.
        EXPECT_EQ(ticked(page), (QStringList{QStringLiteral("chk5Si"), QStringLiteral("chkAcs"),
                                             QStringLiteral("chkCanviUs"), QStringLiteral("chkNoAfectada"),
                                             QStringLiteral("chkSiNova")}));
        EXPECT_EQ(page->cmdCalcul->BackColor(), kCalculAmb);
        page->cmdCancelar->click();
    });
    // The plant has not moved to the sixth member, which is what happens to an earlier-format
    // certificate.
    EXPECT_EQ(gITE.Identificacio, QStringLiteral("Roca"));
    EXPECT_TRUE(gITE.Identificacio6.isEmpty());
}

// Opening the page on an earlier-format certificate moves the first plant's identification, model
// and quantity from row index 0 to index 5. Indices 0 to 4 are the heat rows and 5 to 9 the cold
// ones, so the plant lands on the first cold row. The heat power stays in its place. The move is
// made in gITE itself while the page opens, so Cancel·lar does not undo it.
TEST_F(Pagina2Window, EarlierFormatFirstPlantMovesEvenWhenCancelled)
{
    frmRiteES* hub = openHub(accio::Modificar, tipus::ITEAntic);
    gITE.Identificacio = QStringLiteral("Carrier");
    gITE.Model = QStringLiteral("30RB");
    gITE.NombreCentrals = 2;
    gITE.Calor = 20;
    gITE.Fred = 3;
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_EQ(page->txtIdentificacio[5]->text(), QStringLiteral("Carrier"));
        EXPECT_EQ(page->txtModel[5]->text(), QStringLiteral("30RB"));
        EXPECT_EQ(page->txtNombreCentrals[5]->text(), QStringLiteral("2"));
        EXPECT_EQ(page->txtIdentificacio[0]->text(), QString());
        EXPECT_EQ(page->txtCalor[0]->text(), QStringLiteral("20"));
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gITE.Identificacio6, QStringLiteral("Carrier"));
    EXPECT_TRUE(gITE.Identificacio.isEmpty());
}

// A plant number the reader refuses, or a negative one, marks its box; Acceptar
// names the first such box and keeps the page open with nothing written.
TEST_F(Pagina2Window, ARefusedNumberKeepsThePageOpenWithNothingWritten)
{
    frmRiteES* hub = openHub();
    // Markers for what must not change: Calor belongs to the box that is refused, Fred2 to a
    // different box that holds a valid number.
    gITE.Calor = 9;
    gITE.Fred2 = 4;
    // Messages name a box by its column, its row counted from 1 and its table.
    // txtNombreCentrals[7] is thus row 3 of the cold table (7 - 5 + 1), and txtRefrigerant[4] is
    // row 5 of it.
    const QString calor1 =
        QStringLiteral("«POTENCIA ÚTIL NOMINAL (kW), fila 1 de CENTRALS DE PRODUCCIÓ DE CALOR»");
    const QString quantitat8 = QStringLiteral("«QUANTITAT, fila 3 de CENTRALS DE PRODUCCIÓ DE FRED»");
    const QString refrigerant5 =
        QStringLiteral("«REFRIGERANT FLUORAT CÀRREGA (Kg), fila 5 de CENTRALS DE PRODUCCIÓ DE FRED»");
    onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
        struct Cas
        {
            QLineEdit* box;
            const char* text;
            QString missatge;
        };
        // Refused as unreadable are a second comma, a point that does not separate thousands, and
        // an exponent. A negative number can be read, so it gets a different sentence. The
        // expected texts are beginnings, compared with startsWith.
        const Cas casos[] = {
            {page->txtCalor[0], "1,2,3", calor1 + QStringLiteral(" no té un número vàlid")},
            {page->txtCalor[0], "1.5", calor1 + QStringLiteral(" no té un número vàlid")},
            {page->txtCalor[0], "1E300", calor1 + QStringLiteral(" no té un número vàlid")},
            {page->txtNombreCentrals[7], "-2", quantitat8 + QStringLiteral(" no pot ser negatiu.")},
            {page->txtRefrigerant[4], "abc", refrigerant5 + QStringLiteral(" no té un número vàlid")},
        };
        // A valid change waiting in another box. Fred2 must remain 4 through each refusal, which
        // shows that Acceptar checks the numbers before it writes and does not store the good ones
        // on the way.
        page->txtFred[1]->setText(QStringLiteral("12,5"));
        for (const Cas& c : casos) {
            c.box->setText(QString::fromUtf8(c.text));
            // The box is marked as soon as its text changes, before Acceptar is clicked.
            EXPECT_EQ(c.box->palette().color(QPalette::Base), vb::color(8421631)) << c.text;
            // Without this the messages of earlier cases would add up and the count of one below
            // would fail.
            dialogs.clear();
            page->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << c.text;
            EXPECT_EQ(dialogs.lastMessage().title, kPageCaption);
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(c.missatge))
                << dialogs.lastMessage().text.toStdString();
            EXPECT_EQ(hub->cmd2->BackColor(), kBotoObert) << c.text; // still open
            EXPECT_EQ(gITE.Pagina2, 0) << c.text;
            EXPECT_EQ(gITE.Calor, 9) << c.text;
            EXPECT_EQ(gITE.Fred2, 4) << c.text;
            // Acceptar names the first refused box, so a bad value left here would hide the box of
            // the next case.
            c.box->clear();
        }
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gITE.Calor, 9);
    // Acceptar with the solar box unticked would have made this ITESenseSolar; ITE still standing
    // shows that no refused click got as far as deciding the kind.
    EXPECT_EQ(gTipoCertificado, tipus::ITE);
}

// Valid plant numbers are stored exactly as read, an empty box as 0, and come
// back in the general form when the page is reopened.
TEST_F(Pagina2Window, PlantNumbersRoundTripExactly)
{
    frmRiteES* hub = openHub();
    // A non-zero marker, so the 0 expected later must come from the blank box and not from an
    // untouched member.
    gITE.Refrigerant5 = 3;
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        type(page->txtCalor[0], QStringLiteral("1234,5"));
        // Too large for a 32-bit integer but held exactly by a double, so a conversion through int
        // on the way in or out would show up here.
        type(page->txtNombreCentrals[0], QStringLiteral("99999999999"));
        // Surrounding spaces and a point between thousands are accepted: this reads as 1012.75 and
        // comes back as "1012,75", with neither.
        page->txtFred[1]->setText(QStringLiteral(" 1.012,75 "));
        page->txtRefrigerant[4]->setText(QStringLiteral("  "));
        // An accepted number leaves the box unmarked, which is checked against the background of a
        // plain text box instead of a fixed colour.
        EXPECT_EQ(page->txtCalor[0]->palette().color(QPalette::Base),
                  page->txtModel[0]->palette().color(QPalette::Base));
        page->cmdAceptar->click();
    });
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gITE.Pagina2, -1);
    EXPECT_EQ(gITE.Calor, 1234.5);
    EXPECT_EQ(gITE.NombreCentrals, 99999999999.0);
    EXPECT_EQ(gITE.Fred2, 1012.75);
    EXPECT_EQ(gITE.Refrigerant5, 0);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_EQ(page->txtCalor[0]->text(), QStringLiteral("1234,5"));
        EXPECT_EQ(page->txtNombreCentrals[0]->text(), QStringLiteral("99999999999"));
        EXPECT_EQ(page->txtFred[1]->text(), QStringLiteral("1012,75"));
        EXPECT_EQ(page->txtRefrigerant[4]->text(), QString());
        // Accepting the reopened page untouched reads the displayed texts again, so the stored
        // values must survive a second pass unchanged.
        page->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.Calor, 1234.5);
    EXPECT_EQ(gITE.NombreCentrals, 99999999999.0);
}

TEST_F(Pagina2Window, CancelAfterACalculationCountsThePageDone)
{
    frmRiteES* hub = openHub();
    // Shows whether the method name that the menu writes into the page leaks into the record when
    // the page is cancelled.
    gITE.Procediment = QStringLiteral("old");
    menuThatCalculates(&gCalculACSSolar);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        page->cmdCalcul->click();
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("Mètode F-Chart"));
        EXPECT_EQ(page->cmdCalcul->BackColor(), kCalculAmb);
        page->cmdCancelar->click();
    });
    // The hub takes the page as done because a calculation exists, although Pagina2 is still 0;
    // its button therefore cannot be read as "the page was accepted".
    EXPECT_EQ(hub->cmd2->BackColor(), kBotoComplet);
    EXPECT_TRUE(hub->cmd3->isEnabled()); // kind 2
    EXPECT_EQ(gITE.Pagina2, 0);
    EXPECT_EQ(gITE.Procediment, QStringLiteral("old"));

    // Reopened, the page of a new certificate shows the defaults again.
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_TRUE(page->txtProcediment->text().isEmpty());
        // The flag raised by the fake menu is still -1 here; the defaults ignore it, as the page
        // was never accepted.
        EXPECT_EQ(page->cmdCalcul->BackColor(), kCalculSense);
        page->cmdCancelar->click();
    });
}

// With neither an acceptance nor a calculation, Cancel·lar returns the hub's button to its plain
// colour, drops the tick made on the page and leaves pages 3 and 4 disabled, since page 2 has to
// be done before they open.
TEST_F(Pagina2Window, CancelWithNothingDoneGivesTheButtonBack)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [hub](frmRiteESP2* page) {
        EXPECT_EQ(hub->cmd2->BackColor(), kBotoObert);
        page->chk11->setChecked(true);
        page->cmdCancelar->click();
    });
    EXPECT_EQ(hub->cmd2->BackColor(), kBotoCara);
    EXPECT_EQ(gITE.Subclase1, 0);
    EXPECT_EQ(gTipoCertificado, tipus::ITE);
    EXPECT_FALSE(hub->cmd3->isEnabled());
    EXPECT_FALSE(hub->cmd4->isEnabled());
}

TEST_F(Pagina2Window, KeyFiltersOfThePlantBoxes)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        struct Cas
        {
            QLineEdit* box;
            const char* typed;
            const char* kept;
        };
        // The filter judges single characters and not the number they form: digits, point, comma
        // and minus pass in any position and letters are dropped, so "1.2,5a-" becomes "1.2,5-".
        // That this is no number is found later, by the reader. The identification box holds free
        // text and keeps its letters.
        const Cas casos[] = {
            {page->txtCalor[0], "1.2,5a-", "1.2,5-"},
            {page->txtRefrigerant[2], "-0,7x", "-0,7"},
            // A whole-number box keeps the comma too, for the reader to refuse.
            {page->txtNombreCentrals[7], "1,5a-.", "1,5-."},
            {page->txtIdentificacio[0], "A.1,b", "A.1,b"},
        };
        for (const Cas& c : casos) {
            teclejar(c.box, QString::fromLatin1(c.typed));
            EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept)) << c.box->objectName().toStdString();
        }
        page->cmdCancelar->click();
    });
}

// The ten QUANTITAT boxes take whole numbers: typed "2.5" or "2,5", Acceptar
// names the box and asks for a whole number, and the box is never read as 25;
// "abc" leaves an empty box, an unused row. Following the sentence stores what
// was meant.
TEST_F(Pagina2Window, TheQuantitiesAskForAWholeNumber)
{
    using I = ProyectoITE;
    // Pointers to members, in the order of the page's array, so that index k means the same row in
    // txtNombreCentrals and in gITE. The first member has no number in its name, hence index 1 is
    // NombreCentrals2.
    double I::*const quantitat[] = {&I::NombreCentrals,  &I::NombreCentrals2, &I::NombreCentrals3,
                                    &I::NombreCentrals4, &I::NombreCentrals5, &I::NombreCentrals6,
                                    &I::NombreCentrals7, &I::NombreCentrals8, &I::NombreCentrals9,
                                    &I::NombreCentrals10};
    frmRiteES* hub = openHub();
    for (int k = 0; k < 10; ++k) {
        for (const QString& typed : {QStringLiteral("2.5"), QStringLiteral("2,5"), QStringLiteral("abc")}) {
            SCOPED_TRACE(k);
            SCOPED_TRACE(typed.toStdString());
            // 7 differs from the possible outcomes 0, 2 and a misread 25, so an unwritten member
            // cannot pass for a written one.
            gITE.*quantitat[k] = 7;
            dialogs.clear();
            onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
                QLineEdit* box = page->txtNombreCentrals[k];
                // Once a round has been accepted, the page opens filled from the record and this
                // box would show the 7; typed keys would be added to it.
                box->clear();
                teclejar(box, typed);
                page->cmdAceptar->click();
                // The key filter drops the three letters, so Acceptar meets an empty box and
                // closes the page without a message. Nothing is left to correct, hence the early
                // return.
                if (typed == QLatin1String("abc")) {
                    EXPECT_EQ(box->text(), QString());
                    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
                    return;
                }
                EXPECT_EQ(box->text(), typed);
                ASSERT_EQ(dialogs.messages().size(), 1);
                const QString text = dialogs.lastMessage().text;
                // For k = 7 this gives 7 % 5 + 1 = 3 and FRED: row 3 of the cold table.
                EXPECT_TRUE(text.startsWith(QStringLiteral("«QUANTITAT, fila %1 de CENTRALS DE PRODUCCIÓ DE %2»")
                                                .arg(k % 5 + 1)
                                                .arg(k < 5 ? QStringLiteral("CALOR") : QStringLiteral("FRED"))))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("número enter"))) << text.toStdString();
                // Advice about the decimal comma would lead the user to "2,5", which a quantity
                // box refuses just the same.
                EXPECT_FALSE(text.contains(QStringLiteral("coma decimal"))) << text.toStdString();
                EXPECT_EQ(gITE.*quantitat[k], 7);
                // The advice followed: a whole number.
                dialogs.clear();
                box->clear();
                teclejar(box, QStringLiteral("2"));
                page->cmdAceptar->click();
                EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
            });
            // "abc" ends as 0, the value of an unused row; the other two end as the 2 typed after
            // the refusal.
            EXPECT_EQ(gITE.*quantitat[k], typed == QLatin1String("abc") ? 0.0 : 2.0);
        }
    }
}

// The building's block and the "Altres" texts: each one shown on its sub-page
// (the plant tables have the other), editable, written by Acceptar into its member and shown again when
// the page reopens.
TEST_F(Pagina2Window, EveryBoxOfTheBlockIsShownAndReopensAsAccepted)
{
    struct Cas
    {
        const char* control;
        const char* text; // nullptr: a check box to tick
        int subpagina;
        // A function and not a value, because the table is built before the page opens and the
        // member has to be read after Acceptar.
        std::function<QString()> membre;
    };
    // Capturing m by reference refers to the record member passed in, not to the parameter, so the
    // closure stays valid after this helper returns and sees later writes. Pass it members of the
    // global records; a temporary would be gone by the time it is read.
    const auto flag = [](const qint16& m) { return [&m] { return QString::number(m); }; };
    const auto text = [](const QString& m) { return [&m] { return m; }; };
    // The order matters, since the boxes are ticked from top to bottom: ticking chkSiNova unticks
    // chkRehabilita, so chkSiNova has to come first for both to be ticked at Acceptar.
    const Cas casos[] = {
        {"txtFontsAltres", "Geotèrmia", 1, text(gITE.TxtFontsAltres)},
        {"txtUtilsAltres", "Oficines", 1, text(gITE.TxtUtilsAltres)},
        {"chkAltres2", nullptr, 1, flag(gITE.TipusAltres)},
        {"txtTipusAltres", "Mixta", 1, text(gITE.TxtTipusAltres)},
        {"txtCentralsAltres", "Recuperador", 1, text(gITE.TxtCentralsAltres)},
        {"chkSiNova", nullptr, 1, flag(gITE.Nova)},
        {"chkCanviUs", nullptr, 1, flag(gITE.CanviUs)},
        {"chkRehabilita", nullptr, 1, flag(gITE.Rehabilitacio)},
        {"txtNumIndividuals", "24", 1, [] { return vb::CStr(gITE.NombreIndividuals); }},
        {"chkSpi", nullptr, 1, flag(gITE.TipusSpi)},
        {"chkClimatizacion", nullptr, 1, flag(gProyecto.ObjClimatizacion)},
        {"chkRefCanvi", nullptr, 1, flag(gITE.TipusRefCanvi)},
        {"chkRefIncorpora", nullptr, 1, flag(gITE.TipusRefIncorpora)},
        {"chkRefAltres", nullptr, 1, flag(gITE.TipusRefAltres)},
        {"txtRefAltres", "Canvi de cremador", 1, text(gITE.TxtRefAltres)},
        {"chkItRite", nullptr, 1, flag(gITE.ComplimentItRite)},
        {"chkEdiInclos", nullptr, 1, flag(gITE.EdificiInclos)},
        {"chkEdiExclos", nullptr, 1, flag(gITE.EdificiExclos)},
        {"txtNumIdentificacio", "R-32", 1, text(gITE.NumIdentificacio)},
        {"txtCarrega", "12,6", 1, [] { return vb::CStr(gITE.Carrega); }},
    };
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
        for (const Cas& c : casos) {
            QWidget* w = page->findChild<QWidget*>(QLatin1String(c.control));
            ASSERT_NE(w, nullptr) << c.control;
            page->subpagines->seleccionar(c.subpagina);
            EXPECT_TRUE(w->isVisibleTo(page)) << c.control;
            EXPECT_TRUE(w->isEnabled()) << c.control;
            // The other sub-page is brought up to prove that the control belongs to its own one.
            // The value is then entered while the control is hidden, so this also checks that
            // Acceptar stores boxes that are not on view.
            page->subpagines->seleccionar(c.subpagina == 1 ? 2 : 1);
            EXPECT_FALSE(w->isVisibleTo(page)) << c.control;
            if (auto* box = qobject_cast<QLineEdit*>(w))
                box->setText(QString::fromUtf8(c.text));
            else
                qobject_cast<QCheckBox*>(w)->setChecked(true);
        }
        page->cmdAceptar->click();
    });
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    // A text box must have stored its text; a tick is stored as -1. The numbers pass through CStr,
    // so 12.6 is compared as "12,6".
    for (const Cas& c : casos)
        EXPECT_EQ(c.membre(), c.text ? QString::fromUtf8(c.text) : QStringLiteral("-1")) << c.control;
    onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
        for (const Cas& c : casos) {
            QWidget* w = page->findChild<QWidget*>(QLatin1String(c.control));
            if (auto* box = qobject_cast<QLineEdit*>(w))
                EXPECT_EQ(box->text(), QString::fromUtf8(c.text)) << c.control;
            else
                EXPECT_TRUE(qobject_cast<QCheckBox*>(w)->isChecked()) << c.control;
        }
        EXPECT_FALSE(page->chkNoNova->isChecked());
        page->cmdCancelar->click();
    });
}

// "Nova planta" on the screen: its boxes follow their interlock as the user ticks them.
TEST_F(Pagina2Window, NovaPlantaInterlockOnTheScreen)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        // Answering "no" to new plant implies a renovation, so chkRehabilita is ticked along with
        // it; answering "yes" clears both.
        page->chkNoNova->setChecked(true);
        EXPECT_TRUE(page->chkRehabilita->isChecked());
        EXPECT_FALSE(page->chkSiNova->isChecked());
        page->chkSiNova->setChecked(true);
        EXPECT_FALSE(page->chkNoNova->isChecked());
        EXPECT_FALSE(page->chkRehabilita->isChecked());
        // Change of use goes together with a new plant: ticking it leaves chkSiNova on, as the
        // stored -1 in both members confirms.
        page->chkCanviUs->setChecked(true);
        page->cmdAceptar->click();
    });
    EXPECT_EQ(gITE.Nova, -1);
    EXPECT_EQ(gITE.CanviUs, -1);
    EXPECT_EQ(gITE.Rehabilitacio, 0);
}

// The two numbers of the block are typed numbers: a refused one is named at Acceptar.
TEST_F(Pagina2Window, ARefusedNumberOfTheBlockIsNamed)
{
    frmRiteES* hub = openHub();
    // A marker: the refused "1,2,3" must not reach the record, nor must the "0" put in the box
    // afterwards, since the page ends cancelled.
    gITE.Carrega = 3;
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        const struct
        {
            QLineEdit* box;
            const char* text;
            const char* nom;
        } casos[] = {{page->txtCarrega, "1,2,3", "«Carrega (kg)»"}, {page->txtNumIndividuals, "-1", "«Nombre d'individuals»"}};
        for (const auto& c : casos) {
            c.box->setText(QString::fromUtf8(c.text));
            dialogs.clear();
            page->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << c.text;
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QString::fromUtf8(c.nom)))
                << dialogs.lastMessage().text.toStdString();
            // A valid value again, so that the next case's box is the one Acceptar stops at.
            c.box->setText(QStringLiteral("0"));
        }
        page->cmdCancelar->click();
    });
    EXPECT_EQ(gITE.Pagina2, 0);
    EXPECT_EQ(gITE.Carrega, 3);
}

// A refused number on the sub-page not shown: Acceptar names it and shows its sub-page.
TEST_F(Pagina2Window, ARefusedNumberShowsItsSubPage)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        page->txtCalor[2]->setText(QStringLiteral("1,2,3"));
        // Leaves the refused box on the hidden sub-page, so the move to sub-page 2 checked below
        // can be credited to Acceptar.
        page->subpagines->seleccionar(1);
        page->cmdAceptar->click();
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(page->subpagines->actual(), 2);
        // The first fault is removed before the second is made, so Acceptar has to go the other
        // way: sub-page 2 is on view and the bad number is on sub-page 1.
        page->txtCalor[2]->clear();
        page->txtCarrega->setText(QStringLiteral("-1"));
        page->cmdAceptar->click();
        EXPECT_EQ(page->subpagines->actual(), 1);
        page->cmdCancelar->click();
    });
}

// Both sub-pages fit a 1366 x 768 screen.
TEST_F(Pagina2Window, ThePageFitsTheScreen)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        // Sub-pages are numbered from 1, and the window is measured with each of them selected
        // because its size may depend on the one shown. frameGeometry includes the title bar and
        // borders, so the height allowed for the whole window is 728.
        for (int n = 1; n <= page->subpagines->count(); ++n) {
            page->subpagines->seleccionar(n);
            EXPECT_LE(page->frameGeometry().width(), 1366);
            EXPECT_LE(page->frameGeometry().height(), 768 - 40); // the task bar
        }
        page->cmdCancelar->click();
    });
}

TEST_F(Pagina2Window, InfoOpensTheSubClassWindow)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        // Registered before the call that opens the window, because a modal window is handled
        // inside that call. The 0 returned stands as the window's result.
        dialogs.onModal([](QWidget* info) {
            EXPECT_EQ(info->windowTitle(), QStringLiteral("Info SubClasse"));
            return 0;
        });
        // The slot is called directly because the button is hidden on a current-format certificate
        // such as this one.
        page->cmdInfo_Click();
        page->cmdCancelar->click();
    });
    QStringList modals;
    for (const DialogCall& c : dialogs.calls())
        if (c.kind == DialogCall::Modal)
            modals << c.objectName;
    // The page is itself opened as a modal window, so it comes first in the list and the
    // information window second.
    EXPECT_EQ(modals, (QStringList{QStringLiteral("frmRiteESP2"), QStringLiteral("frmInfo")}));
}

// The sub-class boxes: hidden on a current-format certificate, which has no
// column for them; shown on an earlier-format one, saved with it and shown again.
TEST_F(Pagina2Window, SubClassBoxesAreHiddenOnTheCurrentFormat)
{
    frmRiteES* hub = openHub();
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        // Both sub-pages are tried, since a box that merely belongs to the other one would also be
        // reported as not visible. The casts give the braced list a single element type, which the
        // range loop needs.
        for (int n = 1; n <= page->subpagines->count(); ++n) {
            page->subpagines->seleccionar(n);
            for (QWidget* w : {static_cast<QWidget*>(page->chkSub11), static_cast<QWidget*>(page->chkSub12),
                               static_cast<QWidget*>(page->cmdInfo)})
                EXPECT_FALSE(w->isVisibleTo(page)) << w->objectName().toStdString() << " sub-page " << n;
        }
        page->cmdCancelar->click();
    });
}

TEST_F(Pagina2Window, SubClassBoxesOfTheEarlierFormatReopenAsSaved)
{
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gProyecto.NomEmpresa = QStringLiteral("Vall");
    // Puts an earlier-format certificate into the database as number 1, so the hub opened with
    // accio::Modificar has a record to load and later to save over.
    ASSERT_TRUE(GrabarProyectoITE(gConexion, 1, tipus::ITEAntic, {}));
    ASSERT_EQ(stored(QStringLiteral("Rite"), QStringLiteral("Sub12"), QStringLiteral("IdProyecto = 1")).toInt(), 0);
    // Wiped so that what the hub and the page show has to come from the database and not from
    // values left in memory.
    gITE = {};
    // QPointer turns null if the hub is deleted on closing, so the isOpen check after saving does
    // not touch a dead object.
    QPointer<frmRiteES> hub = openHub(accio::Modificar, tipus::ITEAntic);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        page->subpagines->seleccionar(1);
        EXPECT_TRUE(page->chkSub11->isVisibleTo(page));
        EXPECT_TRUE(page->chkSub12->isVisibleTo(page));
        EXPECT_TRUE(page->cmdInfo->isVisibleTo(page));
        page->chkSub12->setChecked(true);
        page->cmdAceptar->click();
    });
    dialogs.clear();
    // The three answers are queued before the click because the questions are asked while it is
    // being handled.
    for (int n = 0; n < 3; ++n) // no tests, no remarks: go on; then save
        dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar->click();
    ASSERT_FALSE(isOpen(hub)) << dialogs.messageTexts().join(" | ").toStdString();
    // Acceptar on the page reaches gITE; the row in the table changes when the hub's own Acceptar
    // saves. Sub11 is checked too, to show that the tick landed in the right column.
    EXPECT_EQ(stored(QStringLiteral("Rite"), QStringLiteral("Sub12"), QStringLiteral("IdProyecto = 1")).toInt(), -1);
    EXPECT_EQ(stored(QStringLiteral("Rite"), QStringLiteral("Sub11"), QStringLiteral("IdProyecto = 1")).toInt(), 0);

    // Wiped again, so the tick seen on reopening is proof of a full trip through the database.
    gITE = {};
    hub = openHub(accio::Modificar, tipus::ITEAntic);
    onPage<frmRiteESP2>(hub, 2, [](frmRiteESP2* page) {
        EXPECT_TRUE(page->chkSub12->isChecked());
        EXPECT_FALSE(page->chkSub11->isChecked());
        page->cmdCancelar->click();
    });
}

// The two yes/no pairs over one flag: ticking one box unticks the other, so
// the page never shows both, and what it shows is what reopens.
TEST_F(Pagina2Window, EachYesNoPairIsNeverBothTicked)
{
    struct Cas
    {
        const char* si;
        const char* no;
        qint16 ProyectoITE::*flag;
    };
    const Cas casos[] = {{"chk5Si", "chk5No", &ProyectoITE::Eco},
                         {"chkAfectada", "chkNoAfectada", &ProyectoITE::Legionelosi}};
    frmRiteES* hub = openHub();
    for (const Cas& c : casos) {
        // The boxes are looked up by name on the page passed in, because each onPage call hands
        // over its own page and a pointer kept from an earlier one could be stale.
        const auto box = [&c](frmRiteESP2* page, bool si) {
            return page->findChild<QCheckBox*>(QLatin1String(si ? c.si : c.no));
        };
        onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
            // click() toggles, so the sequence yes, no, yes always hits a box that is unticked at
            // that moment; clicking a ticked one would leave the pair in another state. It ends on
            // "yes", which Acceptar stores as -1.
            box(page, true)->click();
            EXPECT_TRUE(box(page, true)->isChecked()) << c.si;
            EXPECT_FALSE(box(page, false)->isChecked()) << c.si;
            box(page, false)->click();
            EXPECT_TRUE(box(page, false)->isChecked()) << c.no;
            EXPECT_FALSE(box(page, true)->isChecked()) << c.no;
            box(page, true)->click();
            EXPECT_FALSE(box(page, false)->isChecked()) << c.si;
            page->cmdAceptar->click();
        });
        EXPECT_EQ(gITE.*c.flag, -1) << c.si;
        onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
            EXPECT_TRUE(box(page, true)->isChecked()) << c.si;
            EXPECT_FALSE(box(page, false)->isChecked()) << c.si;
            // Starting from a stored "yes", this checks that the flag can also be taken back to 0
            // and that the "No" box is what reopens.
            box(page, false)->click();
            EXPECT_FALSE(box(page, true)->isChecked()) << c.no;
            page->cmdAceptar->click();
        });
        EXPECT_EQ(gITE.*c.flag, 0) << c.no;
        onPage<frmRiteESP2>(hub, 2, [&](frmRiteESP2* page) {
            EXPECT_FALSE(box(page, true)->isChecked()) << c.si;
            EXPECT_TRUE(box(page, false)->isChecked()) << c.no;
            page->cmdCancelar->click();
        });
    }
}

// The refrigerant's "." of a new certificate shows as an empty box and stays
// stored until the user types.
TEST_F(Pagina2Window, TheRefrigerantsDotShowsEmptyAndStaysUntilTyped)
{
    // Successive openings of page 2 of a new certificate: what the box shows,
    // what is typed (nullptr: nothing) and what Acceptar stores.
    struct Obertura
    {
        const char* mostra;
        const char* escrit;
        const char* guardat;
    };
    // The rows depend on one another, each opening starting from what the previous one stored. The
    // last row empties a box that held "R-32" and must store an empty text: the "." is kept for a
    // box left untouched and is not put back for one the user has cleared.
    const Obertura obertures[] = {
        {"", nullptr, "."}, // the defaults
        {"", nullptr, "."}, // filled from the record
        {"", "R-32", "R-32"},
        {"R-32", "", ""},
    };
    frmRiteES* hub = openHub();
    int n = 0;
    for (const Obertura& o : obertures) {
        onPage<frmRiteESP2>(hub, 2, [&o, n](frmRiteESP2* page) {
            EXPECT_EQ(page->txtNumIdentificacio->text(), QString::fromLatin1(o.mostra)) << n;
            // nullptr and "" differ here: the first leaves the box alone, the second sets it to an
            // empty text.
            if (o.escrit)
                page->txtNumIdentificacio->setText(QString::fromLatin1(o.escrit));
            page->cmdAceptar->click();
        });
        EXPECT_EQ(gITE.NumIdentificacio, QString::fromLatin1(o.guardat)) << n;
        ++n;
    }
}

// After a switch to the plant tables, by the keys or a click on "Pàg. 2", the
// keyboard is in them: what a user types goes into their boxes in order, and
// nothing presses a button of the page (a space on Acceptar or Cancel·lar once
// closed the page and, on the hub, the whole certificate).
TEST_F(Pagina2Window, AfterASwitchTheTypingGoesIntoTheSubPageShown)
{
    struct Canvi
    {
        const char* nom;
        std::function<void(frmRiteESP2*)> fer;
    };
    // The key combinations go to whatever widget has the focus, as they would from a real
    // keyboard; the click goes to the selector's option for sub-page 2.
    const Canvi canvis[] = {
        {"Ctrl+Tab", [](frmRiteESP2*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"Ctrl+PgDown",
         [](frmRiteESP2*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier); }},
        {"a click on Pàg. 2",
         [](frmRiteESP2* page) { QTest::mouseClick(page->subpagines->opcio(2), Qt::LeftButton); }},
    };
    frmRiteES* hub = openHub();
    for (const Canvi& c : canvis) {
        // A fresh page for each way of switching. The previous one was cancelled, so the page
        // starts again from the defaults, with empty boxes.
        onPage<frmRiteESP2>(hub, 2, [&c, hub](frmRiteESP2* page) {
            // QApplication::focusWidget() is null while no window of the program is active, and
            // the key events below need a target.
            ASSERT_TRUE(activar(page)) << c.nom;
            c.fer(page);
            ASSERT_EQ(page->subpagines->actual(), 2) << c.nom;
            // Typed without naming a box, so the texts land where the focus and the tab order take
            // them: energy type, then identification and model of the first heat row. The spaces
            // in "Gas natural" and "CM plus" are the test proper, since a space on a focused
            // button would press it.
            for (const char* text : {"Gas natural", "Mural", "CM plus"}) {
                ASSERT_NE(QApplication::focusWidget(), nullptr) << c.nom << " before " << text;
                QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
                ASSERT_NE(QApplication::focusWidget(), nullptr) << c.nom << " after " << text;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_TRUE(page->isVisible()) << c.nom;
            EXPECT_EQ(hub->cmd2->BackColor(), kBotoObert) << c.nom; // neither accepted nor cancelled
            EXPECT_EQ(page->txtTipusEnergiaCalor->text(), QStringLiteral("Gas natural")) << c.nom;
            EXPECT_EQ(page->txtIdentificacio[0]->text(), QStringLiteral("Mural")) << c.nom;
            EXPECT_EQ(page->txtModel[0]->text(), QStringLiteral("CM plus")) << c.nom;
            // Back to the first sub-page: the keyboard is in its first control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
            EXPECT_EQ(page->subpagines->actual(), 1) << c.nom;
            QWidget* focus = QApplication::focusWidget();
            // Checks the kind of widget and not a particular one: visible, inside the page and no
            // push button, so a space typed next cannot press one.
            EXPECT_TRUE(focus && focus->isVisible() && !qobject_cast<QPushButton*>(focus) &&
                        page->isAncestorOf(focus))
                << c.nom << " " << (focus ? focus->objectName().toStdString() : "nothing");
            page->cmdCancelar->click();
        });
    }
}

} // namespace
} // namespace vorlu::test
