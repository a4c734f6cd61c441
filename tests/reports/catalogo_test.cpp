/*
 * Checks the catalogue of report windows and what hangs on it: the template each window reads, the
 * name and path of its PDF, the name of the signed copy, and the SQL that loads its data. The
 * plain tests need no database and look only at returned values and files. Those on InformesTest
 * run the queries through gConexion's settings in gCadenaConexion, after inserting rows whose text
 * tells which table and kind they came from. Windows are looked up by name with ventanaInforme,
 * which gives a null pointer for an unknown name.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QSet>

#include "core/mVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "reports/CatalogoInformes.h"
#include "reports/PlantillaInforme.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/reports/InformesFixture.h"

using namespace vorlu;
using vorlu::test::InformesTest;

// Besides the count, holds the rules that tie a window's fields to its name: only frmRptPetrolis
// is worded in Spanish, and aspectoFrigo is set exactly for the names that start with frmRptFrigo.
// A new window has to change the counts here and in the template test.
TEST(CatalogoInformes, HoldsTheTwentyOneWindows)
{
    const std::vector<VentanaInforme>& t = catalogoInformes();
    ASSERT_EQ(t.size(), 21u);
    // Sets drop duplicates, so a size of 21 after the loop proves that no two windows share a name
    // or a template.
    QSet<QString> nombres;
    QSet<QString> plantillas;
    for (const VentanaInforme& v : t) {
        nombres.insert(v.nombre);
        plantillas.insert(v.plantilla);
        EXPECT_TRUE(v.plantilla.endsWith(QLatin1String(".rpt"))) << v.nombre.toStdString();
        EXPECT_TRUE(v.sufijo.startsWith(QLatin1Char('_')) && v.sufijo.endsWith(QLatin1String(".pdf")));
        EXPECT_EQ(v.redaccion,
                  v.nombre == QLatin1String("frmRptPetrolis") ? Wording::Spanish : Wording::Catalan);
        EXPECT_EQ(v.aspectoFrigo, v.nombre.startsWith(QLatin1String("frmRptFrigo")));
    }
    EXPECT_EQ(nombres.size(), 21);
    EXPECT_EQ(plantillas.size(), 21);

    const VentanaInforme* es = ventanaInforme(QStringLiteral("frmRptRiteES"));
    // A fatal check, because the lines after it read through the pointer.
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->titulo, QStringLiteral("Imprimir RITE Energia Solar - 1"));
    EXPECT_EQ(es->plantilla, QStringLiteral("rptRiteES1.rpt"));
    EXPECT_EQ(ventanaInforme(QStringLiteral("frmRptSiete"))->titulo,
              QStringLiteral("Imprimir Certificat de Canvis en la Instal·lació"));
    EXPECT_EQ(ventanaInforme(QStringLiteral("frmRptFrigo1"))->plantilla,
              QStringLiteral("rptCertificatInstalacioFrigo.rpt"));
    EXPECT_EQ(ventanaInforme(QStringLiteral("frmRptNoExisteix")), nullptr);

    // Gathered in catalogue order and compared as a list, so moving one of these windows past
    // another in the catalogue fails here as well as a changed flag.
    QStringList conTipo;
    for (const VentanaInforme& v : t)
        if (v.conTipo)
            conTipo.append(v.nombre);
    EXPECT_EQ(conTipo, (QStringList{"frmRptResponsable", "frmRptResponsable2", "frmRptGeneradors",
                                    "frmRptACSSolar", "frmRptCalefaccio"}));
}

// The windows read their templates from the program folder's rpt folder, which
// the build lays out; the engine tests write templates of their own elsewhere.
TEST(CatalogoInformes, EveryWindowFindsItsTemplateInTheProgramFolder)
{
    const QDir rpt(QStringLiteral(VORLU_PROGRAM_DIR "/rpt"));
    int trobades = 0;
    for (const VentanaInforme& v : catalogoInformes()) {
        // Declared inside the loop so that a message belongs to this window's template and not to
        // an earlier one.
        QString error;
        const auto plantilla = PlantillaInforme::leer(rpt.filePath(v.plantilla), &error);
        EXPECT_TRUE(plantilla) << v.nombre.toStdString() << ": " << v.plantilla.toStdString() << ": "
                               << error.toStdString();
        trobades += plantilla ? 1 : 0;
    }
    // The loop alone would pass on an empty catalogue; the count makes sure all 21 templates were
    // really read.
    EXPECT_EQ(trobades, 21);
}

// For the calculation windows the kind picks the prefix: 1 gives _Rite, while 2 and -2 both give
// _RiES. The declaration windows keep one suffix for every kind tried, and the windows without a
// kind are asked with 0.
TEST(CatalogoInformes, NamesThePdfByKind)
{
    struct Caso
    {
        const char* ventana;
        qint16 tipo;
        const char* sufijo;
    };
    const Caso casos[] = {
        {"frmRptGeneradors", 1, "_RiteGeneradors.pdf"},
        {"frmRptGeneradors", 2, "_RiESGeneradors.pdf"},
        {"frmRptGeneradors", -2, "_RiESGeneradors.pdf"},
        {"frmRptACSSolar", 1, "_RiteACSSolar.pdf"},
        {"frmRptACSSolar", -2, "_RiESACSSolar.pdf"},
        {"frmRptCalefaccio", 1, "_RiteCalefaccio.pdf"},
        {"frmRptCalefaccio", 2, "_RiESCalefaccio.pdf"},
        {"frmRptResponsable", 1, "_Responsable1.pdf"},
        {"frmRptResponsable", -2, "_Responsable1.pdf"},
        {"frmRptResponsable2", 1, "_Responsable2.pdf"},
        {"frmRptRiteES", 0, "_RiES1.pdf"},
        {"frmRptPetrolis", 0, "_Petro.pdf"},
        {"frmRptSiete", 0, "_Ite7.pdf"},
        {"frmRptManteniment2", 0, "_Manteniment2.pdf"},
    };
    // The lookup is dereferenced unchecked, so every name in the table has to be in the catalogue.
    for (const Caso& c : casos)
        EXPECT_EQ(sufijoPDF(*ventanaInforme(QString::fromLatin1(c.ventana)), c.tipo),
                  QString::fromLatin1(c.sufijo))
            << c.ventana << " " << c.tipo;
}

// The path is the folder without its outer spaces, a slash, the number and the suffix. The number
// is written as it is, sign included: -3 gives "-3_RiES1.pdf".
TEST(CatalogoInformes, BuildsThePdfPath)
{
    struct Caso
    {
        const char* carpeta;
        qint16 numero;
        const char* ruta;
    };
    const Caso casos[] = {
        {"/home/u/pdf", 12, "/home/u/pdf/12_RiES1.pdf"},
        {"   /home/u/pdf  ", 12, "/home/u/pdf/12_RiES1.pdf"},
        // The separator is always put in: a folder that ends with one gives two in a row.
        {"/home/u/pdf/", 7, "/home/u/pdf//7_RiES1.pdf"},
        {"/home/u/pdf", -3, "/home/u/pdf/-3_RiES1.pdf"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rutaPDF(QString::fromLatin1(c.carpeta), c.numero, QStringLiteral("_RiES1.pdf")),
                  QString::fromLatin1(c.ruta));
}

// Only a lowercase ".pdf" at the very end is replaced by "-Signat.pdf". One in a folder's name or
// earlier in the file name stays, so "12.pdf.pdf" becomes "12.pdf-Signat.pdf", and a path with any
// other ending gives an empty result.
TEST(FirmarPDF, SignedCopyReplacesTheFinalPdfOnly)
{
    EXPECT_EQ(RutaPDFSignat(QStringLiteral("/d/12_RiES1.pdf")), QStringLiteral("/d/12_RiES1-Signat.pdf"));
    EXPECT_EQ(RutaPDFSignat(QStringLiteral("/d/copia.pdf/12_RiES1.pdf")),
              QStringLiteral("/d/copia.pdf/12_RiES1-Signat.pdf"));
    EXPECT_EQ(RutaPDFSignat(QStringLiteral("/d/12.pdf.pdf")), QStringLiteral("/d/12.pdf-Signat.pdf"));
    EXPECT_EQ(RutaPDFSignat(QStringLiteral("/d/12_RiES1.PDF")), QString());
    EXPECT_EQ(RutaPDFSignat(QStringLiteral("/d/12.pdfx")), QString());
}

// A result of 1 here goes with no signed copy on disk, and the source PDF is still in its place.
TEST(FirmarPDF, StandInSignsNothing)
{
    test::TempProgramFolder carpeta;
    const QString ruta = carpeta.write(QStringLiteral("12_RiES1.pdf"), "%PDF-1.4\n");
    EXPECT_EQ(FirmarPDF(QStringLiteral("id"), QStringLiteral("Jordi"), QStringLiteral("ITV"),
                        QStringLiteral("Sabadell"), ruta),
              1);
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(RutaPDFSignat(ruta)));
}

namespace {

// The first row of a window's first query for a project.
db::Recordset primeraConsulta(const char* ventana, qint16 numero, qint16 tipo)
{
    // This connection ends with the function while the caller goes on reading the returned
    // recordset, so the rows have to outlive it.
    db::Connection cn;
    EXPECT_TRUE(cn.open(gCadenaConexion));
    ErrorScope scope;
    const QList<ConsultaCarga> q =
        consultasInforme(*ventanaInforme(QString::fromLatin1(ventana)), numero, tipo);
    EXPECT_FALSE(q.isEmpty());
    // The check above does not stop the function, and GoogleTest's fatal checks cannot be used
    // where a value is returned; value(0) gives a default query on an empty list instead of
    // reading out of range.
    db::Recordset rs = cn.openRecordset(q.value(0).sql);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    return rs;
}

} // namespace

// Runs every window's SQL with each of the three kinds, also for windows that take none. No rows
// are asked for: a query passes when it opens without an error, which is enough to catch a missing
// table or column.
TEST_F(InformesTest, EveryWindowsQueriesRunOnTheUpgradedDatabase)
{
    db::Connection cn;
    ASSERT_TRUE(cn.open(gCadenaConexion));
    for (const VentanaInforme& v : catalogoInformes()) {
        for (qint16 tipo : {qint16(1), qint16(2), qint16(-2)}) {
            for (const ConsultaCarga& c : consultasInforme(v, 4, tipo)) {
                // A scope for each query ties a failure to the SQL printed with it.
                ErrorScope scope;
                db::Recordset rs = cn.openRecordset(c.sql);
                EXPECT_TRUE(rs.isOpen() && !scope.pending())
                    << v.nombre.toStdString() << ": " << c.sql.toStdString() << ": "
                    << scope.failure().description.toStdString();
            }
        }
    }
    // This window has no queries, so the loops above tried nothing for it.
    EXPECT_TRUE(consultasInforme(*ventanaInforme(QStringLiteral("frmRptManteniment2")), 4, 0).isEmpty());
    const QList<ConsultaCarga> frigo =
        consultasInforme(*ventanaInforme(QStringLiteral("frmRptFrigo1")), 4, 0);
    ASSERT_EQ(frigo.size(), 4);
    EXPECT_EQ(frigo[0].sql, QStringLiteral("SELECT * FROM Frigo WHERE IdProyecto = 4"));
    EXPECT_EQ(frigo[2].sql,
              QStringLiteral("SELECT * FROM FrigoProves WHERE Nom_SF = 'SF2' AND IdProyectoF = 4"));
    // Only the main Frigo row is required; the three queries after it may find nothing, as in a
    // certificate with fewer than three systems.
    EXPECT_TRUE(frigo[0].requiereFila);
    EXPECT_FALSE(frigo[1].requiereFila || frigo[2].requiereFila || frigo[3].requiereFila);
}

TEST_F(InformesTest, CalculationQueriesReadOnlyTheirKind)
{
    // Project 5 exists in both formats; its calculations are stored under kinds 1, 2 and -2.
    exec({"INSERT INTO Rite (IdProyecto, Cliente) VALUES (5, 'Titular antic')",
          "INSERT INTO RiteES (IdProyecto, Cliente) VALUES (5, 'Titular nou')"});
    // Each kind gets its own row in all five tables, with the kind written into the text: kind -2
    // stores 'gen -2', 'acs -2' and 'c-2'. A query that matched on the project alone would meet
    // three rows instead of one.
    for (int tipo : {1, 2, -2}) {
        const QString t = QString::number(tipo);
        exec({"INSERT INTO Generadores (IdProyecto, TipoP, Ubicacion) VALUES (5, " + t + ", 'gen " + t + "')",
              "INSERT INTO Generadores2 (IdProyecto, TipoP) VALUES (5, " + t + ")",
              "INSERT INTO Generadores3 (IdProyecto, TipoP) VALUES (5, " + t + ")",
              "INSERT INTO ACSSolar (IdProyecto, TipoP, Ubicacion) VALUES (5, " + t + ", 'acs " + t + "')",
              "INSERT INTO Calefaccion (IdProyecto, TipoP, Tipo) VALUES (5, " + t + ", 'c" + t + "')"});
    }
    struct Caso
    {
        const char* ventana;
        qint16 tipo;
        const char* columna;
        const char* valor;
        // The holder's name shows which certificate table was joined: Rite for kind 1, RiteES for
        // 2 and -2.
        const char* titular;
    };
    const Caso casos[] = {
        {"frmRptGeneradors", 1, "Ubicacion", "gen 1", "Titular antic"},
        {"frmRptGeneradors", 2, "Ubicacion", "gen 2", "Titular nou"},
        {"frmRptGeneradors", -2, "Ubicacion", "gen -2", "Titular nou"},
        {"frmRptACSSolar", 1, "Ubicacion", "acs 1", "Titular antic"},
        {"frmRptACSSolar", 2, "Ubicacion", "acs 2", "Titular nou"},
        {"frmRptACSSolar", -2, "Ubicacion", "acs -2", "Titular nou"},
        {"frmRptCalefaccio", 1, "Tipo", "c1", "Titular antic"},
        {"frmRptCalefaccio", -2, "Tipo", "c-2", "Titular nou"},
    };
    for (const Caso& c : casos) {
        db::Recordset rs = primeraConsulta(c.ventana, 5, c.tipo);
        // The count comes first and is fatal: more than one row means the kind was not filtered,
        // and with none there is no value to read.
        ASSERT_EQ(rs.RecordCount(), 1) << c.ventana << " " << c.tipo;
        EXPECT_EQ(rs.value(QLatin1String(c.columna)).toString(), QString::fromUtf8(c.valor)) << c.ventana;
        EXPECT_EQ(rs.value("Cliente").toString(), QString::fromUtf8(c.titular)) << c.ventana << " " << c.tipo;
    }
}

// Kind 1 reads the earlier format; 2, -2 and also 0 read the current one. DescVia is stored only
// in RiteES3, so finding 'Passeig' shows that the query brings in that table along with RiteES.
TEST_F(InformesTest, DeclarationQueryReadsTheFormatOfTheKind)
{
    exec({"INSERT INTO Rite (IdProyecto, Cliente) VALUES (5, 'Titular antic')",
          "INSERT INTO RiteES (IdProyecto, Cliente) VALUES (5, 'Titular nou')",
          "INSERT INTO RiteES3 (IdProyecto, DescVia) VALUES (5, 'Passeig')"});
    for (const char* ventana : {"frmRptResponsable", "frmRptResponsable2"}) {
        EXPECT_EQ(primeraConsulta(ventana, 5, 1).value("Cliente").toString(),
                  QStringLiteral("Titular antic"));
        for (qint16 tipo : {qint16(2), qint16(-2), qint16(0)}) {
            db::Recordset rs = primeraConsulta(ventana, 5, tipo);
            EXPECT_EQ(rs.value("Cliente").toString(), QStringLiteral("Titular nou")) << tipo;
            EXPECT_EQ(rs.value("DescVia").toString(), QStringLiteral("Passeig")) << tipo;
        }
    }
}
