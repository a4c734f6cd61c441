// The load calculation on the shipped reference data: every location has what
// the calculation reads; what the data lacks is named in one message.
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbNumber.h"
#include "tests/calc/thermal/GeneradorsFixture.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {
namespace {

using namespace calc::camp;

// The shipped reference rows, untouched.
class DadesCompletes : public ::testing::Test
{
protected:
    // Also called from inside a test to start a case afresh, hence the resets: model, queries and
    // connection go first, so the old database is closed before its temporary directory is deleted
    // with the old m_dir.
    void SetUp() override
    {
        m_model.reset();
        m_consultes.reset();
        m_db.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        ASSERT_TRUE(copyUpgradedDatabase(m_dir->filePath(QStringLiteral("vorlu.mdb"))));
        m_db = std::make_unique<TempDatabase>(m_dir->path());
        m_consultes = std::make_unique<calc::ConsultesGeneradorsSql>(m_db->connection());
        m_model = std::make_unique<calc::ModelGeneradors>(*m_consultes);
        ErrorScope scope;
        ASSERT_TRUE(m_model->carregaLlistes());
    }
    calc::ModelGeneradors& m() { return *m_model; }
    db::Connection& cn() { return m_db->connection(); }
    // Picks by the item's text, so a list that does not offer it fails the test. The ASSERT leaves
    // this helper alone; the calling test goes on.
    void tria(int id, const QString& item)
    {
        const int k = int(m().items(id).indexOf(item));
        ASSERT_GE(k, 0) << m().camp(id).nom.toStdString() << " has no " << item.toStdString();
        m().triaItem(id, k);
    }

    // A 60 m2 office for six: south window and wall, a roof in the sun, a floor
    // on the ground, lights and six office workers.
    void oficina()
    {
        // Month, interior conditions and location are left to the caller, which may choose them
        // before or after this.
        tria(cboHSolar, QStringLiteral("15"));
        tria(cboIDA, QStringLiteral("IDA 2"));
        // Comes before the six workers below: persons above this total are refused with a box, and
        // six against six is just accepted.
        m().setText(txtPersones, QStringLiteral("6"));
        m().setText(txtSuperficie, QStringLiteral("60"));
        // The ids of a control array follow each other, so + 1 is its element 1. Window, window
        // surface and wall share that element, and the tests read the results at the same offset,
        // as in txtRTDTEPa + 1.
        tria(cboRSTVidre + 1, QStringLiteral("Vidre doble ordinari"));
        m().setText(txtRSSupF + 1, QStringLiteral("6"));
        tria(cboRTDEPa + 1, QStringLiteral("300"));
        m().setText(txtRTSupPa + 1, QStringLiteral("20"));
        tria(cboRTDES, QStringLiteral("200"));
        m().setText(txtRTSupS, QStringLiteral("60"));
        tria(cboTTerra, QStringLiteral("Terra sobre terra"));
        // The ground floor takes its surface from element 4 of the array, so its results are at 4
        // as well, such as txtTRU_4.
        m().setText(txtTRSup + 4, QStringLiteral("60"));
        tria(cboCIPer, QStringLiteral("Oficinista amb activitat moderada"));
        m().setText(txtCIPersones, QStringLiteral("6"));
        m().setText(txtCILlums, QStringLiteral("600"));
    }

    // SetUp does not clear it, so boxes pile up over the cases of a table and one from an early
    // case also fails the checks of later ones.
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<calc::ConsultesGeneradorsSql> m_consultes;
    std::unique_ptr<calc::ModelGeneradors> m_model;
};

// One model goes through 78 locations in two months, 156 combinations, so each choice also has to
// replace what the location before it left in the fields.
TEST_F(DadesCompletes, EveryLocationGivesAPositiveLoadInJulyAndJanuary)
{
    oficina();
    const QStringList ubicacions = m().items(cboUbicacio);
    // Pins the number of shipped locations and has to follow the reference data. An empty list
    // would otherwise skip the loop and pass.
    ASSERT_EQ(ubicacions.size(), 78);
    for (const char* mes : {"Juliol", "Gener"}) {
        tria(cboMes, QString::fromUtf8(mes));
        // The month's season refills the interior list: summer 24, winter 22.
        tria(cboTInterior, QString::fromUtf8(QLatin1String(mes) == QLatin1String("Juliol") ? "24" : "22"));
        tria(cboHRInt, QStringLiteral("50"));
        for (const QString& ubicacio : ubicacions) {
            SCOPED_TRACE(ubicacio.toStdString() + " " + mes);
            tria(cboUbicacio, ubicacio);
            // An empty string is the answer when nothing is missing.
            EXPECT_EQ(m().dadesQueFalten(), QString());
            EXPECT_NE(m().text(txtHRExt), QStringLiteral("0"));
            EXPECT_FALSE(m().mZonaClimatica.isEmpty());
            EXPECT_GT(m().mETDiaria, 0);
            const std::optional<double> total = vb::parseNumber(m().text(txtTotGeneradors));
            // An ASSERT, because the next line dereferences the optional, which must hold a value.
            ASSERT_TRUE(total.has_value()) << m().text(txtTotGeneradors).toStdString();
            EXPECT_GT(*total, 0);
            // Every wall and roof DTE and U of the page came from the tables.
            EXPECT_NE(m().text(txtRTDTEPa + 1), QStringLiteral("0,00"));
            EXPECT_NE(m().text(txtRTUPa + 1), QStringLiteral("0,00"));
            EXPECT_NE(m().text(txtCICalor), QStringLiteral("0"));
        }
    }
    // Checked once after both loops, so it covers the boxes of all the combinations.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// What the message names, one case at a time, on rows removed or emptied.
TEST_F(DadesCompletes, TheMessageNamesWhatIsMissing)
{
    // canvis are run before anything is chosen, ubicacio is typed as text, and an empty activitat
    // means that no activity is chosen. An empty missatge expects no gap to be reported.
    struct Cas
    {
        const char* nom;
        QStringList canvis;
        const char* ubicacio;
        const char* activitat;
        QString missatge;
    };
    // The Ids in the statements are those of the shipped rows: 65 has to be Setubal, 62 Lisboa and
    // 5 the walking person, or the case would damage one row and ask about another.
    const QList<Cas> casos{
        {"complete", {}, "Barcelona", "Persona que passeja", QString()},
        {"no location yet", {}, "", "", QString()},
        {"unknown name", {}, "Barna", "", QStringLiteral("No hi ha cap ubicació «Barna» a la base de dades.")},
        {"no climate row",
         {"DELETE FROM Temperaturas WHERE IdUbicacion = 65"},
         "Setubal",
         "",
         QStringLiteral("No hi ha dades climàtiques de la ubicació «Setubal».")},
        {"climate values Null",
         {"UPDATE Temperaturas SET ExtVerano = Null, HRExtVerano = Null WHERE IdUbicacion = 62"},
         "Lisboa",
         "",
         QStringLiteral("Falten dades climàtiques de la ubicació «Lisboa»: la temperatura exterior d'estiu, la "
                        "humitat relativa exterior d'estiu.")},
        {"no heat of the activity",
         {"DELETE FROM CalorEmitido WHERE Actividad = 5"},
         "Barcelona",
         "Persona que passeja",
         QStringLiteral("No hi ha dades de calor emesa per l'activitat «Persona que passeja» a 24 ºC.")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // The rows removed by one case must not reach the next. SetUp has already run once before
        // the test body, so the first case simply replaces an unused database.
        SetUp();
        ASSERT_TRUE(cn().BeginTrans());
        for (const QString& sql : c.canvis)
            ASSERT_TRUE(cn().execute(sql)) << sql.toStdString();
        cn().CommitTrans();
        tria(cboMes, QStringLiteral("Juliol"));
        tria(cboTInterior, QStringLiteral("24"));
        // Typed and not chosen with tria, which would fail on "Barna" because the list does not
        // have it.
        m().setText(cboUbicacio, QString::fromUtf8(c.ubicacio));
        // No persons are typed in this row, yet the activity's missing heat is still expected in
        // the message.
        if (*c.activitat)
            tria(cboCIPer + 2, QString::fromUtf8(c.activitat));
        EXPECT_EQ(m().dadesQueFalten(), c.missatge);
        // The message is the only word on it: no lookup's box besides.
        m().Recalcular_Valors();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    }
}

// A climate row removed or a value Null: the model gives no number for what
// stands on it (the fields hold nothing, the lookups' functions give nothing),
// and keeps every number that does not.
TEST_F(DadesCompletes, MissingClimateGivesNoNumberFromTheModel)
{
    // The shipped rows give numbers for every field the cases below leave empty.
    tria(cboMes, QStringLiteral("Juliol"));
    tria(cboTInterior, QStringLiteral("24"));
    tria(cboHRInt, QStringLiteral("50"));
    oficina();
    // Fills the first element of the transmission arrays, so that txtTRGu_0, txtTRU_0 and
    // txtTRKcal_0 have numbers to lose.
    tria(cboTVidre, QStringLiteral("Vidres simples (sombra)"));
    m().setText(txtTRSup, QStringLiteral("4"));
    struct Cas
    {
        const char* nom;
        const char* canvi;
        const char* ubicacio;
        QStringList buits;  // no number
        QStringList plens;  // a number still
    };
    // Solar gain through glass, persons and lights do not depend on the location's climate row, so
    // they keep their numbers in both cases.
    const QStringList sempre{"txtRSKcalF_1", "txtTotRS", "txtCIKcal_0", "txtCIKcalLlums", "txtCLKcal_0"};
    // Losing the whole row empties what depends on the temperature, up to the totals. Losing just
    // the humidity spares the temperature side, so txtTotCI stays. One missing part empties a sum:
    // txtTotCL goes although txtCLKcal_0 still has a number, and txtTotGeneradors goes with it.
    const QList<Cas> casos{
        {"Lleida without its row",
         "DELETE FROM Temperaturas WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Lleida')",
         "Lleida",
         {"cboTExterior", "txtHRExt", "txtGRKExt", "txtBSDif", "txtHRDif", "txtGRKDif", "txtRTDTEPa_1", "txtRTUPa_1",
          "txtRTKcalPa_1", "txtRTDTES", "txtRTUS", "txtRTKcalS", "txtTotRT", "txtTRGu_0", "txtTRU_0", "txtTRKcal_0",
          "txtTRU_4", "txtTotT", "txtCIKcalAI", "txtCIKcalAV", "txtTotCI", "txtFSCI", "txtTotCIE", "txtCLKcalAI",
          "txtCLKcalAV", "txtTotCL", "txtFSCL", "txtTotCLE", "txtTotGeneradors", "txtTotGeneradorsKw"},
         sempre + QStringList{"txtGRKInt", "txtCIAI"}},
        {"Osca with a Null humidity",
         "UPDATE Temperaturas SET HRExtVerano = Null WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE "
         "Ubicacion = 'Osca')",
         "Osca",
         {"txtHRExt", "txtGRKExt", "txtHRDif", "txtGRKDif", "txtCLKcalAI", "txtCLKcalAV", "txtTotCL", "txtFSCL",
          "txtTotCLE", "txtTotGeneradors", "txtTotGeneradorsKw"},
         sempre + QStringList{"cboTExterior", "txtBSDif", "txtRTDTEPa_1", "txtRTUPa_1", "txtTotRT", "txtTRGu_0",
                              "txtTotT", "txtCIKcalAI", "txtTotCI", "txtTotCIE"}},
    };
    // Splits at the last underscore: "txtTRU_4" is element 4 of txtTRU, while "txtTotT" has none
    // and is looked up by its name alone.
    const auto id = [this](const QString& nom) {
        const int k = nom.lastIndexOf(QLatin1Char('_'));
        const int i = k < 0 ? m().id(nom) : m().id(nom.left(k), nom.mid(k + 1).toInt());
        EXPECT_GE(i, 0) << nom.toStdString();
        return i;
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // Each case starts from a location with complete data. The fields it will empty are first
        // shown to have numbers, so their loss can come from nothing but the change.
        tria(cboUbicacio, QStringLiteral("Barcelona"));
        for (const QString& nom : c.buits)
            ASSERT_TRUE(m().resultat(id(nom)).has_value()) << nom.toStdString();
        // The database is not renewed between cases: Lleida stays without its row, and the calls
        // after the loop depend on that.
        ASSERT_TRUE(cn().execute(QString::fromUtf8(c.canvi)));
        tria(cboUbicacio, QString::fromUtf8(c.ubicacio));
        EXPECT_FALSE(m().dadesQueFalten().isEmpty());
        for (const QString& nom : c.buits) {
            // Both are checked, since a field without a result must show nothing, not a 0 that
            // could be taken for a calculated value.
            EXPECT_EQ(m().resultat(id(nom)), std::nullopt) << nom.toStdString();
            EXPECT_EQ(m().text(id(nom)), QString()) << nom.toStdString();
        }
        for (const QString& nom : c.plens)
            EXPECT_TRUE(m().resultat(id(nom)).has_value()) << nom.toStdString();
    }
    // The lookups' functions themselves give nothing for Lleida's walls, roof and U.
    tria(cboUbicacio, QStringLiteral("Lleida"));
    // Called directly, these must return an empty optional too, so a caller can tell a missing
    // value from a calculated 0.
    EXPECT_EQ(m().Calcul_DTE_Paret(1), std::nullopt);
    EXPECT_EQ(m().Calcul_DTE_Sostre(), std::nullopt);
    EXPECT_EQ(m().Calcul_Transmitancia(1), std::nullopt);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTitles().join(" | ").toStdString();

    // Back to a location with its data: every number again.
    tria(cboUbicacio, QStringLiteral("Barcelona"));
    EXPECT_EQ(m().dadesQueFalten(), QString());
    // value_or(0) turns a missing total into 0, which then fails the comparison.
    EXPECT_GT(m().resultat(txtTotGeneradors).value_or(0), 0);
    EXPECT_TRUE(m().Calcul_DTE_Paret(1).has_value());
}

} // namespace
} // namespace vorlu::test
