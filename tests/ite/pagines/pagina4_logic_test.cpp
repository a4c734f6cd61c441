/*
 * Checks the logic of page 4, the installing company and the technician, with a test database for
 * the towns and recorded dialogs for the questions. Data enters through CarregarPagina4, which
 * either prefills from company and technician or shows the stored certificate, and the role
 * functions keep its boxes consistent. AcceptarPagina4 checks the postcode, then the company's
 * number, then the technician's, and only after that fills the global records. EscriurePagina4 is
 * also tested alone, on local records and with a town key handed to it.
 */
#include "core/CertificateTypes.h"
#include "ite/store/Registros.h"
#include "ite/wizard/Pagina4.h"
#include "tests/ite/wizard/WizardFixture.h"

namespace vorlu::test {
namespace {

// The towns give three kinds of postcode to look up: 99190 has one town, 99197 has two and 99999
// has none. Only a single match settles the town. The name under 99190 has outer spaces, so a test
// can see that it is trimmed when shown.
class Pagina4Test : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        addTown(QStringLiteral("SANT CUGAT DEL VALLES"), QStringLiteral(" Sant Cugat del Vallès "),
                QStringLiteral("99190"));
        addTown(QStringLiteral("VALLDOREIX"), QStringLiteral("Valldoreix"), QStringLiteral("99197"));
        addTown(QStringLiteral("LAFLORESTA"), QStringLiteral("La Floresta"), QStringLiteral("99197"));
    }

    // Nearly every field has outer spaces or punctuation, so a test can tell which ones the
    // prefill trims and which it copies as they are.
    static DatosEmpresa company()
    {
        DatosEmpresa e;
        e.nombre = QStringLiteral(" Clima Vallès SL");
        e.dni = QStringLiteral("b-1234567-4");
        e.registro = QStringLiteral("000004521");
        e.calle = QStringLiteral(" Major ");
        e.numero = QStringLiteral("12");
        e.codigopostal = QStringLiteral(" 99190 ");
        e.poblacion = QStringLiteral(" Sant Cugat ");
        e.telefono = QStringLiteral(" 93 589.00-11 ");
        e.email = QStringLiteral(" info@clima.cat ");
        e.especialidad = QStringLiteral("Calefacció");
        return e;
    }

    // Only the category varies between tests. The number is punctuated but valid, so it shows
    // whether it is kept as written.
    static DatosTecnico technician(const QString& categoria)
    {
        DatosTecnico t;
        t.NombreCompleto = QStringLiteral("Joan Puig");
        t.dni = QStringLiteral("12 345 678-Z");
        t.categoria = categoria;
        return t;
    }
};

// The prefill trims the address parts, postcode, town, phone and e-mail, but copies the company
// name with its leading space. Punctuation inside the numbers also stays; it is removed only when
// the page is written.
TEST_F(Pagina4Test, PrefillFromTheCompanyAndTheTechnician)
{
    ProyectoITE ite;
    const DadesPagina4 d = PrefillPagina4(company(), technician(QStringLiteral("ITE")), ite);
    EXPECT_EQ(d.Nombre1, QStringLiteral(" Clima Vallès SL"));
    EXPECT_EQ(d.Dni, QStringLiteral("b-1234567-4"));
    EXPECT_FALSE(d.Fisica);
    // Street, number, floor and door are joined with single spaces, so two empty parts at the end
    // leave two trailing spaces.
    EXPECT_EQ(d.Direccion1, QStringLiteral("Major 12  ")); // no floor, no door
    EXPECT_EQ(d.CPostal1, QStringLiteral("99190"));
    EXPECT_EQ(d.Poblacion1, QStringLiteral("Sant Cugat")); // the company's, not the postcode's town
    EXPECT_EQ(d.Telefono1, QStringLiteral("93 589.00-11"));
    EXPECT_EQ(d.Email1, QStringLiteral("info@clima.cat"));
    EXPECT_EQ(d.Registro, QStringLiteral("000004521"));
    EXPECT_EQ(d.Especialitat, QStringLiteral("Calefacció"));
    EXPECT_EQ(d.Nombre2, QStringLiteral("."));
    EXPECT_TRUE(d.Nif2.isEmpty());
    EXPECT_TRUE(d.Direccion2.isEmpty());
    EXPECT_EQ(d.NombreTecnico, QStringLiteral("Joan Puig"));
    EXPECT_EQ(d.NifTecnico, QStringLiteral("12 345 678-Z"));
    EXPECT_TRUE(d.Instalador);
    EXPECT_FALSE(d.Tecnic);
    EXPECT_TRUE(d.Colegio.isEmpty());

    // Through the load of a new certificate whose page was never accepted.
    EXPECT_EQ(
        CarregarPagina4(accio::Crear, DatosProyecto{}, ite, company(), technician(QStringLiteral("ITE"))), d);
}

// The category is trimmed and must then equal one card name exactly, in capitals. " IMCA "
// matches, while "imcl" and the combined "ITE IMCA" tick nothing.
TEST_F(Pagina4Test, PrefilledCardFollowsTheTechniciansCategory)
{
    struct Case
    {
        const char* categoria;
        bool ite, imca, imcl;
    };
    const Case cases[] = {
        {"ITE", true, false, false},   {" IMCA ", false, true, false}, {"IMCL", false, false, true},
        {"imcl", false, false, false}, {"", false, false, false},      {"ITE IMCA", false, false, false},
    };
    for (const Case& k : cases) {
        const DadesPagina4 d = PrefillPagina4(company(), technician(QString::fromUtf8(k.categoria)), {});
        EXPECT_EQ(d.CarnetITE, k.ite) << k.categoria;
        EXPECT_EQ(d.CarnetIMCA, k.imca) << k.categoria;
        EXPECT_EQ(d.CarnetIMCL, k.imcl) << k.categoria;
    }
}

// The stored titled flag outranks the category: this technician has category ITE, yet no card is
// ticked. With the flag at 0 the same input gives the ITE card and hides the college, though the
// record still holds it.
TEST_F(Pagina4Test, TitledTechnicianOpensWithTheCollegeAndNoCards)
{
    ProyectoITE ite;
    ite.EsTitulat = -1;
    ite.ColegiTec = QStringLiteral("COEIC");
    const DadesPagina4 d = PrefillPagina4(company(), technician(QStringLiteral("ITE")), ite);
    EXPECT_TRUE(d.Tecnic);
    EXPECT_FALSE(d.Instalador);
    EXPECT_EQ(d.Colegio, QStringLiteral("COEIC"));
    EXPECT_FALSE(d.CarnetITE || d.CarnetIMCA || d.CarnetIMCL);
    EXPECT_EQ(EtiquetaNifTecnic(d.Tecnic), QStringLiteral("Núm."));

    // Not titled: the stored college is not shown.
    ite.EsTitulat = 0;
    const DadesPagina4 i = PrefillPagina4(company(), technician(QStringLiteral("ITE")), ite);
    EXPECT_TRUE(i.Instalador);
    EXPECT_TRUE(i.Colegio.isEmpty());
    EXPECT_TRUE(i.CarnetITE);
    EXPECT_EQ(EtiquetaNifTecnic(i.Tecnic), QStringLiteral("NIF/NIE"));
}

// Works through the role boxes as one sequence, each step starting from the state the last one
// left. The two roles exclude each other, but both may be off. They are not symmetrical: unticking
// the titled technician empties the college, while unticking the installer leaves the cards as
// they were.
TEST_F(Pagina4Test, RoleBoxesInterlock)
{
    DadesPagina4 d;
    MarcarInstalador(d, true);
    d.CarnetIMCA = true;
    d.Colegio = QStringLiteral("typed before");

    MarcarTecnic(d, true); // the cards go, the college stays
    EXPECT_TRUE(d.Tecnic);
    EXPECT_FALSE(d.Instalador);
    EXPECT_FALSE(d.CarnetITE || d.CarnetIMCA || d.CarnetIMCL);
    EXPECT_EQ(d.Colegio, QStringLiteral("typed before"));

    MarcarTecnic(d, false); // both unticked, the college emptied
    EXPECT_FALSE(d.Tecnic);
    EXPECT_FALSE(d.Instalador);
    EXPECT_TRUE(d.Colegio.isEmpty());

    d.Colegio = QStringLiteral("COEIC");
    MarcarTecnic(d, true);
    MarcarInstalador(d, true); // unticks the titled technician and empties the college
    EXPECT_TRUE(d.Instalador);
    EXPECT_FALSE(d.Tecnic);
    EXPECT_TRUE(d.Colegio.isEmpty());

    // Set by hand so that there is a card to lose; unticking the installer must leave it in place.
    d.CarnetITE = true;
    MarcarInstalador(d, false); // nothing else changes
    EXPECT_FALSE(d.Instalador);
    EXPECT_FALSE(d.Tecnic);
    EXPECT_TRUE(d.CarnetITE);
}

// Once the page was accepted, even a new certificate is shown from its records and the company
// passed in is ignored. The technician's name and number still come from the technician record.
// The town shown is looked up again from the postcode and replaces the stored one only on a single
// match.
TEST_F(Pagina4Test, FillShowsTheCertificateAndThePostcodesOneTown)
{
    DatosProyecto p;
    p.NomEmpresa = QStringLiteral("Clima");
    p.DniEmpresa = QStringLiteral("B12345674");
    p.DireccionEmpresa = QStringLiteral("Major 12");
    p.PoblacionEmpresa = QStringLiteral("Sant Cugat");
    p.CPostalEmpresa = QStringLiteral("99190");
    p.TelfEmpresa = QStringLiteral("935890011");
    p.EmailEmpresa = QStringLiteral("a@b.cat");
    p.NumRegistre = QStringLiteral("000004521");
    p.Especialitat = QStringLiteral("Fred");
    p.CarnetIMCA = -1;
    ProyectoITE ite;
    ite.EmprePersonaFisica = true;
    ite.NomEmpresa2 = QStringLiteral("Subministres SA");
    ite.NifEmpresa2 = QStringLiteral("A58818501");
    ite.DireccionEmpresa2 = QStringLiteral("Gran Via 1");
    ite.Pagina4 = -1;
    // With no category, the IMCA tick expected below can come only from the certificate.
    DatosTecnico t = technician(QString());

    DadesPagina4 d = CarregarPagina4(accio::Crear, p, ite, company(), t);
    EXPECT_EQ(d.Nombre1, QStringLiteral("Clima"));
    EXPECT_EQ(d.Poblacion1, QStringLiteral("Sant Cugat del Vallès")); // the one town of 99190, trimmed
    EXPECT_TRUE(d.Fisica);
    EXPECT_EQ(d.Nombre2, QStringLiteral("Subministres SA"));
    EXPECT_EQ(d.Nif2, QStringLiteral("A58818501"));
    EXPECT_EQ(d.Direccion2, QStringLiteral("Gran Via 1"));
    EXPECT_EQ(d.Especialitat, QStringLiteral("Fred"));
    EXPECT_TRUE(d.CarnetIMCA);
    EXPECT_FALSE(d.CarnetITE);
    EXPECT_EQ(d.NifTecnico, QStringLiteral("12 345 678-Z"));

    // Several towns, none, or the postcode not as stored: the stored town stays.
    for (const char* cp : {"99197", "99999", " 99190", ""}) {
        p.CPostalEmpresa = QString::fromUtf8(cp);
        // Modifying shows the stored certificate even when the page flag is 0, where creating
        // would prefill from the company.
        ite.Pagina4 = 0;
        d = CarregarPagina4(accio::Modificar, p, ite, company(), t);
        // The lookup on loading takes the postcode as stored, so " 99190" finds no town although
        // "99190" does. Accepting trims it first.
        EXPECT_EQ(d.Poblacion1, QStringLiteral("Sant Cugat")) << cp;
        EXPECT_EQ(d.CPostal1, QString::fromUtf8(cp));
    }

    // Under any other operation the page stays as designed.
    EXPECT_EQ(CarregarPagina4(accio::Visualitzar, p, ite, company(), t), DadesPagina4{});
}

// Spaces alone count as a blank postcode. The number "bad" would raise a question of its own, so
// the single message proves that the postcode is checked first and ends the check.
TEST_F(Pagina4Test, BlankPostcodeStopsBeforeAnyQuestion)
{
    DadesPagina4 d;
    d.CPostal1 = QStringLiteral("   ");
    d.Dni = QStringLiteral("bad");
    EXPECT_FALSE(ComprovarPagina4(d));
    ASSERT_EQ(dialogs.messages().size(), 1);
    const MessageRequest m = dialogs.lastMessage();
    EXPECT_EQ(m.text, QStringLiteral("Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.buttons, MsgButtons::OK);
}

// Each field has its own rule. The company numbers lose spaces, dots and hyphens and turn to
// capitals; the phone loses the same characters but keeps its case, as in 935890011Ext. The e-mail
// is trimmed, while names, address, postcode and the technician's number are written as typed.
TEST_F(Pagina4Test, WrittenValues)
{
    DadesPagina4 d;
    d.Nombre1 = QStringLiteral(" Clima ");
    d.Dni = QStringLiteral(" 12.345.678-z ");
    d.Direccion1 = QStringLiteral("Major 12  ");
    d.CPostal1 = QStringLiteral("99190 ");
    d.Poblacion1 = QStringLiteral("Sant Cugat");
    d.Telefono1 = QStringLiteral(" 93 589.00-11 Ext ");
    d.Email1 = QStringLiteral(" info@clima.cat ");
    d.Registro = QStringLiteral(" 4521 ");
    d.Especialitat = QStringLiteral("Fred");
    d.Nombre2 = QStringLiteral(".");
    d.Nif2 = QStringLiteral("a-5881.8501");
    d.Fisica = true;
    d.Tecnic = true;
    d.Colegio = QStringLiteral("COEIC");
    d.NombreTecnico = QStringLiteral("Anna Vila");
    d.NifTecnico = QStringLiteral(" 1234 ");

    DatosProyecto p;
    // Starts ticked, so the 0 expected below has to be written by the page, whose card boxes are
    // all off.
    p.CarnetITE = -1;
    ProyectoITE ite;
    DatosTecnico t = technician(QStringLiteral("ITE"));
    EscriurePagina4(d, QStringLiteral("SANT CUGAT-99190"), p, ite, t);
    EXPECT_EQ(p.NomEmpresa, QStringLiteral(" Clima "));
    EXPECT_EQ(p.DniEmpresa, QStringLiteral("12345678Z"));
    EXPECT_EQ(p.DireccionEmpresa, QStringLiteral("Major 12  "));
    EXPECT_EQ(p.CPostalEmpresa, QStringLiteral("99190 "));
    EXPECT_EQ(p.PoblacionEmpresa, QStringLiteral("Sant Cugat"));
    EXPECT_EQ(p.IdPobEmpresa, QStringLiteral("SANT CUGAT-99190"));
    EXPECT_EQ(p.TelfEmpresa, QStringLiteral("935890011Ext"));
    EXPECT_EQ(p.EmailEmpresa, QStringLiteral("info@clima.cat"));
    EXPECT_EQ(p.NumRegistre, QStringLiteral("000004521"));
    EXPECT_EQ(p.Especialitat, QStringLiteral("Fred"));
    EXPECT_EQ(p.CarnetITE, 0);
    EXPECT_EQ(p.CarnetIMCA, 0);
    EXPECT_EQ(p.CarnetIMCL, 0);
    EXPECT_TRUE(ite.EmprePersonaFisica);
    EXPECT_EQ(ite.NomEmpresa2, QStringLiteral("."));
    EXPECT_EQ(ite.NifEmpresa2, QStringLiteral("A58818501"));
    EXPECT_TRUE(ite.DireccionEmpresa2.isEmpty());
    EXPECT_EQ(ite.ColegiTec, QStringLiteral("COEIC"));
    EXPECT_EQ(ite.EsTitulat, -1);
    EXPECT_EQ(t.NombreCompleto, QStringLiteral("Anna Vila"));
    EXPECT_EQ(t.dni, QStringLiteral(" 1234 "));    // as typed
    EXPECT_EQ(t.categoria, QStringLiteral("ITE")); // not the page's
    EXPECT_EQ(ite.Pagina4, 0);                     // the hub's

    // Registry numbers: whole numbers padded to nine digits, anything else as trimmed.
    const std::pair<const char*, const char*> registres[] = {
        {"4521", "000004521"}, {"123456789", "123456789"}, {"", ""}, {"  ", ""},
        {"B-45", "B-45"},      {"12,5", "12,5"},
    };
    for (const auto& [typed, stored] : registres) {
        // The same records are reused, so each call must replace the previous number. An empty
        // entry stays empty instead of becoming nine zeros.
        d.Registro = QString::fromUtf8(typed);
        EscriurePagina4(d, QString(), p, ite, t);
        EXPECT_EQ(p.NumRegistre, QString::fromUtf8(stored)) << typed;
    }
}

// The identity numbers of Acceptar: what is typed, what is stored, the question
// asked (none for a number that passes), answered Yes and No.
TEST_F(Pagina4Test, IdentityNumbersAnsweredYesAndNo)
{
    const QString dniNif = QStringLiteral("El DNI/NIF no és correcte, vol continuar?");
    const QString cifNie = QStringLiteral("El CIF o NIE no és correcte, vol continuar?");
    const QString length = QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?");
    struct Case
    {
        bool company; // else the technician's box
        QString typed;
        QString stored;
        QString question;
    };
    // The check letter of 12345678 is Z because 12345678 modulo 23 is 14, so A is refused. The
    // control digit of B1234567 is 4: 2+4+6 is 12, the doubled digits add 2+6+1+5, and 26 needs 4
    // to reach 30. In these cases a cleaned length other than nine brings the general question;
    // otherwise a leading digit brings the DNI one and a leading letter the CIF or NIE one.
    const Case cases[] = {
        {true, QStringLiteral("12.345.678-z"), QStringLiteral("12345678Z"), QString()},
        {true, QStringLiteral("B-1234567-4"), QStringLiteral("B12345674"), QString()},
        {true, QStringLiteral("x1234567l"), QStringLiteral("X1234567L"), QString()},
        {true, QStringLiteral("B12345678"), QStringLiteral("B12345678"), cifNie},
        {true, QStringLiteral("12345678A"), QStringLiteral("12345678A"), dniNif},
        {true, QString(), QString(), length},
        {true, QStringLiteral("B 1234567 4 5"), QStringLiteral("B123456745"), length},
        {false, QStringLiteral("12 345 678-Z"), QStringLiteral("12 345 678-Z"), QString()},
        {false, QStringLiteral("1234"), QStringLiteral("1234"), length},
        {false, QStringLiteral("12345678-a"), QStringLiteral("12345678-a"), dniNif},
    };
    for (const Case& k : cases) {
        for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
            // A number that passes asks nothing, so it runs once, under Yes, which is also the
            // answer for which writing is expected.
            if (k.question.isEmpty() && answer == MsgResult::No)
                continue;
            // Emptied before each run, so neither a value from an earlier case nor a message
            // already shown can satisfy the checks.
            gProyecto = {};
            gTecnico = {};
            gITE = {};
            dialogs.clear();
            DadesPagina4 d;
            d.CPostal1 = QStringLiteral("99190");
            d.Nombre1 = QStringLiteral("Clima");
            // The box not under test gets a valid number, so a single question can only concern
            // the other one.
            d.Dni = k.company ? k.typed : QStringLiteral("B12345674");
            d.NifTecnico = k.company ? QStringLiteral("12345678Z") : k.typed;
            if (!k.question.isEmpty())
                dialogs.answer(answer);

            const bool written = AcceptarPagina4(d);
            const QString what =
                k.typed + (answer == MsgResult::Yes ? QStringLiteral(" Yes") : QStringLiteral(" No"));
            if (k.question.isEmpty()) {
                EXPECT_TRUE(dialogs.messages().isEmpty()) << what.toStdString();
            } else {
                ASSERT_EQ(dialogs.messages().size(), 1) << what.toStdString();
                const MessageRequest m = dialogs.lastMessage();
                EXPECT_EQ(m.text, k.question) << what.toStdString();
                EXPECT_EQ(m.icon, MsgIcon::Critical);
                EXPECT_EQ(m.title, QStringLiteral("Error"));
                EXPECT_EQ(m.buttons, MsgButtons::YesNo);
                EXPECT_EQ(m.defaultButton, 1); // Yes
            }
            EXPECT_EQ(written, answer == MsgResult::Yes) << what.toStdString();
            // A No must leave the records untouched, including the company name, which was not in
            // doubt.
            if (answer == MsgResult::No) {
                EXPECT_TRUE(gProyecto.NomEmpresa.isEmpty()) << what.toStdString();
                EXPECT_TRUE(gTecnico.dni.isEmpty()) << what.toStdString();
                continue;
            }
            // The company's number is stored cleaned and the technician's as typed, although both
            // are checked in cleaned form: 12 345 678-Z passes and keeps its spaces.
            EXPECT_EQ(k.company ? gProyecto.DniEmpresa : gTecnico.dni, k.stored) << what.toStdString();
            EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Clima"));
            EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("SANT CUGAT DEL VALLES"));
        }
    }
}

// A company number refused with No asks nothing about the technician's.
TEST_F(Pagina4Test, NoToTheCompanyNumberStopsBeforeTheTechnicians)
{
    // Both numbers are wrong but only one answer is queued; a single message shows that the second
    // check was never reached.
    DadesPagina4 d;
    d.CPostal1 = QStringLiteral("99190");
    d.Dni = QStringLiteral("bad");
    d.NifTecnico = QStringLiteral("also bad");
    dialogs.answer(MsgResult::No);
    EXPECT_FALSE(AcceptarPagina4(d));
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// With one town for the postcode, its key is used and the typed town is ignored. With several or
// none, the key is built from the typed town, trimmed and in capitals, a hyphen and the postcode:
// " Sant Cugat " with 99197 gives SANT CUGAT-99197.
TEST_F(Pagina4Test, TownKeyOfTheAcceptedPage)
{
    struct Case
    {
        const char* postcode;
        const char* town;
        const char* key;
    };
    const Case cases[] = {
        {"99190", "whatever", "SANT CUGAT DEL VALLES"}, // one town
        {" 99190 ", "x", "SANT CUGAT DEL VALLES"},      // the postcode trimmed
        {"99197", " Sant Cugat ", "SANT CUGAT-99197"},  // several towns
        {"99999", "Sant Cugat", "SANT CUGAT-99999"},    // none
    };
    for (const Case& k : cases) {
        DadesPagina4 d;
        d.CPostal1 = QString::fromUtf8(k.postcode);
        d.Poblacion1 = QString::fromUtf8(k.town);
        d.Dni = QStringLiteral("B12345674");
        d.NifTecnico = QStringLiteral("12345678Z");
        ASSERT_TRUE(AcceptarPagina4(d));
        EXPECT_EQ(gProyecto.IdPobEmpresa, QString::fromUtf8(k.key)) << k.postcode;
    }
    // An empty town key for the one town falls back too.
    exec(QStringLiteral("UPDATE Poblaciones SET Poblacion = ' ' WHERE IdCodigoPostal = '99190'"));
    // The one town of 99190 now has a key of a single space, which counts as empty, so the key is
    // built from the typed town as if no town had matched.
    DadesPagina4 d;
    d.CPostal1 = QStringLiteral("99190");
    d.Poblacion1 = QStringLiteral("Sant Cugat");
    d.Dni = QStringLiteral("B12345674");
    d.NifTecnico = QStringLiteral("12345678Z");
    ASSERT_TRUE(AcceptarPagina4(d));
    EXPECT_EQ(gProyecto.IdPobEmpresa, QStringLiteral("SANT CUGAT-99190"));
}

} // namespace
} // namespace vorlu::test
