// The installer-company block of the second pages, without a window, over the
// settings the certificates give it: the identity-number question and its
// answers, what Acceptar writes, the town key and the prefill from the company.
#include "masterdata/gui/picker/BlocEmpresa.h"
#include "masterdata/Registros.h"
#include "tests/support/CertificateFixture.h"

namespace vorlu::test {
namespace {

// The settings hold pointers to these flags, so they live outside the fixture and outlast every
// copy of a configuration. They keep -1 for ticked and 0 for unticked, and have to be reset
// between runs.
qint16 rolA = 0;
qint16 rolB = 0;
qint16 rolC = 0;

// The settings the certificates use: role boxes and the town key, or neither, or
// no installer group with the postcode required and no e-mail taken from the
// company.
struct Configuracio
{
    // Names the configuration in failure messages.
    const char* nom;
    ConfigBlocEmpresa config;
};

// The order matters to the callers: the tests take the first entry for role boxes with a town key,
// and the entry at index 1 for a hidden speciality.
QList<Configuracio> configuracions()
{
    ConfigBlocEmpresa rols;
    rols.rols = {{QStringLiteral("chkA"), QStringLiteral("A"), &rolA},
                 {QStringLiteral("chkB"), QStringLiteral("B"), &rolB},
                 {QStringLiteral("chkC"), QStringLiteral("C"), &rolC}};
    rols.clauPoblacio = true;
    // The ITE-7 page's settings.
    ConfigBlocEmpresa sense;
    sense.especialitatVisible = false;
    sense.clauPoblacio = false;
    sense.etiquetaRegistre = QStringLiteral("Núm. de Registre");
    ConfigBlocEmpresa nomesEmpresa;
    nomesEmpresa.especialitatVisible = false;
    nomesEmpresa.grupInstalador = false;
    nomesEmpresa.codiPostalObligatori = true;
    nomesEmpresa.prefillEmail = false;
    nomesEmpresa.wording = Wording::Spanish;
    return {{"three role boxes, town key", rols},
            {"no role boxes, no town key", sense},
            {"no installer group, postcode required, town key", nomesEmpresa}};
}

class BlocEmpresaTest : public CertificateTest
{
protected:
    void SetUp() override
    {
        CertificateTest::SetUp();
        // The flags are shared by the whole program run, so values written by one test would
        // otherwise reach the next.
        rolA = rolB = rolC = 0;
    }

    // The block as a user leaves it: a name, a number, a town and postcode.
    static DadesBlocEmpresa dades(const ConfigBlocEmpresa& config, const QString& dni)
    {
        DadesBlocEmpresa d;
        d.Nombre = QStringLiteral("Clima Vall SL");
        d.Dni = dni;
        d.Poblacion = QStringLiteral("Vic");
        d.CPostal = QStringLiteral("08500");
        // Ticks the roles except the second, which gives yes, no, yes for three roles and an empty
        // list for none. The list has to be as long as the configured roles.
        for (qsizetype i = 0; i < config.rols.size(); ++i)
            d.Rols.append(i != 1);
        return d;
    }
};

// The three questions without a subject. A number of eight digits and a letter gets the first, one
// that starts with a letter the second, and one of another shape or length the third.
const QString kPreguntaNif = QStringLiteral("El DNI/NIF no és correcte, vol continuar?");
const QString kPreguntaCif = QStringLiteral("El CIF o NIE no és correcte, vol continuar?");
const QString kPreguntaLlargada = QStringLiteral("El DNI/NIF/NIE/CIF no és correcte, vol continuar?");

TEST_F(BlocEmpresaTest, IdentityNumbersAskTheirQuestionAndNoWritesNothing)
{
    // Numbers with their expected question and their cleaned form, which is stored when the number
    // passes or the user says Yes.
    const struct
    {
        const char* typed;
        QString question; // empty: the number passes
        const char* stored;
    } cases[] = {
        {"12.345.678-z", QString(), "12345678Z"},
        {"12345678A", kPreguntaNif, "12345678A"},
        {"", kPreguntaLlargada, ""},
        {"1234567Z", kPreguntaLlargada, "1234567Z"},
        {"x-1234567-l", QString(), "X1234567L"},
        {"B12345670", kPreguntaCif, "B12345670"},
        // A CIF written with dashes; an NIE of Y (control of 11234567: X).
        {"b-1234567-4", QString(), "B12345674"},
        {" y1234567x ", QString(), "Y1234567X"},
    };
    // Four of the eight numbers raise a question and run with both answers, the other four run
    // once: 12 runs per configuration, 36 in all.
    for (const Configuracio& c : configuracions())
        for (const auto& cas : cases)
            for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
                // Without a question there is no answer to give, and a No run would wrongly expect
                // a refusal.
                if (cas.question.isEmpty() && answer == MsgResult::No)
                    continue;
                const QString where = QStringLiteral("%1, \"%2\", %3")
                                          .arg(QString::fromUtf8(c.nom), QString::fromUtf8(cas.typed))
                                          .arg(answer == MsgResult::Yes ? QStringLiteral("Yes") : QStringLiteral("No"));
                gProyecto = {};
                // A marker from before the call. After No it must still be there, which shows that
                // the check comes before the first write.
                gProyecto.NomEmpresa = QStringLiteral("abans");
                rolA = rolB = rolC = 0;
                // Messages and answers of the previous run would spoil the count below.
                dialogs.clear();
                if (!cas.question.isEmpty())
                    dialogs.answer(answer);

                const bool accepted =
                    AcceptarBlocEmpresa(dades(c.config, QString::fromUtf8(cas.typed)), c.config);

                if (cas.question.isEmpty()) {
                    EXPECT_TRUE(dialogs.messages().isEmpty()) << where.toStdString();
                } else {
                    // Stops here if the count is wrong, since the last message is read next.
                    ASSERT_EQ(dialogs.messages().size(), 1) << where.toStdString();
                    const MessageRequest q = dialogs.lastMessage();
                    EXPECT_EQ(q.text, cas.question) << where.toStdString();
                    EXPECT_EQ(q.title, QStringLiteral("Error"));
                    EXPECT_EQ(q.icon, MsgIcon::Critical);
                    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
                }
                if (answer == MsgResult::No) {
                    EXPECT_FALSE(accepted) << where.toStdString();
                    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("abans")) << where.toStdString();
                    // The data tick the first role, so a write in spite of the No would have left
                    // -1 in the configuration with role boxes.
                    EXPECT_EQ(rolA, 0) << where.toStdString();
                } else {
                    EXPECT_TRUE(accepted) << where.toStdString();
                    // The stored number is the cleaned one even when its control character is
                    // wrong and the user chose to go on.
                    EXPECT_EQ(gProyecto.DniEmpresa, QString::fromUtf8(cas.stored)) << where.toStdString();
                    EXPECT_EQ(gProyecto.NomEmpresa, QStringLiteral("Clima Vall SL")) << where.toStdString();
                }
            }
}

TEST_F(BlocEmpresaTest, AcceptarWritesTheFieldsCleanedAndTheBoxesAsFlags)
{
    // A registry number made of digits is trimmed and filled with zeros up to nine: " 77 " becomes
    // 000000077. An empty one stays empty, and one with other characters is stored as typed.
    const struct
    {
        const char* registre;
        const char* stored;
    } registres[] = {{"1234", "000001234"}, {"", ""}, {"12-A", "12-A"}, {" 77 ", "000000077"}};
    for (const Configuracio& c : configuracions())
        for (const auto& r : registres) {
            const QString where = QString::fromUtf8(c.nom) + QStringLiteral(", registry ") +
                                  QString::fromUtf8(r.registre);
            gProyecto = {};
            // A marker that only a configuration with a town key may replace.
            gProyecto.IdPobEmpresa = QStringLiteral("abans");
            // Starts ticked while the data leave it unticked, so the outcome tells whether the
            // installer group was written: 0 if it was, -1 if not.
            gProyecto.CarnetITE = -1;
            rolA = rolB = rolC = 0;
            DadesBlocEmpresa d = dades(c.config, QStringLiteral("B12345674"));
            d.Registro = QString::fromUtf8(r.registre);
            // Blanks, dashes and points go from telephone and fax, whereas address and e-mail keep
            // even their outer blanks.
            d.Telefono = QStringLiteral(" 12-34.56 78 ");
            d.Fax = QStringLiteral("93.111-22 33");
            d.Direccion = QStringLiteral(" Major 5  ");
            d.Email = QStringLiteral(" obres@vall.cat");
            d.Especialitat = QStringLiteral("Calefacció");
            d.CarnetIMCL = true;
            d.EsInstalador = true;
            ASSERT_TRUE(AcceptarBlocEmpresa(d, c.config)) << where.toStdString();
            EXPECT_EQ(gProyecto.NumRegistre, QString::fromUtf8(r.stored)) << where.toStdString();
            EXPECT_EQ(gProyecto.TelfEmpresa, QStringLiteral("12345678")) << where.toStdString();
            EXPECT_EQ(gProyecto.FaxEmpresa, QStringLiteral("931112233")) << where.toStdString();
            EXPECT_EQ(gProyecto.DireccionEmpresa, QStringLiteral(" Major 5  ")) << where.toStdString();
            EXPECT_EQ(gProyecto.EmailEmpresa, QStringLiteral(" obres@vall.cat")) << where.toStdString();
            EXPECT_EQ(gProyecto.Especialitat, QStringLiteral("Calefacció")) << where.toStdString();
            EXPECT_EQ(gProyecto.PoblacionEmpresa, QStringLiteral("Vic"));
            EXPECT_EQ(gProyecto.CPostalEmpresa, QStringLiteral("08500"));
            // Without the installer group its members stay as they were.
            EXPECT_EQ((QList<qint16>{gProyecto.CarnetITE, gProyecto.CarnetIMCA, gProyecto.CarnetIMCL,
                                     gProyecto.EsInstalador}),
                      c.config.grupInstalador ? (QList<qint16>{0, 0, -1, -1}) : (QList<qint16>{-1, 0, 0, 0}))
                << where.toStdString();
            EXPECT_EQ(gProyecto.IdPobEmpresa,
                      c.config.clauPoblacio ? QStringLiteral("VIC-08500") : QStringLiteral("abans"))
                << where.toStdString();
            // Three roles ticked yes, no, yes give -1, 0, -1. Without role boxes the flags must
            // not be touched.
            EXPECT_EQ((QList<qint16>{rolA, rolB, rolC}),
                      c.config.rols.isEmpty() ? (QList<qint16>{0, 0, 0}) : (QList<qint16>{-1, 0, -1}))
                << where.toStdString();
        }
}

// A blank postcode stops Acceptar before the identity number where the settings
// require one; elsewhere it passes.
TEST_F(BlocEmpresaTest, ABlankPostcodeIsRefusedWhereRequired)
{
    // The first two are blank and the other two are not: " 0" shows that one character other than
    // a blank is enough, as the postcode itself is not checked here.
    const char* const postcodes[] = {"", "   ", "08500", " 0"};
    for (const Configuracio& c : configuracions())
        for (const char* cp : postcodes) {
            const QString where = QString::fromUtf8(c.nom) + QStringLiteral(", \"") + QString::fromUtf8(cp) + u'"';
            gProyecto = {};
            gProyecto.NomEmpresa = QStringLiteral("abans");
            dialogs.clear();
            dialogs.answer(MsgResult::Yes); // the identity number's question, if asked
            // A wrong identity number on purpose. Both problems are present at once, so the single
            // message that appears reveals which check runs first.
            DadesBlocEmpresa d = dades(c.config, QStringLiteral("12345678A")); // a wrong NIF
            d.CPostal = QString::fromUtf8(cp);
            // The expected result follows from the settings: the same blank postcode passes where
            // none is required.
            const bool refused = c.config.codiPostalObligatori && QString::fromUtf8(cp).trimmed().isEmpty();

            const bool accepted = AcceptarBlocEmpresa(d, c.config);

            ASSERT_EQ(dialogs.messages().size(), 1) << where.toStdString();
            const MessageRequest m = dialogs.lastMessage();
            EXPECT_EQ(m.text, refused ? QStringLiteral("Falta el CODI POSTAL") : kPreguntaNif) << where.toStdString();
            EXPECT_EQ(m.title, QStringLiteral("Error"));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
            EXPECT_EQ(m.buttons, refused ? MsgButtons::OK : MsgButtons::YesNo) << where.toStdString();
            EXPECT_EQ(accepted, !refused) << where.toStdString();
            EXPECT_EQ(gProyecto.NomEmpresa, refused ? QStringLiteral("abans") : QStringLiteral("Clima Vall SL"))
                << where.toStdString();
            // After a refusal the record still has its initial empty value. Otherwise the postcode
            // is stored as typed, including the three blanks.
            EXPECT_EQ(gProyecto.CPostalEmpresa, refused ? QString() : QString::fromUtf8(cp)) << where.toStdString();
        }
}

// The town key of Vic 08500: the one town row of the postcode gives its key; none
// or several give the town in capitals, a dash and the postcode.
TEST_F(BlocEmpresaTest, TheTownKeyFollowsThePostcodesRows)
{
    const ConfigBlocEmpresa config = configuracions().first().config;
    const struct
    {
        // Number of towns in the table that share postcode 08500.
        int rows;
        const char* key;
    } cases[] = {{0, "VIC-08500"}, {1, "08500VIC"}, {2, "VIC-08500"}};
    for (const auto& c : cases) {
        // Starts each case from an empty table, so the number of rows is exactly the one stated.
        exec(QStringLiteral("DELETE FROM Poblaciones"));
        // The two conditions add up: one row brings Vic, two rows bring Vic and Gurb.
        if (c.rows >= 1)
            addTown(QStringLiteral("08500VIC"), QStringLiteral("Vic"), QStringLiteral("08500"));
        if (c.rows >= 2)
            addTown(QStringLiteral("08500GUR"), QStringLiteral("Gurb"), QStringLiteral("08500"));
        DadesBlocEmpresa d = dades(config, QStringLiteral("B12345674"));
        // Small letters and outer blanks in the town, and a trailing blank in the postcode, show
        // that both are cleaned for the search and for the key. Otherwise the single row would be
        // missed and "VIC-08500" would not come out.
        d.Poblacion = QStringLiteral(" vic ");
        d.CPostal = QStringLiteral("08500 ");
        ASSERT_TRUE(AcceptarBlocEmpresa(d, config));
        EXPECT_EQ(gProyecto.IdPobEmpresa, QString::fromUtf8(c.key)) << c.rows << " rows";
        // The town and postcode themselves are stored as typed.
        EXPECT_EQ(gProyecto.PoblacionEmpresa, QStringLiteral(" vic "));
        EXPECT_EQ(gProyecto.CPostalEmpresa, QStringLiteral("08500 "));
    }
}

TEST_F(BlocEmpresaTest, ANewCertificateStartsFromTheCompany)
{
    // The company as its master record might hold it, with stray blanks in several places, to tell
    // the members that the prefill trims from those it copies as they are.
    DatosEmpresa e;
    e.nombre = QStringLiteral("Clima Vall SL");
    // The dash and the small letter stay in the prefill. Cleaning the number is left to Acceptar.
    e.dni = QStringLiteral("b-12345674");
    e.calle = QStringLiteral("Major ");
    e.numero = QStringLiteral(" 5");
    e.codigopostal = QStringLiteral(" 08500 ");
    e.poblacion = QStringLiteral(" Vic ");
    e.registro = QStringLiteral(" 77");
    e.telefono = QStringLiteral("93 889 00 11 ");
    e.fax = QStringLiteral("93 889 00 12");
    e.email = QStringLiteral("info@vall.cat");
    e.especialidad = QStringLiteral("Clima");
    // A street type that must not turn up in the address below.
    e.via = QStringLiteral("2");

    // The category ticks the card of exactly the same name. "imca" in small letters ticks none.
    const struct
    {
        const char* categoria;
        QList<bool> cards; // ITE, IMCA, IMCL
    } categories[] = {{"IMCA", {false, true, false}},
                      {"imca", {false, false, false}},
                      {"", {false, false, false}},
                      {"ITE", {true, false, false}}};
    for (const Configuracio& c : configuracions())
        for (const auto& cat : categories) {
            e.categoria = QString::fromUtf8(cat.categoria);
            const DadesBlocEmpresa d = PrefillBlocEmpresa(e, c.config);
            const QString where = QString::fromUtf8(c.nom) + QStringLiteral(", ") + e.categoria;
            EXPECT_EQ((QList<bool>{d.CarnetITE, d.CarnetIMCA, d.CarnetIMCL}), cat.cards) << where.toStdString();
            EXPECT_FALSE(d.EsInstalador);
            // One entry for each configured role, each unticked, as Acceptar expects a list that
            // matches the roles.
            EXPECT_EQ(d.Rols, QList<bool>(c.config.rols.size(), false)) << where.toStdString();
            EXPECT_EQ(d.Email, c.config.prefillEmail ? QStringLiteral("info@vall.cat") : QString())
                << where.toStdString();
        }

    const DadesBlocEmpresa d = PrefillBlocEmpresa(e, configuracions().first().config);
    EXPECT_EQ(d.Nombre, QStringLiteral("Clima Vall SL"));
    EXPECT_EQ(d.Dni, QStringLiteral("b-12345674"));
    // Street and number are trimmed and joined with floor and door by single blanks: "Major", "5"
    // and two empty parts give one blank inside and two at the end.
    EXPECT_EQ(d.Direccion, QStringLiteral("Major 5  ")); // no street type; three blanks
    EXPECT_EQ(d.CPostal, QStringLiteral("08500"));
    EXPECT_EQ(d.Poblacion, QStringLiteral("Vic"));
    // These as stored, untrimmed.
    EXPECT_EQ(d.Registro, QStringLiteral(" 77"));
    EXPECT_EQ(d.Telefono, QStringLiteral("93 889 00 11 "));
    EXPECT_EQ(d.Fax, QStringLiteral("93 889 00 12"));
    EXPECT_EQ(d.Email, QStringLiteral("info@vall.cat"));
    EXPECT_EQ(d.Especialitat, QStringLiteral("Clima"));

    // With every part empty, the three joining blanks are what is left.
    EXPECT_EQ(PrefillBlocEmpresa(DatosEmpresa{}, {}).Direccion, QStringLiteral("   "));
    // Hidden, the speciality is prefilled all the same; an empty floor and door
    // leave two blanks after the number.
    const DadesBlocEmpresa amagada = PrefillBlocEmpresa(e, configuracions().at(1).config);
    EXPECT_EQ(amagada.Especialitat, QStringLiteral("Clima"));
    EXPECT_EQ(amagada.Direccion, QStringLiteral("Major 5  "));
}

// A stored postcode of exactly one town shows that town; the master's data never
// reach a certificate being modified.
TEST_F(BlocEmpresaTest, TheRecordsTownGivesWayToItsPostcodesOneTown)
{
    // The town is stored with a trailing blank, which the box must not show.
    addTown(QStringLiteral("08500VIC"), QStringLiteral("Vic "), QStringLiteral("08500"));
    const ConfigBlocEmpresa config = configuracions().first().config;
    DatosEmpresa e;
    // The master's name is set so that the check below can show it stays out when the page is
    // filled from the record.
    e.nombre = QStringLiteral("Mestre SL");
    // The recorded town differs from the table's, so the text in the box tells which of the two
    // was used.
    gProyecto.PoblacionEmpresa = QStringLiteral("Vic (Osona)");
    gProyecto.CPostalEmpresa = QStringLiteral("08500");
    // Flags are read back by their exact value: -1 ticks the box, while 1 in the third role leaves
    // it unticked although it is not zero.
    rolB = -1;
    rolC = 1; // only -1 ticks
    DadesBlocEmpresa d = CarregarBlocEmpresa(CarregaPagina::Omplir, gProyecto, e, config);
    EXPECT_EQ(d.Poblacion, QStringLiteral("Vic"));
    EXPECT_TRUE(d.Nombre.isEmpty());
    EXPECT_EQ(d.Rols, (QList<bool>{false, true, false}));

    // No town row is added for this postcode, so there is nothing to replace the recorded town
    // with.
    gProyecto.CPostalEmpresa = QStringLiteral("08501");
    EXPECT_EQ(CarregarBlocEmpresa(CarregaPagina::Omplir, gProyecto, e, config).Poblacion,
              QStringLiteral("Vic (Osona)"));
    // Here the block comes from the company's master data, and its name appears.
    EXPECT_EQ(CarregarBlocEmpresa(CarregaPagina::PerDefecte, gProyecto, e, config).Nombre,
              QStringLiteral("Mestre SL"));
    // With Res neither source is used, although both the record and the master have something to
    // offer.
    const DadesBlocEmpresa res = CarregarBlocEmpresa(CarregaPagina::Res, gProyecto, e, config);
    EXPECT_TRUE(res.Nombre.isEmpty());
    EXPECT_TRUE(res.Poblacion.isEmpty());
}

} // namespace
} // namespace vorlu::test
