// The petroleum-products pages on their hub: the titular and pictures of page 1,
// the company of page 2, the total and the numbers of page 4, the ticks of pages
// 3 and 5 and the observations of page 6.
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "masterdata/Registros.h"
#include "tests/certificates/petroleum/PetrolisWindowFixture.h"
#include "tests/support/MenuEnganxar.h"
#include "widgets/hub/PaginesAmbFlag.h"
#include "platform/vb/VbNumber.h"
#include "widgets/CaixaNumero.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlu::test {
namespace {

// Works the petroleum pages on an open hub: fills their boxes, presses Acceptar or Cancelar, and
// compares the messages and the global records gPetroleos, gTitular and gProyecto. Some tests
// build a page directly with openPage(); others go through the hub, where the page buttons'
// colours and locks matter as well. A PaginaN of -1 marks an accepted page, which then opens with
// its stored values. Those globals outlive a page, so reopening shows what was stored, and loops
// reset whatever the next row must find blank.
class PetroPagines : public PetrolisWindowTest
{
protected:
    void SetUp() override
    {
        PetrolisWindowTest::SetUp();
        // The second client's town is written "St. Cugat" with postcode 08195. This row gives that
        // postcode its one town, whose full name and id the pages are expected to take over.
        addTown(QStringLiteral("08195SC"), QStringLiteral("Sant Cugat del Vallès"), QStringLiteral("08195"));
        hub = openHub(accio::Crear);
    }

    // Builds the page on the hub and loads it by a direct call, so the test holds the page without
    // a modal loop around it and can press its buttons in plain sequence.
    template <class P> P* openPage()
    {
        auto* page = new P(*hub);
        page->Form_Load();
        return page;
    }

    void choose(frmPetro1* page, const QString& name)
    {
        // Setting the index from code does not emit activated(), the signal of a user's choice, so
        // the picker's handler is called directly to fill in the client's boxes. A name that is
        // not in the list gives index -1, which means no choice.
        page->cboTitular->setCurrentIndex(page->cboTitular->findText(name));
        page->picker->cboTitular_Click();
    }

    frmPetrolis* hub = nullptr;
};

// Title of the pages, and also of the message box in which page 4 refuses a number.
const QString kTitol = QStringLiteral("CERTIFICAT D'INSTAL·LACIONS PETROLÍFERES");

// Acceptar is pressed twice: without a client it must stop at the message with Pagina1 still 0,
// and with one it stores the titular.
TEST_F(PetroPagines, PageOneWritesTheChosenClientAtAcceptar)
{
    auto* page = openPage<frmPetro1>();
    EXPECT_EQ(page->windowTitle(), kTitol);
    EXPECT_EQ(page->cboTitular->currentIndex(), -1);
    EXPECT_EQ(page->cboVia->currentText(), QStringLiteral("Carrer"));
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta SELECCIONAR Client")});
    EXPECT_EQ(gPetroleos.Pagina1, 0);

    dialogs.clear();
    // Typed before the client is chosen, so the check on Email further down shows that filling in
    // the client leaves this address alone.
    page->txtEmail->setText(QStringLiteral("typed@example.com"));
    choose(page, QStringLiteral("Pere Vila"));
    EXPECT_EQ(page->txtDni->text(), QStringLiteral("22222222J"));
    EXPECT_EQ(page->txtPoblacion->text(), QStringLiteral("Sant Cugat del Vallès"));
    EXPECT_FALSE(page->txtFax->isHidden());
    // The stored fax keeps the digits alone: blanks, hyphen and point go, which leaves 932223344.
    page->txtFax->setText(QStringLiteral(" 93-222.33 44"));
    page->cboVia->setCurrentText(QStringLiteral("Plaça"));
    page->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gTitular.IdCliente, 2);
    EXPECT_EQ(gTitular.Cliente, QStringLiteral("Pere Vila"));
    EXPECT_EQ(gTitular.Via, QStringLiteral("3")); // the street type's id
    EXPECT_EQ(gTitular.Telefono, QStringLiteral("931112233"));
    EXPECT_EQ(gTitular.Fax, QStringLiteral("932223344"));
    EXPECT_EQ(gTitular.IdPob, QStringLiteral("08195SC"));
    EXPECT_EQ(gTitular.Email, QStringLiteral("typed@example.com"));
    EXPECT_EQ(gPetroleos.Pagina1, -1);
    // G+ is the accepted page 1 and F+ is page 2, now open to the user; a page still locked would
    // read F-.
    EXPECT_EQ(pageButton(hub, 1) + pageButton(hub, 2), QStringLiteral("G+F+"));

    // Reopened: the stored id names the street type again.
    auto* again = openPage<frmPetro1>();
    EXPECT_EQ(again->cboTitular->currentText(), QStringLiteral("Pere Vila"));
    EXPECT_EQ(again->cboVia->currentText(), QStringLiteral("Plaça"));
}

// The limit counts the trimmed text, while the text is stored as typed: the first path has 103
// characters, 100 without its blanks, and passes. With both paths too long, just the Croquis
// message appears, so that one is checked first.
TEST_F(PetroPagines, PageOnePathsOfAHundredTrimmedCharacters)
{
    const QString p100 = QStringLiteral("  ") + QString(100, u'c') + QStringLiteral(" ");
    const QString p101(101, u'e');
    const struct
    {
        QString croquis, emplaza;
        const char* message; // nullptr: accepted
    } cases[] = {
        {p100, p100, nullptr},
        {p101, p100, "Ruta Croquis massa llarga (màx.100 dígits)"},
        {p100, p101, "Ruta Emplaçament massa llarga (màx.100 dígits)"},
        {p101, p101, "Ruta Croquis massa llarga (màx.100 dígits)"},
    };
    for (const auto& c : cases) {
        // The rows share the globals: the path accepted in the first row would otherwise still be
        // there when a refused row expects it empty.
        gPetroleos.Pagina1 = 0;
        gProyecto.RutaCroquis.clear();
        dialogs.clear();
        auto* page = openPage<frmPetro1>();
        choose(page, QStringLiteral("Anna Puig"));
        page->txtCroquis->setText(c.croquis);
        page->txtEmplaza->setText(c.emplaza);
        page->cmdAceptar->click();
        if (c.message) {
            EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Error"));
            EXPECT_EQ(gPetroleos.Pagina1, 0);
            // In the third row the Croquis path is good and the other is not; it still stays out
            // of the record, so both are checked before either is stored.
            EXPECT_TRUE(gProyecto.RutaCroquis.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty());
            EXPECT_EQ(gProyecto.RutaCroquis, p100); // blanks kept
            EXPECT_EQ(gPetroleos.Pagina1, -1);
        }
        delete page;
    }
}

// A control character pasted into the address, as the hub opens the page, is
// left out: the stored address (and so the sheet) holds the text around it.
TEST_F(PetroPagines, PageOneLeavesOutAPastedControlCharacter)
{
    auto* page = static_cast<frmPetro1*>(obrirPagina<frmPetro1>(*hub));
    choose(page, QStringLiteral("Anna Puig"));
    // Choosing the client may have filled this box, and a paste goes in at the cursor, so the box
    // is emptied to make the result the pasted text alone.
    page->txtDireccionInstalacion->clear();
    enganxarDelMenu(page->txtDireccionInstalacion, QStringLiteral("Carrer\u0001 Major, 5"));
    EXPECT_EQ(page->txtDireccionInstalacion->text(), QStringLiteral("Carrer Major, 5"));
    page->cmdAceptar->click();
    EXPECT_EQ(gTitular.Direccion, QStringLiteral("Carrer Major, 5"));
    delete page;
}

// "+" may let the register change gTitular; it comes back whole.
TEST_F(PetroPagines, PageOnePlusKeepsTheTitular)
{
    // Set before the page loads, so that the page opens with this client chosen and there is
    // something to lose.
    gTitular.IdCliente = 1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    gTitular.Direccion = QStringLiteral("Rambla 4");
    auto* page = openPage<frmPetro1>();
    // Replaces the register by a function that overwrites the whole titular and drops its address.
    // Comparing with the full copy taken below would reveal a field that was not put back.
    page->picker->config().obrirRegistre = [](QWidget*) {
        gTitular = {};
        gTitular.IdCliente = 2;
        gTitular.Cliente = QStringLiteral("Pere Vila");
    };
    const DatosTitular before = gTitular;
    page->cmdAddTitular->click();
    EXPECT_EQ(gTitular, before);
    EXPECT_EQ(page->cboTitular->currentText(), QStringLiteral("Anna Puig"));
    EXPECT_FALSE(mainWindow.isEnabled());
}

// Page 2 on a new certificate: the company's data without its e-mail, no
// installer group; Acceptar requires a postcode before it looks at the number.
TEST_F(PetroPagines, PageTwoPrefillsAndChecksThePostcodeFirst)
{
    auto* page = openPage<frmPetro2>(); // the hub loaded the company

    EXPECT_EQ(page->txtNombre1->text(), QStringLiteral("Clima Vall SL"));
    EXPECT_EQ(page->txtDireccion1->text(), QStringLiteral("Major 5  "));
    EXPECT_EQ(page->txtCPostal1->text(), QStringLiteral("08500"));
    // The fixture gave the company an e-mail, so an empty box means the page leaves it out, not
    // that there was none to show.
    EXPECT_TRUE(page->txtEmail->text().isEmpty());
    EXPECT_TRUE(page->findChildren<QCheckBox*>().isEmpty());
    EXPECT_TRUE(page->txtEspecialitat->isHidden());

    // Blanks alone count as no postcode. The identity number is wrong as well, so a single message
    // proves which of the two is checked first.
    page->txtCPostal1->setText(QStringLiteral("  "));
    page->txtDniCif->setText(QStringLiteral("123"));
    page->cmdAceptar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Falta el CODI POSTAL")});
    EXPECT_EQ(gPetroleos.Pagina2, 0);
    EXPECT_TRUE(gProyecto.NomEmpresa.isEmpty());
}

TEST_F(PetroPagines, PageTwoStoresTheNumbersNormalised)
{
    const struct
    {
        const char* dni;
        const char* registre;
        // Points, hyphens and blanks go and the letter becomes a capital: " b-12.345.67-8 " is
        // stored as B12345678.
        const char* dniStored;
        // Filled with zeros on the left to nine digits, 1234 giving 000001234; an empty number
        // stays empty.
        const char* registreStored;
        // A number that fails its check is not refused outright: after Yes the page stores it and
        // counts as accepted.
        const char* question; // answered Yes; nullptr: none asked
    } cases[] = {
        {"12.345.678-z", "1234", "12345678Z", "000001234", nullptr},
        {" b-12.345.67-8 ", "", "B12345678", "", "El CIF o NIE no és correcte, vol continuar?"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        // Queued before the click, since the question appears while Acceptar runs, and just for
        // the row that asks, so that no unused answer is left for another.
        if (c.question)
            dialogs.answer(MsgResult::Yes);
        // Back to not accepted, so that the -1 checked at the end of the row comes from this row's
        // Acceptar.
        gPetroleos.Pagina2 = 0;
        auto* page = openPage<frmPetro2>();
        page->txtNombre1->setText(QStringLiteral("Gasoils Nord"));
        // Deliberately not the register's spelling: the postcode belongs to one town, and that
        // town's name and id are what gets stored.
        page->txtPoblacion1->setText(QStringLiteral("St. Cugat"));
        page->txtCPostal1->setText(QStringLiteral("08195")); // names one town
        page->txtDniCif->setText(QString::fromUtf8(c.dni));
        page->txtRegistro->setText(QString::fromUtf8(c.registre));
        page->txtTelefono->setText(QStringLiteral("93 111-22.33 "));
        page->cmdAceptar->click();
        EXPECT_EQ(dialogs.messageTexts(), c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList())
            << c.dni;
        EXPECT_EQ(gProyecto.DniEmpresa, QString::fromUtf8(c.dniStored));
        EXPECT_EQ(gProyecto.NumRegistre, QString::fromUtf8(c.registreStored));
        EXPECT_EQ(gProyecto.TelfEmpresa, QStringLiteral("931112233"));
        EXPECT_EQ(gProyecto.PoblacionEmpresa, QStringLiteral("Sant Cugat del Vallès"));
        EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("08195SC"));
        EXPECT_EQ(gPetroleos.Pagina2, -1);
        EXPECT_EQ(pageColour(hub, 2) + pageButton(hub, 3), QStringLiteral("GF+"));
    }
}

// The total as the user types; a typed total stands until an input changes; the
// key filters; Acceptar stores the total's value; reopened, the plain form.
TEST_F(PetroPagines, PageFourWorksOutTheTotal)
{
    auto* page = openPage<frmPetro4>();
    EXPECT_EQ(page->cmdCancelar->text(), QStringLiteral("Sortir"));
    EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("0"));
    // A new page opens with "0" in its number boxes; left there, it would mix with the typed
    // digits.
    page->txtLitresDiposit->clear();
    page->txtDiposits->clear();
    // A point passes the key filters; the reader takes it only between thousands.
    type(page->txtLitresDiposit, QStringLiteral("1.50,0a"));
    // The key filter drops the letter and nothing else. The box is still marked as refused,
    // because the point is not followed by three digits.
    EXPECT_EQ(page->txtLitresDiposit->text(), QStringLiteral("1.50,0"));
    EXPECT_TRUE(caixaRefusada(page->txtLitresDiposit));
    // Two backspaces leave "1.50" and the 0 makes it "1.500", where the point now separates
    // thousands: 1500 litres.
    type(page->txtLitresDiposit, QStringLiteral("\b\b"));
    type(page->txtLitresDiposit, QStringLiteral("0"));
    // The letter is dropped again. "3," reads as 3, so the total is 1500 x 3 = 4.500,00.
    type(page->txtDiposits, QStringLiteral("3,a"));
    EXPECT_EQ(page->txtDiposits->text(), QStringLiteral("3,")); // the reader judges the comma
    EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("4.500,00"));
    page->txtLitresTotal->clear();
    // Overtypes the computed total with something that does not read; it must stay as typed, since
    // neither input has changed.
    type(page->txtLitresTotal, QStringLiteral("4.6"));
    EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("4.6"));
    EXPECT_TRUE(caixaRefusada(page->txtLitresTotal));
    // Takes the comma off "3,". The count is still 3, but its text has changed, and that is enough
    // to work the total out again over the typed "4.6".
    type(page->txtDiposits, QStringLiteral("\b"));
    EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("4.500,00"));
    // The count is now empty, so the total is emptied too instead of keeping the last result.
    type(page->txtDiposits, QStringLiteral("\b"));
    EXPECT_EQ(page->txtLitresTotal->text(), QString());
    page->txtLitresDiposit->setText(QStringLiteral("1000"));
    // insert() puts text in without key events, so the key filter does not see it; the box's own
    // reading has to refuse the fraction.
    page->txtDiposits->insert(QStringLiteral("2,5")); // pasted: no fraction of a tank
    EXPECT_TRUE(caixaRefusada(page->txtDiposits));
    EXPECT_EQ(page->txtLitresTotal->text(), QString());
    // Text set from code updates the total as typing does, so the box holds 1500 x 3 when Acceptar
    // reads it.
    page->txtDiposits->setText(QStringLiteral("3"));
    page->txtLitresDiposit->setText(QStringLiteral("1500"));
    page->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gPetroleos.LitresTotal, 4500);
    EXPECT_EQ(gPetroleos.Diposits, 3);

    // A second page built after the save reads the record: the total comes back as 4500, without
    // the point and decimals of the computed text.
    auto* again = openPage<frmPetro4>();
    EXPECT_EQ(again->txtLitresDiposit->text(), QStringLiteral("1500"));
    EXPECT_EQ(again->txtLitresTotal->text(), QStringLiteral("4500"));
}

// The largest numbers the boxes take, and a tiny one, come back without an
// exponent: the page reopens unmarked with the values it showed and accepts them
// again unchanged.
TEST_F(PetroPagines, PageFourReopensTheNumbersItShowed)
{
    const struct
    {
        // The long ones have ten characters, the most that can be typed in the box.
        const char* litres;
        const char* diposits;
        double total; // worked out apart
    } casos[] = {
        {"9999999999", "9999999999", 9999999999.0 * 9999999999.0},
        {"99999999,9", "9999999999", 99999999.9 * 9999999999.0},
        {"9999999,99", "32767", 9999999.99 * 32767.0},
        {"0,00001", "1", 0.00001},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.litres);
        auto* page = openPage<frmPetro4>();
        page->txtLitresDiposit->setText(QString::fromUtf8(c.litres));
        page->txtDiposits->setText(QString::fromUtf8(c.diposits));
        const QString mostrat = page->txtLitresTotal->text();
        ASSERT_TRUE(vb::llegirNumero(mostrat).has_value()) << mostrat.toStdString();
        // The relative part allows for double rounding, about 100000 on a total near 1e20, and
        // 0.005 for the two decimals shown. In the last row 0.00001 shows as zero and still falls
        // within it.
        EXPECT_NEAR(*vb::llegirNumero(mostrat), c.total, std::abs(c.total) * 1e-15 + 0.005);
        if (c.total < 0.01) // the total box shows two decimals: a tiny total is typed
            page->txtLitresTotal->setText(QString::fromUtf8(c.litres));
        const QString total = page->txtLitresTotal->text();
        page->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        const double litres = gPetroleos.LitresDiposit;
        const double guardat = gPetroleos.LitresTotal;
        // The right side is an optional, so this fails as well if the text does not read.
        EXPECT_EQ(guardat, vb::llegirNumero(total));

        auto* again = openPage<frmPetro4>();
        for (QLineEdit* e : {again->txtLitresDiposit, again->txtDiposits, again->txtLitresTotal}) {
            // The reader refuses exponents, so a number written back as 1E+20 would mark the box
            // and block the next Acceptar.
            EXPECT_FALSE(e->text().contains(QLatin1Char('E'), Qt::CaseInsensitive)) << e->text().toStdString();
            EXPECT_FALSE(caixaRefusada(e)) << e->text().toStdString();
        }
        // Values are compared, not texts, because the reopened page may write the same number in
        // another form.
        EXPECT_EQ(vb::llegirNumero(again->txtLitresDiposit->text()), vb::llegirNumero(QString::fromUtf8(c.litres)));
        EXPECT_EQ(vb::llegirNumero(again->txtLitresTotal->text()), vb::llegirNumero(total));
        again->cmdAceptar->click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        // Exact equality on purpose: one more trip from number to text and back must not move even
        // the last digit.
        EXPECT_EQ(gPetroleos.LitresDiposit, litres);
        EXPECT_EQ(gPetroleos.LitresTotal, guardat);
    }
}

// A number box that does not read keeps the page open with the box; nothing is
// written and the page stays incomplete.
TEST_F(PetroPagines, PageFourRefusesANumberThatDoesNotRead)
{
    // A value to be overwritten if a refused page stored anything; the unit capacity is the box
    // that fails in each row.
    gPetroleos.LitresDiposit = 800;
    // Empty, a lone sign, two commas, a point that groups no thousands, an exponent too large for
    // a double, and a negative. setText() gets them past the key filter.
    for (const char* litres : {"", "-", "1,2,3", "1.5", "1e309", "-5"}) {
        dialogs.clear();
        onPage<frmPetro4>(hub, 4, [&](frmPetro4* page) {
            page->txtLitresDiposit->setText(QString::fromUtf8(litres));
            page->txtMaterial->setText(QStringLiteral("Acer"));
            // A number that does not read is met with silence and an empty total until Acceptar is
            // pressed.
            EXPECT_TRUE(dialogs.messages().isEmpty()) << "no box while typing";
            EXPECT_EQ(page->txtLitresTotal->text(), QString());
            page->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << litres;
            EXPECT_EQ(dialogs.lastMessage().title, kTitol);
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("«Cabuda unitària del dipòsit (litres)»")))
                << dialogs.lastMessage().text.toStdString();
            EXPECT_EQ(pageColour(hub, 4), QStringLiteral("R")) << "still open";
            // The refused Acceptar has left the page open, so Cancelar has to close it before
            // onPage() can return.
            page->cmdCancelar->click();
        });
        EXPECT_EQ(gPetroleos.LitresDiposit, 800);
        // The material was a good text, yet it is not stored either: one bad number holds back the
        // whole page.
        EXPECT_TRUE(gPetroleos.Material.isEmpty());
        EXPECT_EQ(gPetroleos.Pagina4, 0);
    }
}

// The count of tanks: "12" typed, "34" pasted from the box's menu; Ctrl+Z
// takes back the paste alone, as in a plain box, and Ctrl+Shift+Z brings it back.
TEST_F(PetroPagines, PageFourUndoesAPasteAlone)
{
    onPage<frmPetro4>(hub, 4, [&](frmPetro4* page) {
        QLineEdit* box = page->txtDiposits;
        // The first digit typed replaces the "0" the page opened with.
        box->selectAll();
        // Sends a key press straight to the box. A digit needs its text to be inserted, while the
        // undo keys are known by key and modifiers alone. sendEvent() returns once the event is
        // handled, so the event can live on the stack.
        const auto premer = [box](QKeyCombination k, const QString& text = {}) {
            QKeyEvent press(QEvent::KeyPress, k.key(), k.keyboardModifiers(), text);
            QCoreApplication::sendEvent(box, &press);
        };
        premer(QKeyCombination(Qt::NoModifier, Qt::Key_1), QStringLiteral("1"));
        premer(QKeyCombination(Qt::NoModifier, Qt::Key_2), QStringLiteral("2"));
        enganxarDelMenu(box, QStringLiteral("34"));
        EXPECT_EQ(box->text(), QStringLiteral("1234"));
        // Typing and pasting must be separate undo steps: were they merged, this would go back
        // past "12".
        premer(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        premer(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
        EXPECT_EQ(box->text(), QStringLiteral("1234"));
        page->cmdCancelar->click();
    });
}

// The count of tanks takes whole numbers: typed "2.5", "2,5" or "abc" (an empty
// box), Acceptar names it and asks for a whole number, never for a decimal
// comma, and nothing is stored, least of all 25 tanks. Following the sentence
// stores what was meant.
TEST_F(PetroPagines, PageFourAsksForAWholeCountOfTanks)
{
    const QString nom = QStringLiteral("«Nombre de dipòsits»");
    const struct
    {
        const char* typed;
        // What the key filter lets through. The letters of "abc" never reach the box, so Acceptar
        // finds it empty and gives the message for an empty box.
        const char* shown;
        QString motiu;
    } casos[] = {
        {"2.5", "2.5", nom + QStringLiteral(" no té un número vàlid: escrigui un número enter, sense lletres ni "
                                            "exponent (per exemple 12).")},
        {"2,5", "2,5", nom + QStringLiteral(" ha de ser un número enter: escrigui'l sense decimals (per exemple 12).")},
        {"abc", "", nom + QStringLiteral(" és buit: escrigui-hi un número enter.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.typed);
        // Differs from each value the row could store by mistake, 2, 2.5 or 25, so a write by the
        // refused Acceptar would show.
        gPetroleos.Diposits = 7;
        dialogs.clear();
        onPage<frmPetro4>(hub, 4, [&](frmPetro4* page) {
            page->txtLitresDiposit->setText(QStringLiteral("1000"));
            // After the first row the page is an accepted one and opens with stored numbers, so
            // the box is emptied before typing.
            page->txtDiposits->clear();
            type(page->txtDiposits, QString::fromUtf8(c.typed));
            EXPECT_EQ(page->txtDiposits->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(page->txtLitresTotal->text(), QString());
            page->cmdAceptar->click();
            EXPECT_EQ(dialogs.messageTexts(), QStringList{c.motiu});
            // Checked while the page is still open, before the second Acceptar stores the
            // corrected count.
            EXPECT_EQ(gPetroleos.Diposits, 7);
            EXPECT_EQ(pageColour(hub, 4), QStringLiteral("R")) << "still open";
            // The advice followed.
            dialogs.clear();
            page->txtDiposits->clear();
            type(page->txtDiposits, QStringLiteral("2"));
            EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("2.000,00"));
            // This Acceptar succeeds and closes the page, so no Cancelar follows.
            page->cmdAceptar->click();
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        });
        EXPECT_EQ(gPetroleos.Diposits, 2);
        EXPECT_EQ(gPetroleos.LitresTotal, 2000);
    }
}

// A computed total longer than the box's typing limit is shown and stored whole.
TEST_F(PetroPagines, PageFourStoresTheWholeComputedTotal)
{
    auto* page = openPage<frmPetro4>();
    page->txtLitresDiposit->clear();
    page->txtDiposits->clear();
    type(page->txtLitresDiposit, QStringLiteral("50000"));
    type(page->txtDiposits, QStringLiteral("20"));
    // Twelve characters, two past the typing limit. The maxLength of a QLineEdit would also cut
    // text set from code, so a limit kept that way would lose the end of this total.
    EXPECT_EQ(page->txtLitresTotal->text(), QStringLiteral("1.000.000,00"));
    page->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(gPetroleos.LitresTotal, 1000000.0);
    EXPECT_EQ(gPetroleos.LitresDiposit, 50000.0);
    EXPECT_EQ(gPetroleos.Diposits, 20.0);

    auto* again = openPage<frmPetro4>();
    EXPECT_EQ(again->txtLitresTotal->text(), QStringLiteral("1000000"));
    // Typing still stops at the limit of 10 characters.
    again->txtLitresDiposit->clear();
    type(again->txtLitresDiposit, QStringLiteral("123456789012"));
    EXPECT_EQ(again->txtLitresDiposit->text(), QStringLiteral("1234567890"));
}

// "Sí" alone decides the double wall; "No" shows its opposite on reopening.
TEST_F(PetroPagines, PageFourDoubleWall)
{
    // The record has one value for two boxes, so some pairs do not come back as they were: with
    // neither ticked, 0 is stored and the page reopens with "No" ticked; with both ticked, -1 is
    // stored and "Sí" alone returns.
    const struct
    {
        bool si, no;
        qint16 stored;
    } cases[] = {{false, false, 0}, {true, true, -1}, {false, true, 0}, {true, false, -1}};
    for (const auto& c : cases) {
        auto* page = openPage<frmPetro4>();
        // Before its first Acceptar the page shows neither box ticked, although the record already
        // holds a 0 that would later mean "No".
        EXPECT_FALSE(page->chkDobleParetSi->isChecked() || page->chkDobleParetNo->isChecked());
        page->chkDobleParetSi->setChecked(c.si);
        page->chkDobleParetNo->setChecked(c.no);
        page->cmdAceptar->click();
        EXPECT_EQ(gPetroleos.DobleParet, c.stored);
        auto* again = openPage<frmPetro4>();
        EXPECT_EQ(again->chkDobleParetSi->isChecked(), c.stored == -1);
        EXPECT_EQ(again->chkDobleParetNo->isChecked(), c.stored == 0);
        // Makes the next row's page open as a new one; otherwise its first check would meet the
        // tick stored here.
        gPetroleos.Pagina4 = 0;
    }
}

// On a new certificate pages 3 and 5 show their ticks once accepted and blank
// before; cancelled before ever accepted, the next page stays locked.
TEST_F(PetroPagines, PagesThreeAndFiveTicks)
{
    // Pages open up one after another, so the first two must be accepted before the hub lets page
    // 3 be used.
    acceptAsItOpens(hub, 1);
    acceptAsItOpens(hub, 2);
    gPetroleos.DestD = -1; // not accepted on this certificate: not shown
    onPage<frmPetro3>(hub, 3, [](frmPetro3* page) {
        EXPECT_FALSE(page->chk[3]->isChecked());
        // Ticked and then cancelled: DestA must still be 0 after the later Acceptar, which shows
        // that the tick was dropped with the page.
        page->chk[0]->setChecked(true);
        page->cmdCancelar->click();
    });
    EXPECT_EQ(pageButton(hub, 3) + pageButton(hub, 4), QStringLiteral("F+F-"));
    EXPECT_FALSE(hub->cmdAceptar->isEnabled());
    acceptAsItOpens(hub, 3, [](QWidget* p) { static_cast<frmPetro3*>(p)->chk[4]->setChecked(true); });
    // Acceptar writes the unticked boxes too: DestD, set to -1 above, goes back to 0 because its
    // box was shown blank.
    EXPECT_EQ((QList<qint16>{gPetroleos.DestA, gPetroleos.DestD, gPetroleos.DestE}), (QList<qint16>{0, 0, -1}));
    EXPECT_EQ(pageButton(hub, 3) + pageButton(hub, 4), QStringLiteral("G+F+"));
    // Pages 1 to 3 are enough to enable the hub's own Acceptar; page 4 has only just opened up.
    EXPECT_TRUE(hub->cmdAceptar->isEnabled());
    onPage<frmPetro3>(hub, 3, [](frmPetro3* page) {
        // Now that page 3 has been accepted, it opens with the record's ticks instead of blank.
        EXPECT_TRUE(page->chk[4]->isChecked());
        page->cmdCancelar->click();
    });

    acceptAsItOpens(hub, 4);
    acceptAsItOpens(hub, 5, [](QWidget* p) { static_cast<frmPetro5*>(p)->chkCertiB->setChecked(true); });
    EXPECT_EQ((QList<qint16>{gPetroleos.Proves, gPetroleos.CertiA, gPetroleos.CertiB}), (QList<qint16>{0, 0, -1}));
    EXPECT_EQ(pageButton(hub, 5) + pageButton(hub, 6), QStringLiteral("G+F+"));
}

// At most 100 characters typed, line breaks counting; a stored text shows whole.
TEST_F(PetroPagines, PageSixObservations)
{
    auto* page = openPage<frmPetro6>();
    // 98 letters, the line break and the x make 100, so y and z are refused.
    type(page->txtObs, QString(98, u'o') + QStringLiteral("\nxyz"));
    EXPECT_EQ(page->txtObs->toPlainText(), QString(98, u'o') + QStringLiteral("\nx"));
    page->cmdAceptar->click();
    EXPECT_EQ(gPetroleos.Observs.size(), 100);
    EXPECT_EQ(gPetroleos.Pagina6, -1);

    // Modifying a certificate makes the page load the stored text. The limit is for typing:
    // cutting the 120 characters on loading would lose the last 20 at the next Acceptar.
    gTipoAccion = accio::Modificar;
    gPetroleos.Observs = QString(120, u'v');
    auto* modifica = openPage<frmPetro6>();
    EXPECT_EQ(modifica->txtObs->toPlainText(), QString(120, u'v'));
}

} // namespace
} // namespace vorlu::test
