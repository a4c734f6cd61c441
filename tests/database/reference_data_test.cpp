// The reference tables of the calculations as the base database ships them.
// Expected figures are the published literals or worked out here.

#include "database/ReferenceData.h"
#include "platform/db/Recordset.h"
#include "tests/database/DatabaseFixture.h"

#include <QFile>
#include <QSet>
#include <cmath>

using namespace vorlu;

namespace {

// The 78 names of the location map, by label index.
const QStringList kCaptions{
    "Barcelona",  "Tarragona",   "Girona",        "Lleida",     "Saragossa",      "Osca",
    "Terol",      "Castelló",    "València",      "Alacant",    "Mallorca",       "Ceuta",
    "Melilla",    "Càdis",       "Màlaga",        "Granada",    "Almeria",        "Múrcia",
    "Albacete",   "Jaén",        "Còrdova",       "Sevilla",    "Huelva",         "Ciudad Real",
    "Càceres",    "Badajoz",     "Toledo",        "Cuenca",     "Madrid",         "Guadalajara",
    "Lleó",       "Zamora",      "Salamanca",     "Àvila",      "Segòvia",        "Valladolid",
    "Soria",      "Palència",    "Burgos",        "La Rioja",   "Astúries",       "La Corunya",
    "Lugo",       "Orense",      "Pontevedra",    "Cantabria",  "Viscaia",        "Àlava",
    "Navarra",    "Guipúscoa",   "Menorca",       "Eivissa",    "Formentera",     "Tenerife",
    "La Palma",   "Hierro",      "Gomera",        "Gran Canaria", "Fuerteventura", "Lanzarote",
    "Oporto",     "Lisboa",      "Faro",          "Beja",       "Setubal",        "Evora",
    "Portalegre", "Santarem",    "Leiria",        "Coimbra",    "Castelo Branco", "Guarda",
    "Viseu",      "Aveiro",      "Braga",         "Villa Real", "Viana do Castelo", "Bragança"};
// Splits the list by position, so its order matters: indexes 0 to 59 are Spanish and 60 to 77 are
// the 18 Portuguese districts.
constexpr int kSpanish = 60; // labels 0 to 59: provinces, Ceuta, Melilla and islands

class ReferenceData : public test::BaseDatabaseTest
{
protected:
    // Reads one figure. It uses EXPECT and not ASSERT because it returns a value; with no row it
    // gives NAN, which fails the caller's comparison instead of reading from an empty list.
    double number(const QString& sql, const QVariantList& params = {})
    {
        const QVariantList v = test::firstColumn(cn, sql, params);
        EXPECT_EQ(v.size(), 1) << sql.toStdString();
        return v.isEmpty() ? NAN : v.first().toDouble();
    }
    // The text is appended after FROM, so it may be a table name, a table with a WHERE clause, a
    // join or a subquery in parentheses.
    qint64 count(const QString& sql, const QVariantList& params = {})
    {
        return static_cast<qint64>(number(QStringLiteral("SELECT COUNT(*) FROM ") + sql, params));
    }
};

// Relative humidity from dry bulb, coincident wet bulb and altitude: the
// psychrometric relations of ASHRAE Fundamentals ch. 1 (eqs. 3, 6, 22, 35, 38).
double relativeHumidity(double dry, double wet, double altitude)
{
    // Air pressure in kPa at the altitude: 101.325 at sea level, about 93.6 at 667 m.
    const double p = 101.325 * std::pow(1 - 2.25577e-5 * altitude, 5.2559);
    // Saturation pressure over water for a temperature in Celsius. The formula wants kelvin and
    // yields Pa, so the division by 1000 brings it to the kPa of p.
    auto pws = [](double t) {
        const double T = t + 273.15;
        return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                        1.4452093e-8 * T * T * T + 6.5459673 * std::log(T)) / 1000.0;
    };
    // Humidity ratio of saturated air at the wet bulb, from which the next line gets the actual
    // ratio of the air. For 30.0 / 24.6 at 6 m that is about 0.0173, and the return line turns it
    // into roughly 64.6 %.
    const double wsWet = 0.621945 * pws(wet) / (p - pws(wet));
    const double w = ((2501 - 2.326 * wet) * wsWet - 1.006 * (dry - wet)) / (2501 + 1.86 * dry - 4.186 * wet);
    return 100.0 * (p * w / (0.621945 + w)) / pws(dry);
}

TEST_F(ReferenceData, EveryMapNameFindsOneLocationWithItsLabelNumber)
{
    ASSERT_EQ(kCaptions.size(), 78);
    EXPECT_EQ(count(QStringLiteral("Ubicaciones")), 78);
    for (int i = 0; i < kCaptions.size(); ++i) {
        SCOPED_TRACE(kCaptions.at(i).toStdString());
        const QVariantList ids = test::firstColumn(
            cn, QStringLiteral("SELECT Id FROM Ubicaciones WHERE Ubicacion = ?"), {kCaptions.at(i)});
        // Must stop the test on a miss, since first() below needs an element.
        ASSERT_EQ(ids.size(), 1);
        // Ids count from 1 and labels from 0: Barcelona has index 0 and Id 1, Madrid index 28 and
        // Id 29. Reordering the captions would break this link.
        EXPECT_EQ(ids.first().toInt(), i + 1);
    }
}

TEST_F(ReferenceData, EveryKeyHasOneRow)
{
    // Each pair is a table and the columns that must identify one row in it. The subquery below
    // yields a row for each key that occurs more than once, so a single doubled Marca and Modelo
    // pair makes the count 1 instead of 0.
    const QList<QPair<QString, QString>> keys{
        {"Ubicaciones", "Id"},
        {"Temperaturas", "IdUbicacion"},
        {"RadiacionSolar", "IdUbicacion, Orientacion, Inclinacion"},
        {"Captadores", "Marca, Modelo"},
        {"Transmitancias", "Cerramiento, ZonaClimatica"},
        {"CalorEmitido", "Actividad, TempInterior"},
        {"RSolarVidrio", "Mes, Orientacion, HoraSolar"},
        {"DTEMuros", "Orientacion, DE, HoraSolar"},
        {"DTETechos", "Tipo, DE, HoraSolar"},
        {"CorreccionDTE", "ETDiaria, DifTemp"},
        {"CorreccionTE", "ETDiaria, HoraSolar"},
        {"Ganancias", "Tipo, IdMaterial, DTE"},
        {"NCalorificas", "Zona, Tipo"}};
    for (const auto& [table, key] : keys) {
        SCOPED_TRACE(table.toStdString());
        // An empty table has no duplicates and would pass the next check, so it is ruled out
        // first.
        EXPECT_GT(count(table), 0);
        // Texts compare without regard to case, as the lookups compare them.
        EXPECT_EQ(count(QStringLiteral("(SELECT 1 FROM %1 GROUP BY %2 HAVING COUNT(*) > 1)").arg(table, key)), 0);
    }
}

// Three things must hold for a location: one complete climate row, 7 azimuths by 19 tilts = 133
// radiation rows, and equal figures east and west. The last is counted through a self join that
// pairs -30 with 30 and so on, giving 3 negative azimuths by 19 tilts = 57 matching pairs.
TEST_F(ReferenceData, EveryLocationHasItsClimateAndEveryCollectorPlane)
{
    for (int i = 0; i < kCaptions.size(); ++i) {
        SCOPED_TRACE(kCaptions.at(i).toStdString());
        const int id = i + 1;
        EXPECT_EQ(count(QStringLiteral("Temperaturas WHERE IdUbicacion = ? AND ExtVerano IS NOT NULL AND "
                                       "ETDiaria IS NOT NULL AND ZonaClimatica IS NOT NULL AND HRExtVerano "
                                       "IS NOT NULL AND TM_Enero IS NOT NULL AND TM_Julio IS NOT NULL AND "
                                       "TM_Anual IS NOT NULL AND AF_Enero IS NOT NULL AND AF_Julio IS NOT NULL "
                                       "AND AF_Anual IS NOT NULL"),
                        {id}),
                  1);
        // Every azimuth the window offers or takes typed, every tilt of its list.
        EXPECT_EQ(count(QStringLiteral("RadiacionSolar WHERE IdUbicacion = ?"), {id}), 7 * 19);
        // Finding one row for each of the 133 planes, with the total above also 133, leaves no
        // room for a plane outside this grid. The test on > 0 rejects nulls too, because a
        // comparison with null is not true in SQL.
        for (int azimuth : {-90, -60, -30, 0, 30, 60, 90})
            for (int tilt = 0; tilt <= 90; tilt += 5)
                ASSERT_EQ(count(QStringLiteral("RadiacionSolar WHERE IdUbicacion = ? AND Orientacion = ? AND "
                                               "Inclinacion = ? AND Enero > 0 AND Julio > 0 AND Anual > 0"),
                                {id, azimuth, tilt}),
                          1)
                    << azimuth << "/" << tilt;
        // East of south takes the figures of the same angle west.
        EXPECT_EQ(count(QStringLiteral("RadiacionSolar e JOIN RadiacionSolar w ON w.IdUbicacion = e.IdUbicacion "
                                       "AND w.Inclinacion = e.Inclinacion AND w.Orientacion = -e.Orientacion "
                                       "WHERE e.IdUbicacion = ? AND e.Orientacion < 0 AND e.Enero = w.Enero AND "
                                       "e.Julio = w.Julio AND e.Anual = w.Anual"),
                        {id}),
                  3 * 19);
    }
}

TEST_F(ReferenceData, EveryValueTheExtractsLackIsListedWithItsMethod)
{
    // Reads the list from the seed data directory, whose path is a string macro joined to the file
    // name at compile time. The database is not consulted in this test.
    QFile gaps(QStringLiteral(VORLU_SEED_DATA "/reference/gaps.csv"));
    ASSERT_TRUE(gaps.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseReferenceCsv(gaps.readAll().toStdString());
    // More than one row means a header and at least one entry, so first() is valid and the loop
    // has something to check.
    ASSERT_GT(rows.size(), 1);
    EXPECT_EQ(rows.first(), (QStringList{"Tabla", "Clave", "Falta", "Metode"}));
    QSet<QString> derived;
    for (const QStringList& row : rows.mid(1)) {
        // Stops on a malformed line before its fourth field is read.
        ASSERT_EQ(row.size(), 4) << row.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(row.at(3).isEmpty()) << row.join(QLatin1Char(',')).toStdString();
        // For these two tables Clave is compared with the location names, so rows of other tables
        // are left out. The set must then hold the captions from index 60 on and none of those
        // before.
        if (row.at(0) == QLatin1String("Temperaturas") || row.at(0) == QLatin1String("RadiacionSolar"))
            derived.insert(row.at(1));
    }
    // The Portuguese districts are derived, the Spanish locations are not.
    for (int i = 0; i < kCaptions.size(); ++i)
        EXPECT_EQ(derived.contains(kCaptions.at(i)), i >= kSpanish) << kCaptions.at(i).toStdString();
}

TEST_F(ReferenceData, EveryZoneHasItsFiveTransmittancesAndAlphaStaysApartFromA)
{
    // The zones are taken from the climate rows in use, so a zone given to a location but absent
    // from Transmitancias is caught here.
    const QVariantList zones =
        test::firstColumn(cn, QStringLiteral("SELECT DISTINCT ZonaClimatica FROM Temperaturas "
                                             "WHERE ZonaClimatica IS NOT NULL"));
    ASSERT_FALSE(zones.isEmpty());
    for (const QVariant& zone : zones) {
        SCOPED_TRACE(zone.toString().toStdString());
        // A zone written with a Latin a would be equal to the A zone in a comparison without case,
        // and the two sets of limits would mix.
        EXPECT_FALSE(zone.toString().startsWith(QLatin1Char('a')));
        // Five rows in total plus one for each code from 1 to 5 means that no other code is
        // present.
        EXPECT_EQ(count(QStringLiteral("Transmitancias WHERE ZonaClimatica = ?"), {zone}), 5);
        for (int code = 1; code <= 5; ++code)
            EXPECT_EQ(count(QStringLiteral("Transmitancias WHERE ZonaClimatica = ? AND Cerramiento = ?"),
                            {zone, code}),
                      1);
    }
    // The Canary coast is α3; Cádiz is A3. A lookup of one never finds the other's rows.
    EXPECT_TRUE(zones.contains(QStringLiteral("α3")));
    EXPECT_TRUE(zones.contains(QStringLiteral("A3")));
    // Both spellings must find the same kind of result: the five rows of A3, with the Greek letter
    // kept apart.
    for (const char* other : {"A3", "a3"}) {
        const QVariantList found = test::firstColumn(
            cn, QStringLiteral("SELECT ZonaClimatica FROM Transmitancias WHERE ZonaClimatica = ?"),
            {QString::fromLatin1(other)});
        EXPECT_EQ(found.size(), 5) << other;
        EXPECT_FALSE(found.contains(QStringLiteral("α3"))) << other;
    }
    // Walls: 0,80 W/m2K for α, 0,70 for A.
    EXPECT_NEAR(number(QStringLiteral("SELECT Transmitancia FROM Transmitancias WHERE Cerramiento = 1 AND "
                                      "ZonaClimatica = ?"),
                       {QStringLiteral("α3")}),
                0.80 * 0.8598, 5e-5);
    // The factor 0.8598 turns W into kcal/h: 0.70 becomes 0.60186, and 0.80 above becomes 0.68784.
    // The tolerance of 5e-5 leaves room for a figure stored with four decimals, such as 0.6019.
    EXPECT_NEAR(number(QStringLiteral("SELECT Transmitancia FROM Transmitancias WHERE Cerramiento = 1 AND "
                                      "ZonaClimatica = ?"),
                       {QStringLiteral("A3")}),
                0.70 * 0.8598, 5e-5);
}

TEST_F(ReferenceData, ExteriorTemperatureAtEverySolarHourIsOnTheWindowsList)
{
    db::Recordset rs;
    ASSERT_TRUE(rs.open(cn, QStringLiteral("SELECT IdUbicacion, ExtVerano, ETDiaria FROM Temperaturas "
                                           "WHERE ExtVerano IS NOT NULL")));
    // Guards against a loop over too few rows: at least as many locations as there are Spanish
    // ones must have a summer temperature.
    ASSERT_GE(rs.RecordCount(), kSpanish);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double ext = rs.asDouble("ExtVerano");
        // The stored maximum has to be a whole degree, as the sum with the correction must match a
        // whole entry. Comparing doubles exactly works because small whole numbers are held
        // without error.
        EXPECT_EQ(ext, std::round(ext));
        for (int hour = 12; hour <= 16; ++hour) {
            const QVariantList c = test::firstColumn(
                cn, QStringLiteral("SELECT Correccion FROM CorreccionTE WHERE ETDiaria = ? AND HoraSolar = ?"),
                {rs.asDouble("ETDiaria"), hour});
            // A range with no correction row for one of the five hours stops the test here, before
            // first() is called.
            ASSERT_EQ(c.size(), 1) << rs.asLong("IdUbicacion") << " at " << hour;
            // The correction is added to the maximum: with a daily range of 14 it is -2 at noon,
            // so a maximum of 34 would give 32. The result must lie between 23 and 40, the same
            // bounds the next test uses for the exterior values.
            const double t = ext + c.first().toDouble();
            EXPECT_EQ(t, std::round(t));
            EXPECT_GE(t, 23) << rs.asLong("IdUbicacion") << " at " << hour;
            EXPECT_LE(t, 40) << rs.asLong("IdUbicacion") << " at " << hour;
        }
    }
}

TEST_F(ReferenceData, EveryReachableDryBulbDifferenceHasACorrectionRow)
{
    // Exterior: "0", "23" to "40"; interior: "0", winter 21 to 23, summer 23 to 25.
    QSet<int> differences;
    // Combines each exterior value with each interior one, from 0 - 25 = -25 up to 40 - 0 = 40.
    // The set drops repeats: 30 - 21 and 31 - 22 are both 9.
    for (int ext : {0, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40})
        for (int in : {0, 21, 22, 23, 24, 25})
            differences.insert(ext - in);
    const QVariantList ranges = test::firstColumn(
        cn, QStringLiteral("SELECT DISTINCT ETDiaria FROM Temperaturas WHERE ETDiaria IS NOT NULL"));
    // Without this check an empty list of ranges would skip the loop and pass.
    ASSERT_FALSE(ranges.isEmpty());
    for (const QVariant& range : ranges)
        for (int d : differences)
            ASSERT_EQ(count(QStringLiteral("CorreccionDTE WHERE ETDiaria = ? AND DifTemp = ?"), {range, d}), 1)
                << range.toDouble() << " / " << d;
}

TEST_F(ReferenceData, PublishedAndWorkedFigures)
{
    // One figure to look up: what names it in a failure, and expected is compared within
    // tolerance.
    struct Case
    {
        const char* what;
        QString sql;
        QVariantList params;
        double expected;
        double tolerance;
    };
    // Most stored figures are rounded, and the tolerance of 1e-9 asks for exactly that rounding.
    // With 0.8598 kcal/h per W, 73.3 W gives 63.0 and 58.6 W gives 50.4. The DTE corrections
    // follow their formula: 6 - 4.5 - 4.5 = -3, 15 - 8.5 - 4.5 = 2 and 10 - 5.5 - 4.5 = 0. The
    // floor takes 3 off the difference and stops at zero: 10 gives 7, while 2 gives 0 and not -1.
    const QList<Case> cases{
        // CTE limit of walls, zone C: 0,49 W/m2K in kcal/h m2 K.
        {"U wall C2", "SELECT Transmitancia FROM Transmitancias WHERE Cerramiento = 1 AND ZonaClimatica = 'C2'",
         {}, 0.4213, 1e-9},
        // ASHRAE moderately active office work: 73,3 W sensible, 58,6 W latent.
        {"office sensible", "SELECT CSensible FROM CalorEmitido WHERE Actividad = 3 AND TempInterior = 24", {},
         63.0, 1e-9},
        {"office latent", "SELECT CLatente FROM CalorEmitido WHERE Actividad = 3 AND TempInterior = 24", {},
         50.4, 1e-9},
        // Carrier Table 6, 40 N, south glass: 165 and 69 Btu/h ft2.
        {"S glass December", "SELECT Radiacion FROM RSolarVidrio WHERE Mes = 12 AND Orientacion = 'S' AND "
                             "HoraSolar = 12", {}, 448, 1e-9},
        {"S glass July", "SELECT Radiacion FROM RSolarVidrio WHERE Mes = 7 AND Orientacion = 'S' AND "
                         "HoraSolar = 12", {}, 187, 1e-9},
        // 0,13 of a 14 K range below the maximum at noon.
        {"noon correction", "SELECT Correccion FROM CorreccionTE WHERE ETDiaria = 14 AND HoraSolar = 12", {}, -2,
         1e-9},
        // The DTE tables' base: 35 C maximum, 11 K range, 25 C inside. Correction =
        // difference - range / 2 - 4,5: Barcelona in July, 30 C outside, 24 C inside, range 9.
        {"DTE correction, Barcelona", "SELECT Correccion FROM CorreccionDTE WHERE ETDiaria = 9 AND DifTemp = 6", {},
         -3.0, 1e-9},
        {"DTE correction, range 17", "SELECT Correccion FROM CorreccionDTE WHERE ETDiaria = 17 AND DifTemp = 15", {},
         2.0, 1e-9},
        {"DTE correction at the base", "SELECT Correccion FROM CorreccionDTE WHERE ETDiaria = 11 AND DifTemp = 10",
         {}, 0.0, 1e-9},
        {"Barcelona range", "SELECT ETDiaria FROM Temperaturas WHERE IdUbicacion = 1", {}, 9, 1e-9},
        // Walking, standing: the extract's merged row, 275 / 275 Btu/h = 80,6 W each.
        {"walking sensible", "SELECT CSensible FROM CalorEmitido WHERE Actividad = 5 AND TempInterior = 24", {},
         69.3, 1e-9},
        {"walking latent", "SELECT CLatente FROM CalorEmitido WHERE Actividad = 5 AND TempInterior = 24", {},
         69.3, 1e-9},
        // IDAE: Barcelona airport 30,0 / 24,6 at 6 m; Madrid Retiro 33,6 / 21,1 at 667 m.
        {"Barcelona HR", "SELECT HRExtVerano FROM Temperaturas WHERE IdUbicacion = 1", {}, 65, 1e-9},
        {"Barcelona dry bulb", "SELECT ExtVerano FROM Temperaturas WHERE IdUbicacion = 1", {}, 30, 1e-9},
        {"Madrid HR", "SELECT HRExtVerano FROM Temperaturas WHERE IdUbicacion = 29", {}, 34, 1e-9},
        {"Madrid dry bulb", "SELECT ExtVerano FROM Temperaturas WHERE IdUbicacion = 29", {}, 34, 1e-9},
        // A floor on the ground takes no difference; beside an unconditioned room 3 K less.
        {"floor on the ground", "SELECT Ganancia FROM Ganancias WHERE Tipo = 5 AND IdMaterial = 3 AND DTE = 10",
         {}, 0, 1e-9},
        {"floor over a store", "SELECT Ganancia FROM Ganancias WHERE Tipo = 5 AND IdMaterial = 1 AND DTE = 10",
         {}, 7, 1e-9},
        {"never negative", "SELECT Ganancia FROM Ganancias WHERE Tipo = 5 AND IdMaterial = 1 AND DTE = 2", {}, 0,
         1e-9},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(number(c.sql, c.params), c.expected, c.tolerance) << c.what;

    // The same humidities worked out here.
    EXPECT_EQ(std::lround(relativeHumidity(30.0, 24.6, 6)), 65);
    // The figure stored for Madrid needs its altitude: at 667 m the lower pressure gives 34,
    // whereas the same two temperatures at sea level give 32 in the line below.
    EXPECT_EQ(std::lround(relativeHumidity(33.6, 21.1, 667)), 34);
    EXPECT_EQ(std::lround(relativeHumidity(33.6, 21.1, 0)), 32);
}

TEST_F(ReferenceData, HeavierWallsVaryLessOverTheAfternoon)
{
    // The afternoon swing of the seven orientations together shrinks with every step of
    // mass (one orientation alone can sit on a plateau of its light wall's curve).
    double previous = INFINITY;
    // The masses must stay in ascending order, because each sum is compared with the one before.
    // The first passes against infinity.
    for (int mass : {100, 300, 500, 700}) {
        // Adds up, over the orientations, the largest minus the smallest DTE between 12 and 16 h.
        // The comparison below is strict, so two masses with equal sums would fail.
        double swing = 0;
        for (const char* orientation : {"N", "S", "E", "O", "NO", "SO", "NE"})
            swing += number(QStringLiteral("SELECT MAX(DTE) - MIN(DTE) FROM DTEMuros WHERE Orientacion = ? AND "
                                           "DE = ? AND HoraSolar BETWEEN 12 AND 16"),
                            {QString::fromLatin1(orientation), mass});
        EXPECT_LT(swing, previous) << mass;
        previous = swing;
    }
    for (const char* orientation : {"N", "S", "E", "O", "NO", "SO", "NE"}) {
        // Twenty rows match the four masses above by the five hours from 12 to 16.
        EXPECT_EQ(count(QStringLiteral("DTEMuros WHERE Orientacion = ?"), {QString::fromLatin1(orientation)}), 20);
    }
    // A roof in the sun gains more than in the shade.
    EXPECT_GT(number(QStringLiteral("SELECT DTE FROM DTETechos WHERE Tipo = 'Sol' AND DE = 100 AND HoraSolar = 14")),
              number(QStringLiteral("SELECT DTE FROM DTETechos WHERE Tipo = 'Ombra' AND DE = 100 AND HoraSolar = 14")));
}

// A plain TEST without the fixture, since the parser works on text and needs no database.
TEST(ReferenceCsv, SplitsLinesAndQuotedFields)
{
    struct Case
    {
        QString text;
        QList<QStringList> rows;
    };
    // The cases fix these rules: an empty last field is kept, a comma inside quotes does not
    // split, a doubled quote stands for one, CRLF ends a line like LF, the last line may lack its
    // line end, and a blank line gives no row.
    const QList<Case> cases{
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,\n", {{"a", "b"}, {"1", ""}}},
        {"a\n\"x, y\"\n", {{"a"}, {"x, y"}}},
        {"a\n\"say \"\"hi\"\"\"\n", {{"a"}, {"say \"hi\""}}},
        {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"a\n\nb\n", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseReferenceCsv(c.text.toStdString()), c.rows) << c.text.toStdString();
}

} // namespace
