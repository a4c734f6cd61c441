// Every document filled to the limits of its columns, and empty, exported and
// signed as a report window does: on every sheet the stamp's rectangle holds
// the stamp's four lines and no other word.
#include <gtest/gtest.h>

#include <algorithm>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/reports/InformesFixture.h"
#include "tests/reports/ProyectoAncho.h"
#include "tests/support/CertificatsProva.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The stamp's rectangle, points from the sheet's lower-left corner.
const QRectF kSegell(0, 0, 380, 88);
// One database holds both projects: 40 is filled to its columns' limits and 41 is empty, so the
// project number alone selects the case and also names the export folder.
constexpr qint16 kAmple = 40;
constexpr qint16 kBuit = 41;

// These must agree with the subject, company and town that exportarSignat sets. The stamp's fourth
// line carries the signing moment, so the test checks it by pattern and range instead.
const QStringList kLiniesFixes = {QStringLiteral("Signat Digitalment per Anna Puig Soler"),
                                  QStringLiteral("Empresa: Instal·lacions Prova SL"),
                                  QStringLiteral("Població: Olot")};

using Paraula = QPair<QString, QRectF>;

// The words of a page inside the rectangle, gathered into lines from the top
// down, the words of a line from the left.
QStringList liniesDins(const PaginaParaules& pagina)
{
    // A word that lies only partly inside the rectangle counts too, so text cut by its edge is
    // caught.
    QList<Paraula> dins;
    for (const auto& paraula : pagina.paraules)
        if (paraula.second.intersects(kSegell))
            dins.append(paraula);
    // The y axis grows upwards from the sheet's foot, so the greatest centre is the topmost word.
    std::sort(dins.begin(), dins.end(),
              [](const auto& a, const auto& b) { return a.second.center().y() > b.second.center().y(); });
    QList<QList<Paraula>> linies;
    for (const auto& paraula : dins) {
        // The distance is taken to the first word of the line, not the previous one, so small
        // differences cannot add up along a line. With centres 70, 69 and 56, the first two share
        // a line (1 point apart) and 56 opens another (14 points).
        if (linies.isEmpty() || std::abs(linies.last().first().second.center().y() - paraula.second.center().y()) > 3)
            linies.append(QList<Paraula>());
        linies.last().append(paraula);
    }
    QStringList textos;
    for (auto& linia : linies) {
        // The sort by height leaves words of one line in no useful order across, so each line is
        // put in order again by its left edges.
        std::sort(linia.begin(), linia.end(),
                  [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
        QStringList paraules;
        for (const auto& paraula : linia)
            paraules << paraula.first;
        textos << paraules.join(QLatin1Char(' '));
    }
    return textos;
}

class FirmaBanda : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        // The stamp's font comes from the program folder, as installed.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        copiarPlantillas();
        ErrorScope filas;
        // The && stops at the first filling that fails, so the description printed is that one's.
        ASSERT_TRUE(omplirAlAncho(gConexion, kAmple, false) && omplirAlAncho(gConexion, kBuit, true))
            << filas.failure().description.toStdString();
    }

    // Exports the window's document of the project into a folder of its own and
    // signs it; the signed file, or empty after failing the test.
    QString exportarSignat(const DocumentoAncho& d, qint16 numero)
    {
        const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(d.ventana));
        EntornoInforme e = entorno();
        // The environment is a copy from the fixture; the signer and the certificate's data are
        // set here, so SacarDocumento signs what it exports.
        e.firmador = FirmarPDF;
        e.certIdentificador = QStringLiteral("anna");
        e.certSubjecte = QStringLiteral("Anna Puig Soler");
        e.firmaEmpresa = QStringLiteral("Instal·lacions Prova SL");
        e.firmaPoblacio = QStringLiteral("Olot");
        const QString carpeta = carpetaPDF() + QStringLiteral("/%1_%2").arg(QLatin1String(d.ventana)).arg(numero);
        EXPECT_TRUE(QDir().mkpath(carpeta));
        ErrorScope scope;
        auto doc = CargarDocumento(v, numero, d.tipo, e);
        EXPECT_TRUE(doc) << scope.failure().description.toStdString();
        // The null check comes first because SacarDocumento takes the document by dereference. The
        // failure is added without a fatal assertion, which GoogleTest allows only in functions
        // returning void; the empty path tells the caller to go on.
        if (!doc || !SacarDocumento(v, *doc, numero, d.tipo, 1, carpeta, e)) {
            ADD_FAILURE() << scope.failure().description.toStdString();
            return {};
        }
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        const QStringList fitxers = QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(fitxers.size(), 1) << fitxers.join(QLatin1Char(' ')).toStdString();
        // One PDF must remain in the folder: an unsigned copy left beside the signed one would
        // make two, and the path would come back empty.
        return fitxers.size() == 1 ? carpeta + QLatin1Char('/') + fitxers[0] : QString();
    }
};

TEST_F(FirmaBanda, EverySignedSheetHoldsOnlyTheStampsFourLinesInItsRectangle)
{
    int documents = 0;
    for (const qint16 numero : {kAmple, kBuit}) {
        for (const DocumentoAncho& d : documentosAncho()) {
            SCOPED_TRACE(std::string(d.ventana) + (numero == kBuit ? " empty" : " full"));
            // The stamp shows whole seconds, so the interval is widened by one at each end.
            // Starting at 10:00:05.700, a stamp reading 10:00:05 is earlier than the start, yet
            // later than 10:00:04.700.
            const QDateTime inici = QDateTime::currentDateTime().addSecs(-1);
            const QString signat = exportarSignat(d, numero);
            const QDateTime fi = QDateTime::currentDateTime().addSecs(1);
            if (signat.isEmpty())
                continue;
            ++documents;
            const QList<PaginaParaules> fulls = paraulesPDF(signat);
            // Signing must not add or drop a sheet.
            EXPECT_EQ(fulls.size(), d.hojas);
            for (int f = 0; f < fulls.size(); ++f) {
                SCOPED_TRACE("sheet " + std::to_string(f + 1));
                const QStringList linies = liniesDins(fulls[f]);
                // The size is tested first, as taking the first three lines and reading linies[3]
                // both need four lines to exist.
                if (linies.size() != 4 || linies.first(3) != kLiniesFixes) {
                    ADD_FAILURE() << "the stamp's rectangle holds: " << linies.join(QLatin1Char('|')).toStdString();
                    continue;
                }
                // The pattern is anchored at both ends, so a document's word joined to the date
                // line also fails.
                const QRegularExpressionMatch data =
                    QRegularExpression(QStringLiteral("^Data: (\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)$"))
                        .match(linies[3]);
                EXPECT_TRUE(data.hasMatch()) << linies[3].toStdString();
                const QDateTime moment =
                    QDateTime::fromString(data.captured(1), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
                EXPECT_LE(inici, moment);
                EXPECT_LE(moment, fi);
            }
        }
    }
    // Two fillings of 21 documents each. The count catches a list that shrinks, which the loop
    // alone would pass unnoticed.
    EXPECT_EQ(documents, 42);
}

} // namespace
