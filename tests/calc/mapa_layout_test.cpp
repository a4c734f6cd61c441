// The location map's layout, measured on the picker with the program's Tahoma:
// the names against the data they join and against each other.

#include "calc/thermal/MapaUbicacions.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/UpgradedDatabase.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

namespace vorlu::test {
namespace {

// The 78 names by label index, and the right-aligned ones.
const QStringList kCaptions{
    "Barcelona",  "Tarragona", "Girona",     "Lleida",     "Saragossa",      "Osca",
    "Terol",      "Castelló",  "València",   "Alacant",    "Mallorca",       "Ceuta",
    "Melilla",    "Càdis",     "Màlaga",     "Granada",    "Almeria",        "Múrcia",
    "Albacete",   "Jaén",      "Còrdova",    "Sevilla",    "Huelva",         "Ciudad Real",
    "Càceres",    "Badajoz",   "Toledo",     "Cuenca",     "Madrid",         "Guadalajara",
    "Lleó",       "Zamora",    "Salamanca",  "Àvila",      "Segòvia",        "Valladolid",
    "Soria",      "Palència",  "Burgos",     "La Rioja",   "Astúries",       "La Corunya",
    "Lugo",       "Orense",    "Pontevedra", "Cantabria",  "Viscaia",        "Àlava",
    "Navarra",    "Guipúscoa", "Menorca",    "Eivissa",    "Formentera",     "Tenerife",
    "La Palma",   "Hierro",    "Gomera",     "Gran Canaria", "Fuerteventura", "Lanzarote",
    "Oporto",     "Lisboa",    "Faro",       "Beja",       "Setubal",        "Evora",
    "Portalegre", "Santarem",  "Leiria",     "Coimbra",    "Castelo Branco", "Guarda",
    "Viseu",      "Aveiro",    "Braga",      "Villa Real", "Viana do Castelo", "Bragança"};

// Right-aligned names: 41 La Corunya, 44 Pontevedra, 56 Gomera, and from 59 on Lanzarote with all
// the Portuguese names, 60 to 77. The indexes follow kCaptions, so moving a name there means
// changing them here too.
bool dreta(int i)
{
    return i == 41 || i == 44 || i == 56 || i >= 59;
}

// Indexes 53 Tenerife to 59 Lanzarote, the names drawn in the inset. Lanzarote is also
// right-aligned, so 59 answers true in both functions.
bool canaria(int i)
{
    return i >= 53 && i <= 59;
}

// Each test gets a newly built picker that is never shown: texts, fonts and geometry are read
// straight after construction.
class MapaLayout : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Runs once, before the first window is built. addApplicationFont gives -1 on failure and
        // ids from 0 on success. Without the font Qt would put another in its place, and the names
        // would be measured with the wrong widths.
        ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")), 0);
    }

    // Image1's place on the window in pixels.
    QRect imatge() const { return window.Image1->geometry(); }

    frmSelecProv window{nullptr};
};

TEST_F(MapaLayout, NamesAreTheCaptionsWithTheirAlignment)
{
    // Fatal, because the loop indexes Label1 up to 77.
    ASSERT_EQ(window.Label1.size(), 78);
    for (int i = 0; i < 78; ++i) {
        SCOPED_TRACE(kCaptions[i].toStdString());
        EXPECT_EQ(window.Label1[i]->text(), kCaptions[i]);
        // The alignment value carries vertical flags as well, so only the right-hand bit is masked
        // out and compared.
        EXPECT_EQ(bool(window.Label1[i]->alignment() & Qt::AlignRight), dreta(i));
        EXPECT_EQ(window.Label1[i]->font().family(), QStringLiteral("Tahoma"));
        // 8.25 points are 11 pixels at 96 dpi (8.25 * 96 / 72).
        EXPECT_DOUBLE_EQ(window.Label1[i]->font().pointSizeF(), 8.25);
    }
}

// The caption text is the key in three places: the label, the outline's "caption" property and the
// Ubicaciones row. A change of accent or case in one of them breaks the join, so all three are
// compared for each name.
TEST_F(MapaLayout, EachNameJoinsOneOutlineAndOneLocation)
{
    QFile f(QStringLiteral(VORLU_DATA_DIR "/iberia-admin1.geojson"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray features = QJsonDocument::fromJson(f.readAll()).object().value("features").toArray();
    // With 78 outlines in all and one match for each of the 78 different names below, no outline
    // is left without a name.
    ASSERT_EQ(features.size(), 78);

    // The query runs on a copy in a temporary folder. The folder is declared before the
    // connection, so it is destroyed after it and removed once the connection is gone.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(copyUpgradedDatabase(base));
    ErrorScope scope;
    db::Connection cn;
    ASSERT_TRUE(cn.open(base));

    EXPECT_TRUE(mapaUbicacions().error.isEmpty()) << mapaUbicacions().error.toStdString();
    for (int i = 0; i < 78; ++i) {
        SCOPED_TRACE(kCaptions[i].toStdString());
        int outlines = 0;
        for (const QJsonValue& v : features)
            if (v.toObject().value("properties").toObject().value("caption").toString() == kCaptions[i])
                ++outlines;
        EXPECT_EQ(outlines, 1);
        EXPECT_FALSE(mapaUbicacions().contorns[i].isEmpty());

        db::Recordset rs = cn.openRecordset(QStringLiteral("SELECT Ubicacion FROM Ubicaciones WHERE Ubicacion = ?"),
                                            {kCaptions[i]});
        // Fatal, so that the field is read only when there is a row; two rows with the same name
        // fail as well.
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.asString("Ubicacion"), kCaptions[i]); // exactly, case too
    }
    EXPECT_FALSE(scope.pending());
}

TEST_F(MapaLayout, EachAnchorLiesInItsOwnOutline)
{
    const MapaUbicacions& mapa = mapaUbicacions();
    // Map coordinates run 15 to a pixel, the same factor the later tests divide by, so two pixels
    // are 30 units.
    constexpr double kDosPixels = 2 * 15.0;
    for (int i = 0; i < 78; ++i) {
        SCOPED_TRACE(kCaptions[i].toStdString());
        const QPointF a = mapa.ancores[i];
        ASSERT_TRUE(QRectF(0, 0, kAmpleMapa, kAltMapa).contains(a));
        if (kCaptions[i] == "Cantabria" || kCaptions[i] == "Viana do Castelo") {
            // Their towns lie just off the coarse coastline.
            QPainterPath prop;
            // A circle of radius 30 around the anchor: it meets the outline only when the anchor
            // is within two pixels of it or inside it.
            prop.addEllipse(a, kDosPixels, kDosPixels);
            EXPECT_TRUE(mapa.contorns[i].intersects(prop));
        } else {
            EXPECT_TRUE(mapa.contorns[i].contains(a));
        }
    }
}

// Compares each pair once, j starting after i. Two names may touch: QRect counts whole pixels, so
// one ending at column 99 and one starting at 100 do not intersect.
TEST_F(MapaLayout, NamesStayApartAndOnThePicture)
{
    for (int i = 0; i < 78; ++i) {
        const QRect a = window.Label1[i]->geometry();
        EXPECT_TRUE(imatge().contains(a)) << kCaptions[i].toStdString();
        for (int j = i + 1; j < 78; ++j)
            EXPECT_FALSE(a.intersects(window.Label1[j]->geometry()))
                << kCaptions[i].toStdString() << " / " << kCaptions[j].toStdString();
    }
}

TEST_F(MapaLayout, NamesStartOrEndAtTheirAnchorsUnlessNudged)
{
    // A name without a nudge: a left-aligned one starts at its town, a
    // right-aligned one ends there, within a pixel.
    const MapaUbicacions& mapa = mapaUbicacions();
    for (int i = 0; i < 78; ++i) {
        const EtiquetaMapa& e = etiquetesMapa()[i];
        if (e.dx != 0 || e.dy != 0) {
            // STRNE compares the characters, not the pointers. A nudge on either axis needs its
            // reason and exempts the name from the position checks below.
            EXPECT_STRNE(e.motiu, "") << kCaptions[i].toStdString() << " is nudged without a reason";
            continue;
        }
        const QRect g = window.Label1[i]->geometry();
        // From map units to window pixels: divide by 15, then add the picture's corner. An anchor
        // at x = 3000 lies 200 pixels right of Image1's left edge.
        const double x = imatge().left() + mapa.ancores[i].x() / 15.0;
        const double y = imatge().top() + mapa.ancores[i].y() / 15.0;
        // left() + width() is the true right edge; QRect::right() would give one pixel less. The
        // tolerance of 1.0 takes up the rounding of labels to whole pixels.
        EXPECT_NEAR(dreta(i) ? g.left() + g.width() : g.left(), x, 1.0) << kCaptions[i].toStdString();
        EXPECT_NEAR(g.top() + g.height() / 2.0, y, 1.0) << kCaptions[i].toStdString();
    }
}

TEST_F(MapaLayout, CanaryIslandsSitInTheirInsetOverTheSea)
{
    const MapaUbicacions& mapa = mapaUbicacions();
    const QRectF marc = mapa.marcCanaries;
    EXPECT_TRUE(QRectF(0, 0, kAmpleMapa, kAltMapa).contains(marc));
    // The frame in window pixels, to compare with label geometry, while marc stays in map units
    // for the anchors and outlines. Position and size are rounded separately.
    const QRect marcPx(imatge().left() + qRound(marc.left() / 15), imatge().top() + qRound(marc.top() / 15),
                       qRound(marc.width() / 15), qRound(marc.height() / 15));
    for (int i = 0; i < 78; ++i) {
        SCOPED_TRACE(kCaptions[i].toStdString());
        if (canaria(i)) {
            EXPECT_TRUE(marc.contains(mapa.ancores[i]));
            // The whole bounding box must fit, so no part of an island's outline crosses the
            // frame.
            EXPECT_TRUE(marc.contains(mapa.contorns[i].boundingRect()));
        } else {
            // Nothing of the rest of the map under the frame.
            EXPECT_FALSE(mapa.contorns[i].intersects(marc));
            EXPECT_FALSE(marcPx.intersects(window.Label1[i]->geometry()));
        }
    }
}

} // namespace
} // namespace vorlu::test
