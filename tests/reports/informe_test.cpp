/*
 * Loads report documents from database rows and page templates, then checks the text, sheet count,
 * files and errors that come out. Each test puts its own rows and templates on top of those from
 * SetUp, calls CargarDocumento for a document, and hands that to EscribirPDF or SacarDocumento.
 * SacarDocumento prints when the folder is blank; otherwise it writes a PDF and signs it if a
 * certificate identifier is set. The fixture's printer and signer record their calls, so a test
 * can also check that they were not used. A failure is a null document or false, with the reason
 * left in the ErrorScope open at that moment, so a scope must be open before the call under test.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/reports/InformesFixture.h"
#include "tests/support/ParaulesSistema.h"

using namespace vorlu;
using vorlu::test::InformesTest;
using vorlu::test::paginasPDF;
using vorlu::test::textoPDF;

namespace {

// The result of the lookup is dereferenced unchecked, so the name must be one that ventanaInforme
// knows.
const VentanaInforme& ventana(const char* nombre)
{
    return *ventanaInforme(QString::fromLatin1(nombre));
}

// A file that cannot be opened reads as an empty array, so a startsWith or endsWith check on it
// fails like any other mismatch.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Gives each test a two-page template and two projects, 1 and 2. Project 3 is left without a row
// on purpose: the test of failed loads relies on it.
class CargaInforme : public InformesTest
{
protected:
    void SetUp() override
    {
        InformesTest::SetUp();
        // Two page elements make two sheets for one row, which is the count of 2 that the loading,
        // printing and export tests expect. Each page has its own placeholder, so a page left
        // unfilled shows up.
        plantilla(QStringLiteral("rptRiteES1.rpt"),
                  QStringLiteral("<page><p>TITULAR {{Cliente}} NUM {{NumProjecte}}</p></page>"
                                 "<page><p>SEGON FULL {{Poblacion}}</p></page>"));
        // The doubled quote is SQL's escape: the stored name is Ca l'Anna, and the tests look for
        // it with a single quote.
        exec({"INSERT INTO RiteES (IdProyecto, Cliente, Poblacion) VALUES (1, 'Ca l''Anna', 'Olot')",
              "INSERT INTO RiteES (IdProyecto, Cliente, Poblacion) VALUES (2, 'Cal Bernat', 'Vic')"});
    }

    // Returns null when the load fails. It opens no ErrorScope of its own, so the caller's scope
    // receives the error.
    std::shared_ptr<DocumentoInforme> cargar(const char* nombre, qint16 numero, qint16 tipo = 0)
    {
        return CargarDocumento(ventana(nombre), numero, tipo, entorno());
    }

    // Writes the document and gives its text.
    QString texto(const DocumentoInforme& doc, const QString& nombre)
    {
        const QString ruta = carpetaPDF() + QLatin1Char('/') + nombre;
        // EXPECT and not ASSERT, because the fatal macros can only be used in functions that
        // return void. After a failed write the text is still read, and the caller's checks run on
        // it.
        EXPECT_TRUE(EscribirPDF(doc, ruta, QStringLiteral("prova")));
        return textoPDF(ruta);
    }
};

TEST_F(CargaInforme, FillsEveryPageFromTheProjectsRow)
{
    ErrorScope scope;
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(scope.pending());
    EXPECT_EQ(doc->hojas(), 2);
    const QString t = texto(*doc, QStringLiteral("a.pdf"));
    EXPECT_TRUE(t.contains(QStringLiteral("TITULAR Ca l'Anna NUM 1"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("SEGON FULL Olot")));
}

TEST_F(CargaInforme, TwoLoadsKeepTheirOwnData)
{
    // Both documents are loaded before either is written. If they shared their row data, the first
    // PDF would print Cal Bernat.
    ErrorScope scope;
    auto primero = cargar("frmRptRiteES", 1);
    auto segundo = cargar("frmRptRiteES", 2);
    ASSERT_TRUE(primero && segundo);
    EXPECT_TRUE(texto(*primero, QStringLiteral("1.pdf")).contains(QStringLiteral("TITULAR Ca l'Anna")));
    EXPECT_TRUE(texto(*segundo, QStringLiteral("2.pdf")).contains(QStringLiteral("TITULAR Cal Bernat")));
}

TEST_F(CargaInforme, FailuresGiveNoDocument)
{
    // An error of 0 means that some failure must be pending but its number is not compared.
    struct Caso
    {
        const char* descripcion;
        std::function<void()> preparar;
        const char* ventana;
        qint16 numero;
        qint32 error;
    };
    const Caso casos[] = {
        {"no row for the project", [] {}, "frmRptRiteES", 3, errInforme::SinDatos},
        {"missing template", [] {}, "frmRptRiteES2", 1, errInforme::SinPlantilla},
        {"template not well formed",
         [this] {
             plantilla(QStringLiteral("rptRiteES1.rpt"), QStringLiteral("<page>{{Cliente|negreta}}</page>"));
         },
         "frmRptRiteES", 1, errInforme::PlantillaMala},
        {"failed query", [this] { exec({"DROP TABLE RiteES3"}); }, "frmRptRiteES", 1, 0},
    };
    // The cases share one fixture and run in order, so what one prepares stays in place for those
    // after it. A new case that needs the good RiteES template has to go before the one that
    // overwrites it.
    for (const Caso& c : casos) {
        c.preparar();
        // A scope for each case keeps one case's failure from being taken for the next one's.
        ErrorScope scope;
        EXPECT_FALSE(cargar(c.ventana, c.numero)) << c.descripcion;
        ASSERT_TRUE(scope.pending()) << c.descripcion;
        if (c.error) {
            EXPECT_EQ(scope.failure().number, c.error) << c.descripcion;
        }
    }
}

// The failure a load of the document met, in a child process as another user
// (nobody): its number and description, one line after the other.
QByteArray cargaComoOtroUsuario(const std::function<void()>& cargar)
{
    // The pipe is made before the fork so that both processes hold its ends. Trouble in the helper
    // itself comes back as a plain word such as "pipe" or "fork", which cannot equal the expected
    // number and description, so the test fails and shows the cause.
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "pipe";
    const pid_t hijo = ::fork();
    if (hijo < 0)
        return "fork";
    if (hijo == 0) {
        ::close(tubo[0]);
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ErrorScope scope;
        cargar();
        // The child's memory is a copy, so the failure can reach the parent only as bytes through
        // the pipe. The child then leaves by _exit, which runs no destructors, and so does not
        // tear down the fixture that the parent is still using.
        const QByteArray dicho = QByteArray::number(scope.failure().number) + '\n' + scope.failure().description.toUtf8();
        scope.clear();
        ::_exit(::write(tubo[1], dicho.constData(), size_t(dicho.size())) == dicho.size() ? 0 : 3);
    }
    ::close(tubo[1]);
    QByteArray dicho;
    char bloque[4096];
    // read gives 0 only when every write end is closed, which is why the parent closes its own
    // first; otherwise this loop would wait forever. Reading to the end before waitpid also keeps
    // a child with a long message from blocking on a full pipe.
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;)
        dicho.append(bloque, n);
    ::close(tubo[0]);
    int estado = 0;
    // The number returned is the raw wait status, not the exit code: on Linux a child that left
    // with 2, unable to change user, gives "child 512".
    if (::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return "child " + QByteArray::number(estado);
    return dicho;
}

// A template the disk will not give, a folder in its place or one the user may
// not read (as another user: the administrator reads every file), is told as one
// that cannot be read, with the system's words on the detail line; never as a
// template not well formed.
TEST_F(CargaInforme, ATemplateThatCannotBeReadIsToldSo)
{
    // A directory is created at the very path of the template, so the path exists but reading it
    // fails with EISDIR.
    const QString carpeta = folder.file(QStringLiteral("rpt/") + ventana("frmRptRiteES2").plantilla);
    ASSERT_TRUE(QDir().mkpath(carpeta));
    {
        ErrorScope scope;
        EXPECT_FALSE(cargar("frmRptRiteES2", 1));
        ASSERT_TRUE(scope.pending());
        EXPECT_EQ(scope.failure().number, errInforme::SinPlantilla);
        EXPECT_EQ(scope.failure().description,
                  QStringLiteral("No s'ha pogut llegir la plantilla %1.\nDetall: ").arg(carpeta) +
                      test::paraulesSistema(EISDIR));
        scope.clear();
    }
    // Only root can switch to another user, so the second half is skipped for a normal user; the
    // directory case above has already run.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user needs a test run by the administrator";
    const QString plantilla = folder.file(QStringLiteral("rpt/rptRiteES1.rpt"));
    // Qt's permission digits are hexadecimal, for owner, current user, group and others. The 5 for
    // others lets the second user pass through both folders, so the refusal comes from the
    // template and not from the way to it.
    for (const QString& paso : {folder.path(), folder.file(QStringLiteral("rpt"))})
        ASSERT_TRUE(QFile::setPermissions(paso, QFileDevice::Permissions(0x7755)));
    // Read and write for the owner alone: the other user gets EACCES on opening it.
    ASSERT_TRUE(QFile::setPermissions(plantilla, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(cargaComoOtroUsuario([this] { cargar("frmRptRiteES", 1); }),
              QByteArray::number(errInforme::SinPlantilla) + '\n' +
                  (QStringLiteral("No s'ha pogut llegir la plantilla %1.\nDetall: ").arg(plantilla) +
                   test::paraulesSistema(EACCES))
                      .toUtf8());
}

TEST_F(CargaInforme, FailedConnectionGivesNoDocument)
{
    // Only the connection string of this local copy changes. It names a database file that the
    // test never creates.
    EntornoInforme e = entorno();
    e.cadenaConexion =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + folder.file("no.mdb");
    ErrorScope scope;
    EXPECT_FALSE(CargarDocumento(ventana("frmRptRiteES"), 1, 0, e));
    EXPECT_TRUE(scope.pending());
}

TEST_F(CargaInforme, DocumentWithoutDataLoadsForAnyNumber)
{
    // The template has no placeholders and no row is added for 999. The load must succeed all the
    // same, unlike project 3 of frmRptRiteES, which fails with SinDatos.
    plantilla(QStringLiteral("rptManteniment2.rpt"), QStringLiteral("<page>CONDICIONS GENERALS</page>"));
    ErrorScope scope;
    auto doc = cargar("frmRptManteniment2", 999);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(scope.pending());
    EXPECT_EQ(doc->hojas(), 1);
}

TEST_F(CargaInforme, ContractJoinsTheCertificatesOwnClient)
{
    // The default text is printed when the value is empty. movil has no default, so without a
    // client nothing follows MOBIL.
    plantilla(QStringLiteral("rptManteniment1.rpt"),
              QStringLiteral("<page>CONTRACTE {{titular|default:(sense client)}} MOBIL {{movil}}</page>"));
    // Neither the titulars nor the clients have an identity number; a number
    // shared would match them all.
    exec({"INSERT INTO Mante (IdProyecto, Dni, IdCliente) VALUES (8, '', 2)",
          "INSERT INTO Mante (IdProyecto, Dni, IdCliente) VALUES (9, '', 0)",
          "INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (1, 'Pere Pou', '', '600000001')",
          "INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (2, 'Pere Pou Fill', '', "
          "'600000002')"});
    ErrorScope scope;
    // Certificate 8 links to client 2. A join on the blank dni would match both clients and give
    // two sheets, or the wrong mobile number; the sheet count and the two text checks catch
    // either.
    auto contracte = cargar("frmRptManteniment", 8);
    ASSERT_TRUE(contracte);
    EXPECT_EQ(contracte->hojas(), 1);
    const QString t = texto(*contracte, QStringLiteral("m.pdf"));
    EXPECT_TRUE(t.contains(QStringLiteral("CONTRACTE Pere Pou Fill MOBIL 600000002"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("600000001")));
    // No client linked: one contract, the client's values empty.
    auto sinCliente = cargar("frmRptManteniment", 9);
    ASSERT_TRUE(sinCliente);
    EXPECT_EQ(sinCliente->hojas(), 1);
    EXPECT_TRUE(texto(*sinCliente, QStringLiteral("n.pdf"))
                    .contains(QStringLiteral("CONTRACTE (sense client) MOBIL")));
    EXPECT_FALSE(scope.pending());
}

TEST_F(CargaInforme, EachRowOfTheFirstQueryGetsItsPages)
{
    plantilla(QStringLiteral("rptManteniment1.rpt"), QStringLiteral("<page>CONTRACTE {{titular}}</page>"));
    exec({"INSERT INTO Clientes (IdCliente, titular, dni) VALUES (1, 'Pere Pou', '12345678Z')",
          "INSERT INTO Clientes (IdCliente, titular, dni) VALUES (2, 'Pere Pou Fill', '12345678Z')",
          "INSERT INTO Clientes (IdCliente, titular, dni) VALUES (3, 'Anna Mas', '87654321X')"});
    // This query is handed to the load directly. It matches two of the three clients, so the
    // one-page template must come out twice, in IdCliente order.
    const QList<ConsultaCarga> dosFiles{
        {QString(), QStringLiteral("SELECT * FROM Clientes WHERE dni = '12345678Z' ORDER BY IdCliente")}};
    ErrorScope scope;
    auto dos = CargarDocumento(ventana("frmRptManteniment"), dosFiles, 8, 0, entorno());
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->hojas(), 2);
    const QString t = texto(*dos, QStringLiteral("d.pdf"));
    // The shorter text is also the beginning of the longer one, so this finds whichever contract
    // comes first. Were the Fill contract first, both positions would be equal, and the strict
    // comparison below would fail.
    const qsizetype primer = t.indexOf(QStringLiteral("CONTRACTE Pere Pou"));
    const qsizetype segon = t.indexOf(QStringLiteral("CONTRACTE Pere Pou Fill"));
    EXPECT_GE(primer, 0) << t.toStdString();
    EXPECT_GT(segon, primer);
    EXPECT_FALSE(t.contains(QStringLiteral("Anna Mas")));
}

TEST_F(CargaInforme, RefrigerationReadsItsFourRecordsets)
{
    // The name before the colon picks the recordset that a field is read from; a field without one
    // comes from the main row.
    plantilla(
        QStringLiteral("rptCertificatInstalacioFrigo.rpt"),
        QStringLiteral("<page>{{NombreCliente}} SF1={{SF1:Camp1|default:cap}} SF2={{SF2:Camp1|default:cap}}"
                       " SF3={{SF3:Camp1|default:cap}}</page>"));
    // Only SF2 has a test row, so SF1 and SF3 are empty recordsets. They must fall back to "cap"
    // without making the load fail.
    exec({"INSERT INTO Frigo (IdProyecto, NombreCliente) VALUES (4, 'Frigorífics Rubí')",
          "INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF, Camp1) VALUES (1, 4, 'SF2', '24')"});
    ErrorScope scope;
    auto doc = cargar("frmRptFrigo1", 4);
    ASSERT_TRUE(doc) << scope.failure().description.toStdString();
    const QString t = texto(*doc, QStringLiteral("f.pdf"));
    EXPECT_TRUE(t.contains(QStringLiteral("Frigorífics Rubí SF1=cap SF2=24 SF3=cap"))) << t.toStdString();
}

TEST_F(CargaInforme, PrintsTheCopiesAskedNotCollated)
{
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    // The number of copies must reach the printer unchanged, even when it is negative.
    for (qint16 copias : {qint16(3), qint16(1), qint16(-2)}) {
        // A folder of nothing but spaces counts as no folder, so both values print.
        for (const char* carpeta : {"", "   "}) {
            // Emptied on each turn, so that the count of 1 below refers to this call alone.
            impresora.trabajos.clear();
            ErrorScope scope;
            EXPECT_TRUE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, copias,
                                       QString::fromLatin1(carpeta), entorno()));
            ASSERT_EQ(impresora.trabajos.size(), 1);
            EXPECT_EQ(impresora.trabajos[0].copias, copias);
            EXPECT_FALSE(impresora.trabajos[0].intercaladas);
            EXPECT_EQ(impresora.trabajos[0].hojas, 2);
            EXPECT_EQ(impresora.trabajos[0].titulo, QStringLiteral("Imprimir RITE Energia Solar - 1"));
        }
    }
    // With the printer made to fail, the same document must give false and the Impresion error.
    impresora.falla = true;
    ErrorScope scope;
    EXPECT_FALSE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, QString(), entorno()));
    EXPECT_EQ(scope.failure().number, errInforme::Impresion);
}

TEST_F(CargaInforme, ExportsIntoTheFolderUnderTheWindowsName)
{
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    ErrorScope scope;
    // The spaces around the folder are trimmed before the path is built. The file name is the
    // project number, an underscore and the window's own name: 1_RiES1.pdf.
    EXPECT_TRUE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1,
                               QStringLiteral("  ") + carpetaPDF() + "  ", entorno()));
    const QString ruta = carpetaPDF() + QStringLiteral("/1_RiES1.pdf");
    EXPECT_EQ(paginasPDF(ruta), 2);
    EXPECT_TRUE(textoPDF(ruta).contains(QStringLiteral("Ca l'Anna")));
    EXPECT_TRUE(impresora.trabajos.isEmpty());
    EXPECT_TRUE(firmador.llamadas.isEmpty());

    // A folder ending in a separator, and the calculation windows' names by kind.
    plantilla(QStringLiteral("rptGeneradors.rpt"), QStringLiteral("<page>{{Cliente}}</page>"));
    // The two calculations share project 1 and differ only in TipoP, so the kind has to select
    // both the row and the file name. With one name for both, the second export would overwrite
    // the first.
    exec({"INSERT INTO Rite (IdProyecto, Cliente) VALUES (1, 'Antic')",
          "INSERT INTO Generadores (IdProyecto, TipoP) VALUES (1, 1)",
          "INSERT INTO Generadores (IdProyecto, TipoP) VALUES (1, -2)"});
    for (qint16 tipo : {qint16(1), qint16(-2)}) {
        auto calc = cargar("frmRptGeneradors", 1, tipo);
        ASSERT_TRUE(calc);
        EXPECT_TRUE(
            SacarDocumento(ventana("frmRptGeneradors"), *calc, 1, tipo, 1, carpetaPDF() + "/", entorno()));
    }
    EXPECT_TRUE(QFile::exists(carpetaPDF() + QStringLiteral("/1_RiteGeneradors.pdf")));
    EXPECT_TRUE(QFile::exists(carpetaPDF() + QStringLiteral("/1_RiESGeneradors.pdf")));
    EXPECT_FALSE(scope.pending());
}

TEST_F(CargaInforme, ExportOverAnOlderFileReplacesIt)
{
    const QString ruta = carpetaPDF() + QStringLiteral("/1_RiES1.pdf");
    // The old content is not a PDF, so finding %PDF at the start afterwards proves that the file
    // was replaced.
    folder.write(QStringLiteral("pdf/1_RiES1.pdf"), "antic");
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    ErrorScope scope;
    EXPECT_TRUE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), entorno()));
    EXPECT_TRUE(leer(ruta).startsWith("%PDF"));
}

TEST_F(CargaInforme, FailedExportSignsNothing)
{
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    EntornoInforme e = entorno();
    // With an identifier set, signing would follow a successful write. The empty call list shows
    // that the failed write stopped the process before the signer.
    e.certIdentificador = QStringLiteral("cert-1");
    ErrorScope scope;
    EXPECT_FALSE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, folder.file("no/existeix"), e));
    EXPECT_EQ(scope.failure().number, errInforme::EscrituraPDF);
    EXPECT_TRUE(firmador.llamadas.isEmpty());
}

TEST_F(CargaInforme, SignsTheFileItJustWrote)
{
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    const QString ruta = carpetaPDF() + QStringLiteral("/1_RiES1.pdf");
    // Where the signed copy is first written, beside the document. It must be gone after success
    // and after failure.
    const QString signat = carpetaPDF() + QStringLiteral("/1_RiES1-Signat.pdf");

    // A blank identifier signs nothing.
    EntornoInforme e = entorno();
    e.certIdentificador = QStringLiteral("   ");
    EXPECT_TRUE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), e));
    EXPECT_TRUE(firmador.llamadas.isEmpty());
    EXPECT_FALSE(leer(ruta).contains("%signat"));

    // A signature that verifies: the signed copy takes the file's place.
    e.certIdentificador = QStringLiteral("cert-1");
    // The spaces around the subject are kept and must reach the signer as they are; blanks matter
    // only in deciding whether there is an identifier at all.
    e.certSubjecte = QStringLiteral(" Jordi Soler ");
    e.firmaEmpresa = QStringLiteral("ITV, SL");
    e.firmaPoblacio = QStringLiteral("Sabadell");
    ErrorScope scope;
    EXPECT_TRUE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), e));
    EXPECT_FALSE(scope.pending());
    ASSERT_EQ(firmador.llamadas.size(), 1);
    // The order of the arguments is part of the contract: identifier, subject, company, town and
    // the path of the PDF.
    EXPECT_EQ(firmador.llamadas[0].argumentos,
              (QStringList{"cert-1", " Jordi Soler ", "ITV, SL", "Sabadell", ruta}));
    // The PDF was already on disk when the signer was called.
    EXPECT_TRUE(firmador.llamadas[0].existia);
    // The ending comes from the signed copy, so finding it under the document's own name shows
    // that the copy took its place.
    EXPECT_TRUE(leer(ruta).endsWith("%signat\n"));
    EXPECT_FALSE(QFile::exists(signat));

    // A signature that fails leaves nothing of the document.
    firmador.resultado = 1;
    // The signed file of the previous export is still at this path. The new export overwrites it,
    // and the failed signature then removes the result, so neither an unsigned nor an older
    // document remains.
    EXPECT_FALSE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), e));
    EXPECT_EQ(scope.failure().number, errInforme::Firma);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(signat));

    // Success reported without a signed copy written is a failure too.
    scope.clear();
    firmador.resultado = 0;
    // The signer now returns 0 but writes no copy. The result must depend on the copy being there,
    // not on the return code alone.
    firmador.escribeCopia = false;
    EXPECT_FALSE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), e));
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(CargaInforme, SigningStandInLeavesNoUnsignedFile)
{
    auto doc = cargar("frmRptRiteES", 1);
    ASSERT_TRUE(doc);
    EntornoInforme e = entorno();
    // FirmarPDF itself is called here and not the recording signer. The call is expected to fail
    // with Firma, and the PDF already written must be removed.
    e.firmador = FirmarPDF;
    e.certIdentificador = QStringLiteral("cert-1");
    ErrorScope scope;
    EXPECT_FALSE(SacarDocumento(ventana("frmRptRiteES"), *doc, 1, 0, 1, carpetaPDF(), e));
    EXPECT_EQ(scope.failure().number, errInforme::Firma);
    EXPECT_FALSE(QFile::exists(carpetaPDF() + QStringLiteral("/1_RiES1.pdf")));
}
