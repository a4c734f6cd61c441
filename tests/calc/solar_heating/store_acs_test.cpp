// The solar hot-water calculation's record and its row of ACSSolar.

#include "calc/solar_heating/CalculoACSSolar.h"
#include "platform/db/Recordset.h"
#include "tests/calc/solar_heating/SolarFixture.h"

namespace vorlu::test {
namespace {

// 26 values, each distinct from every other and from a reset record.
CalculoACSSolar distints()
{
    // A saver or loader that swapped two columns would be caught because no value repeats, and the
    // decimals would show a column that kept only whole numbers.
    CalculoACSSolar c;
    c.Ubicacion = QStringLiteral("Girona");
    c.Mes = QStringLiteral("Març");
    c.Orientacion = 30;
    c.Inclinacion = 45;
    c.Marca = QStringLiteral("Marca X");
    c.Modelo = QStringLiteral("Model Y");
    c.Radiacion = 4.25;
    c.RadiacionMensual = 131.75;
    c.Ganancia = 0.78;
    c.Unidades = 12;
    c.Consumo = 28;
    c.Temperatura = 55;
    c.Captadores = 3;
    c.Superficie = 2.1;
    c.Eficiencia = 4.53;
    c.TAmbiente = 11.5;
    c.VolumAcum = 250;
    c.Demanda = 454.19;
    c.EAbsorbida = 264.63;
    c.EPerdida = 1109.5;
    c.D1 = 0.58264;
    c.D2 = 2.44284;
    c.K1 = 1.10668;
    c.K2 = 0.86978;
    c.Fraccion = 0.3726;
    c.Produccion = 169.22;
    return c;
}

// Compares member by member with EXPECT, so one run reports every difference. A new numeric member
// has to go into both arrays at the same position and raise the loop's bound, or it is left
// unchecked.
void igual(const CalculoACSSolar& a, const CalculoACSSolar& b)
{
    EXPECT_EQ(a.Ubicacion, b.Ubicacion);
    EXPECT_EQ(a.Mes, b.Mes);
    EXPECT_EQ(a.Orientacion, b.Orientacion);
    EXPECT_EQ(a.Inclinacion, b.Inclinacion);
    EXPECT_EQ(a.Marca, b.Marca);
    EXPECT_EQ(a.Modelo, b.Modelo);
    const double da[] = {a.Radiacion, a.RadiacionMensual, a.Ganancia, a.Unidades, a.Consumo, a.Temperatura,
                         a.Captadores, a.Superficie, a.Eficiencia, a.TAmbiente, a.VolumAcum, a.Demanda,
                         a.EAbsorbida, a.EPerdida, a.D1, a.D2, a.K1, a.K2, a.Fraccion, a.Produccion};
    const double db[] = {b.Radiacion, b.RadiacionMensual, b.Ganancia, b.Unidades, b.Consumo, b.Temperatura,
                         b.Captadores, b.Superficie, b.Eficiencia, b.TAmbiente, b.VolumAcum, b.Demanda,
                         b.EAbsorbida, b.EPerdida, b.D1, b.D2, b.K1, b.K2, b.Fraccion, b.Produccion};
    // On a failure the index is the position in the arrays above: 0 is Radiacion, 10 is VolumAcum.
    for (int i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(da[i], db[i]) << "double member " << i;
}

class StoreACS : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        // The record and its flag are globals that outlive a test, so both are reset here;
        // otherwise the result would depend on which test ran before.
        gACSSolar = {};
        gCalculACSSolar = 0;
    }
    // The condition is appended directly after the table name, so it has to begin with a space.
    qint64 files(const QString& where = {})
    {
        db::Recordset rs = cn().openRecordset(QStringLiteral("SELECT * FROM ACSSolar") + where);
        return rs.RecordCount();
    }
};

TEST_F(StoreACS, TheTableHasTheTwentySixColumnsInOrder)
{
    const QStringList esperades{"Ubicacion",  "Mes",       "Orientacion", "Inclinacion", "Marca",  "Modelo",
                                "Radiacion",  "RadiacionMensual", "Ganancia", "Unidades", "Consumo",
                                "Temperatura", "Captadores", "Superficie", "Eficiencia", "TAmbiente",
                                "VolumAcum",  "Demanda",   "EAbsorbida",  "EPerdida",    "D1",     "D2",
                                "K1",         "K2",        "Fraccion",    "Produccion"};
    QStringList noms;
    for (const auto& c : taulaACSSolar().columns())
        noms.append(c.name);
    // The two key columns are not among these; the table description gives them apart, through
    // keys().
    EXPECT_EQ(noms, esperades);
    EXPECT_EQ(taulaACSSolar().keys(), (QStringList{"IdProyecto", "TipoP"}));
}

TEST_F(StoreACS, SaveResetLoadGivesBackEveryValue)
{
    gACSSolar = distints();
    EXPECT_TRUE(GrabarACSSolar(cn(), 7, 2));
    // The reset between save and load makes sure that the values compared at the end come from the
    // row and not from what the record still held.
    IniciarCalculoACS();
    EXPECT_EQ(gCalculACSSolar, 0);
    igual(gACSSolar, CalculoACSSolar{});
    CargarACSSolar(cn(), 7, 2);
    // Loading a row sets the flag to -1, which the reset had put back to 0.
    EXPECT_EQ(gCalculACSSolar, -1);
    igual(gACSSolar, distints());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreACS, KindsTwoAndMinusTwoAreApart)
{
    // The kind is part of the key, so one project can hold a row for 2 and another for -2. Both
    // pass through the same global record, which each load overwrites.
    gACSSolar = distints();
    ASSERT_TRUE(GrabarACSSolar(cn(), 7, 2));
    gACSSolar.Ubicacion = QStringLiteral("Lleida");
    gACSSolar.Fraccion = 0.5;
    ASSERT_TRUE(GrabarACSSolar(cn(), 7, -2));
    EXPECT_EQ(files(), 2);

    CargarACSSolar(cn(), 7, 2);
    EXPECT_EQ(gACSSolar.Ubicacion, QStringLiteral("Girona"));
    EXPECT_DOUBLE_EQ(gACSSolar.Fraccion, 0.3726);
    CargarACSSolar(cn(), 7, -2);
    EXPECT_EQ(gACSSolar.Ubicacion, QStringLiteral("Lleida"));
    EXPECT_DOUBLE_EQ(gACSSolar.Fraccion, 0.5);
}

TEST_F(StoreACS, SavedTwiceLeavesOneRowOfTheSecondSave)
{
    gACSSolar = distints();
    ASSERT_TRUE(GrabarACSSolar(cn(), 7, 2));
    gACSSolar.Produccion = 99.5;
    // The same project and kind again: the row is replaced, not added to.
    ASSERT_TRUE(GrabarACSSolar(cn(), 7, 2));
    EXPECT_EQ(files(), 1);
    gACSSolar = {};
    CargarACSSolar(cn(), 7, 2);
    EXPECT_DOUBLE_EQ(gACSSolar.Produccion, 99.5);
}

TEST_F(StoreACS, ANullMakeShowsOneBoxAndLoadsTheRest)
{
    gACSSolar = distints();
    ASSERT_TRUE(GrabarACSSolar(cn(), 7, 2));
    // The Null is put in directly, after a normal save, so only this one column is unreadable.
    sembra({"UPDATE ACSSolar SET Marca = NULL WHERE IdProyecto = 7"});

    // A value left from before, which would still be there if the load skipped the Null without
    // resetting the record first.
    gACSSolar.Marca = QStringLiteral("d'un altre projecte");
    CargarACSSolar(cn(), 7, 2);
    // The row was found, so the flag is set even though one column failed.
    EXPECT_EQ(gCalculACSSolar, -1);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The title names CargarProyectoRite, not the function called here.
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - CargarProyectoRite"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("S´ha produït el següent error:")));
    // The record was reset before the load: nothing of the earlier project stays.
    EXPECT_EQ(gACSSolar.Marca, QString());
    // Only the make is lost: the columns that follow it, from Modelo to Produccion, are still
    // loaded after the error.
    CalculoACSSolar esperat = distints();
    esperat.Marca.clear();
    igual(gACSSolar, esperat);
}

TEST_F(StoreACS, ALoadWithoutRowResetsTheRecordAndKeepsTheFlag)
{
    gACSSolar = distints();
    // Project 8 has no row. The record is emptied but the flag stays at -1, so the flag alone does
    // not tell a caller that a row was found.
    gCalculACSSolar = -1;
    CargarACSSolar(cn(), 8, 2);
    EXPECT_EQ(gCalculACSSolar, -1);
    igual(gACSSolar, CalculoACSSolar{});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StoreACS, ASaveWithoutTableFailsWithTheSaversBox)
{
    // Without its table the save cannot succeed; it reports this both by returning false and with
    // one box.
    sembra({"DROP TABLE ACSSolar"});
    gACSSolar = distints();
    EXPECT_FALSE(GrabarACSSolar(cn(), 7, 2));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - GrabarProyectoRite"));
    // Clears the first call's box so that the last check sees only what the second call shows.
    dialogs.clear();
    // Without box, for the hub's transaction: false and nothing shown.
    EXPECT_FALSE(GrabarACSSolar(cn(), 7, 2, false));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
} // namespace vorlu::test
