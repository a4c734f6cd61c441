// What signing and merging refuse to read, and what they say of it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <cctype>
#include <exception>
#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/PdfSignature.h"
#include "reports/signing/FirmarPDF.h"
#include "reports/signing/UnirPDFs.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/reports/signing/DeclaracioFixture.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// A file that can't be opened reads as an empty array, the same as an empty file. Comparing before
// and after therefore also works for a file that never existed, but a test that must tell the two
// apart has to ask QFile::exists as well.
QByteArray contingutDe(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so whatever stood at the path is replaced. QFile::write
// returns the number of bytes taken, or -1 on error, so a short or failed write gives false.
bool escriure(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the PDF's bytes with its only "/Count n" changed to `compte`, one digit
// for one, so that every offset stays right.
bool ambCompte(const QString& ruta, QByteArray bytes, int compte)
{
    // The search text is seven characters long, so the digit stands at `at + 7`. The result is
    // false, with nothing written, when there is no count, when there is a second one, when the
    // value isn't exactly one digit, or when `compte` is outside 0 to 9. For example "/Count 1"
    // with `compte` 3 becomes "/Count 3".
    const qsizetype at = bytes.indexOf("/Count ");
    if (at < 0 || bytes.indexOf("/Count ", at + 1) >= 0 || !std::isdigit(uchar(bytes[at + 7])) ||
        std::isdigit(uchar(bytes[at + 8])) || compte < 0 || compte > 9)
        return false;
    bytes[at + 7] = char('0' + compte);
    return escriure(ruta, bytes);
}

// Writes a copy of the PDF whose pages hang from one node between them and the
// page tree's root, with the /Count given to the root and to that node.
bool ambNode(const QString& origen, const QString& desti, int compteArrel, int compteNode)
{
    // qpdf reports its failures by throwing; they become false here, so the caller's ASSERT_TRUE
    // stops the test instead of an exception escaping.
    try {
        QPDF doc;
        doc.processFile(QFile::encodeName(origen).constData());
        QPDFObjectHandle arrel = doc.getRoot().getKey("/Pages");
        // This handle refers to the page array itself, which passes to the new node below. The
        // root must then get an array of its own: appending the node to this one would make the
        // node its own kid.
        QPDFObjectHandle fulles = arrel.getKey("/Kids");
        // The node has to be an indirect object, because it is pointed to from several places: the
        // root's /Kids and the /Parent of each page.
        QPDFObjectHandle node = doc.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
        node.replaceKey("/Parent", arrel);
        node.replaceKey("/Kids", fulles);
        // Neither count is worked out from the pages; both go in as the caller gives them. With
        // two pages, 2 and 2 make a sound tree, 2 and 3 make only the node wrong, and 3 and 2 make
        // only the root wrong.
        node.replaceKey("/Count", QPDFObjectHandle::newInteger(compteNode));
        // Each page must name the node as its parent, or climbing from a page would skip the new
        // level.
        for (QPDFObjectHandle fulla : fulles.aitems())
            fulla.replaceKey("/Parent", node);
        QPDFObjectHandle fills = QPDFObjectHandle::newArray();
        fills.appendItem(node);
        arrel.replaceKey("/Kids", fills);
        arrel.replaceKey("/Count", QPDFObjectHandle::newInteger(compteArrel));
        // The writer lays out the file anew with a cross-reference table that fits it, so the
        // counts are the only thing that can be wrong in the result.
        QPDFWriter writer(doc, QFile::encodeName(desti).constData());
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Two sound one-page inputs, `u` and `dos`, for each test to mix with a file of its own. Refusals
// are checked through motiu() for the message and capSortida() for the folder, while the tests
// themselves compare the bytes of the inputs. The paths and the folder come from the base fixture.
class RefusosTest : public DeclaracioFixture
{
protected:
    // One page in each file: the page totals expected after a merge count on it. The words "full
    // u" and "full dos" are what the tests look for later in the extracted text.
    bool escriureFulls() override
    {
        return escriurePDF(u, {QStringLiteral("Declaració, full u")})
               && escriurePDF(dos, {QStringLiteral("Declaració, full dos")});
    }

    // Nothing written beside the inputs: no merged file, no signed copy.
    void capSortida()
    {
        EXPECT_FALSE(QFile::exists(unit));
        // Any file in the folder with "Signat" in its name counts as a signed copy, so a test must
        // not give an input a name with that word. Subfolders are not searched.
        const QStringList signats = QDir(carpeta).entryList({QStringLiteral("*Signat*")}, QDir::Files);
        EXPECT_TRUE(signats.isEmpty()) << signats.join(QLatin1Char(' ')).toStdString();
    }
};

// Runs the work in a scope of its own; the failure it left, empty when none.
QString motiu(const std::function<void()>& work)
{
    // With no failure pending the result is "(cap error)", a single line. The callers split the
    // message and require two lines, so work that wrongly succeeds fails there and shows this
    // text.
    ErrorScope scope;
    work();
    return scope.pending() ? scope.failure().description : QStringLiteral("(cap error)");
}

TEST_F(RefusosTest, AnInputEncryptedWithAnOwnerPasswordOnlyIsRefusedByNameAndEveryInputStays)
{
    const QString xifrat = carpeta + QStringLiteral("/12_Xifrat.pdf");
    // The third argument is the user password, left empty here, and the fourth the owner password.
    // That is what separates this file from the one in the next test, which can't be opened
    // without a password.
    ASSERT_TRUE(xifrarPDF(dos, xifrat, QString(), QStringLiteral("owner")));
    // It opens without a password, as a reader shows it.
    ASSERT_TRUE(textoPDF(xifrat).contains(QStringLiteral("full dos")));
    // The sentence says it is encrypted, not that it asks for a password; the
    // detail is what the library shows of its encryption: AES-256 (R6), as it
    // was written, opened with the empty user password.
    const QString frase =
        QStringLiteral("El document PDF %1 està xifrat (el seu autor l'ha protegit contra canvis): no es pot signar ni "
                       "unir")
            .arg(xifrat);
    // A failure's description is two lines: the sentence for the user, then "Detall: " and the
    // library's text. ASSERT_EQ leaves only this lambda, not the test; it keeps parts[1] from
    // being read when there is no second line.
    const auto esperat = [&](const QString& missatge) {
        const QStringList parts = missatge.split(QLatin1Char('\n'));
        ASSERT_EQ(parts.size(), 2) << missatge.toStdString();
        EXPECT_EQ(parts[0], frase);
        EXPECT_TRUE(parts[1].startsWith(QStringLiteral("Detall: "))) << parts[1].toStdString();
        for (const QString& peca : {QStringLiteral("R = 6"), QStringLiteral("AESv3"),
                                    QStringLiteral("user password")})
            EXPECT_TRUE(parts[1].contains(peca)) << parts[1].toStdString();
        // "invalid password" is the detail expected of a file that does need a password, so its
        // presence here would mean that the two cases had been confused.
        EXPECT_FALSE(parts[1].contains(QStringLiteral("invalid password"))) << parts[1].toStdString();
    };

    // The refused file stands between two sound ones, so the check covers inputs both before and
    // after it in the list.
    const QList<QString> entrades = {u, xifrat, dos};
    QList<QByteArray> abans;
    for (const QString& e : entrades)
        abans << contingutDe(e);
    const auto intactes = [&] {
        for (qsizetype i = 0; i < entrades.size(); ++i)
            EXPECT_TRUE(contingutDe(entrades[i]) == abans[i]) << entrades[i].toStdString() << " changed";
    };

    // An empty certificate identifier asks for a merge without a signature. The refusal must be
    // the same either way, so it can't depend on the signing step.
    for (const QString& certificat : {QString(), gCertIdentificador}) {
        SCOPED_TRACE(certificat.isEmpty() ? "merged unsigned" : "merged and signed");
        esperat(motiu([&] { UnirPDFs(entrades, carpeta, unit, certificat); }));
        capSortida();
        intactes();
    }

    SCOPED_TRACE("signed");
    // Starts at 0, the value a successful signing returns, so the 1 expected below can only have
    // come from FirmarPDF.
    qint16 resultat = 0;
    esperat(motiu(
        [&] { resultat = FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, xifrat); }));
    EXPECT_EQ(resultat, 1);
    capSortida();
    intactes();
}

TEST_F(RefusosTest, EachDamagedInputIsRefusedWithItsCauseAndTheLibrarysDetail)
{
    // A page with enough drawn on it that its stored content is long.
    QStringList linies;
    for (int i = 0; i < 40; ++i)
        linies << QStringLiteral("Declaració responsable, línia %1 de la pàgina de prova").arg(i);
    const QString llarga = linies.join(QLatin1Char(' '));
    // The bytes of the sound one-page input are the base for several of the damaged files. They
    // are changed in copies, so `u` itself stays sound for the merges.
    const QByteArray sa = contingutDe(u);
    const QString dosFulls = carpeta + QStringLiteral("/dos_fulls.pdf");
    ASSERT_TRUE(escriurePDF(dosFulls, {QStringLiteral("Full u"), QStringLiteral("Full dos")}));

    // One sentence serves several cases of damage; only the library's detail tells them apart. The
    // %1 is filled in with the path inside the loop.
    const QString estructura = QStringLiteral(
        "El document PDF %1 té l'estructura malmesa: no se'n pot llegir la taula de referències creuades o algun objecte");
    // The cross-reference table is sound: what is wrong is the page tree's count.
    const QString compte = QStringLiteral("L'arbre de pàgines del document PDF %1 no compta bé les pàgines "
                                          "que conté: no es pot signar ni unir");
    const QString bucle = QStringLiteral("L'arbre de pàgines del document PDF %1 fa un bucle (una pàgina o un "
                                         "node hi surt més d'un cop): no es pot signar ni unir");
    // The objects handed to escriureObjectes are referred to by their place in the list: 1 is the
    // catalog, 2 the root of the page tree, 3 this page, 4 its content and 5, where present, a
    // further node. Changing the order would break the references written in the text.
    const QByteArray paginaSola = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>";
    const QByteArray contingut = "<< /Length 27 >>\nstream\n0 0 1 rg 72 700 200 60 re f\nendstream";
    // One row of the table. Whether `fer` is set also says whether the file must exist after the
    // refusal.
    struct Cas
    {
        const char* nom;
        std::function<bool(const QString&)> fer; // writes the damaged file; absent when it makes none
        QString frase;                           // %1: the file
        QString detall;                          // a piece of the library's text
    };
    // The lambdas hold references to the locals above, which outlive the loop that calls them. The
    // count cases put the error at the root in some rows and at the inner node in others: with
    // ambNode(dosFulls, r, 2, 3) the root's 2 is right, so a check of the root alone would let the
    // file through.
    const Cas casos[] = {
        {"missing file", nullptr, QStringLiteral("No es troba el document PDF %1"),
         QStringLiteral("No such file or directory")},
        {"encrypted with a user password",
         [&](const QString& r) { return xifrarPDF(u, r, QStringLiteral("usuari"), QStringLiteral("owner")); },
         QStringLiteral(
             "El document PDF %1 està protegit amb contrasenya (xifrat): no es pot signar ni unir"),
         QStringLiteral("invalid password")},
        {"no startxref", [&](const QString& r) { return escriure(r, sa.left(sa.indexOf("startxref"))); },
         estructura, QStringLiteral("can't find startxref")},
        {"not a PDF at all", [&](const QString& r) { return escriure(r, "%PDF-1.4 i res més\n"); },
         estructura, QStringLiteral("startxref")},
        // Seven bytes more after the header: every offset of the cross-reference
        // table points short of its object.
        {"cross-reference table off by seven bytes",
         [&](const QString& r) {
             // A line that starts with % is a comment in PDF, so the objects keep their meaning
             // and only their positions move. An object at offset 15 would now be at 22 while the
             // table still says 15.
             QByteArray b = sa;
             b.insert(b.indexOf('\n') + 1, "%extra\n");
             return escriure(r, b);
         },
         estructura, QStringLiteral("xref not found")},
        // The page tree's counts against the pages it holds: the root's, and
        // that of a node between the root and the pages.
        {"page tree claiming 3 pages for 1", [&](const QString& r) { return ambCompte(r, sa, 3); }, compte,
         QStringLiteral("/Count is 3, but 1 page is found")},
        {"page tree claiming 1 page for 2",
         [&](const QString& r) { return ambCompte(r, contingutDe(dosFulls), 1); }, compte,
         QStringLiteral("/Count is 1, but 2 pages are found")},
        {"a node of the page tree claiming 3 pages for 2",
         [&](const QString& r) { return ambNode(dosFulls, r, 2, 3); }, compte,
         QStringLiteral("/Count is 3, but 2 pages are found")},
        {"a root claiming 3 pages for a node's 2",
         [&](const QString& r) { return ambNode(dosFulls, r, 3, 2); }, compte,
         QStringLiteral("/Count is 3, but 2 pages are found")},
        {"a root claiming -2 pages for a node's 2",
         [&](const QString& r) { return ambNode(dosFulls, r, -2, 2); }, compte,
         QStringLiteral("/Count is -2, but 2 pages are found")},
        // The cross-reference table is sound: what is wrong is a page tree that
        // comes back to itself.
        {"a /Kids loop back to the root",
         [&](const QString& r) {
             // The walk goes from root 2 to page 3, then to node 5, whose only kid is 2 again. The
             // detail must name object 2, the one met a second time.
             return escriureObjectes(r, {"<< /Type /Catalog /Pages 2 0 R >>",
                                         "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>", paginaSola,
                                         contingut, "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 1 >>"});
         },
         bucle, QStringLiteral("object 2 0")},
        {"a node that is its own kid",
         [&](const QString& r) {
             // Node 5 is met first from the root and again among its own kids, so the detail names
             // object 5 and not the root.
             return escriureObjectes(r, {"<< /Type /Catalog /Pages 2 0 R >>",
                                         "<< /Type /Pages /Kids [5 0 R] /Count 1 >>", paginaSola, contingut,
                                         "<< /Type /Pages /Parent 2 0 R /Kids [3 0 R 5 0 R] /Count 1 >>"});
         },
         bucle, QStringLiteral("object 5 0")},
        {"a page reached twice",
         [&](const QString& r) {
             // The /Count of 2 agrees with the two entries in /Kids, so the refusal has to come
             // from seeing page 3 twice and not from the count.
             return escriureObjectes(r, {"<< /Type /Catalog /Pages 2 0 R >>",
                                         "<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 2 >>", paginaSola,
                                         contingut});
         },
         bucle, QStringLiteral("object 3 0")},
        {"damaged content stream of page 2",
         [&](const QString& r) {
             // Only the second of two equal pages is damaged, so the sentence must give the right
             // page number, counted from 1, and checking the first page alone is not enough.
             return escriurePDF(r, {llarga, llarga}) && malmetreContingut(r, 2);
         },
         QStringLiteral("El contingut de la pàgina 2 del document PDF %1 està malmès"),
         QStringLiteral("content")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QString ruta = carpeta + QStringLiteral("/12_Malmes.pdf");
        // All the cases use the same path. Without this removal the file of one case could still
        // be there for the next, and the missing-file case relies on there being none.
        QFile::remove(ruta);
        if (c.fer) {
            ASSERT_TRUE(c.fer(ruta));
        }
        // For the missing file this is an empty array, and so is the reading afterwards. The
        // QFile::exists check in `comprovar` is what shows that no file was created at the path.
        const QByteArray abans = contingutDe(ruta);
        const QByteArray abansU = contingutDe(u);
        const QString frase = c.frase.arg(ruta);

        // Shared by the merge and the signing, since both must refuse with the same two lines. The
        // work has already run when this is entered, because the message is its argument, so the
        // file checks see the state it left.
        const auto comprovar = [&](const QString& missatge) {
            const QStringList parts = missatge.split(QLatin1Char('\n'));
            ASSERT_EQ(parts.size(), 2) << missatge.toStdString();
            EXPECT_EQ(parts[0], frase);
            EXPECT_TRUE(parts[1].startsWith(QStringLiteral("Detall: "))) << parts[1].toStdString();
            EXPECT_TRUE(parts[1].contains(c.detall, Qt::CaseInsensitive)) << parts[1].toStdString();
            // The detail should carry the system's words, such as "No such file or directory",
            // without the bare name errno.
            EXPECT_FALSE(parts[1].contains(QStringLiteral("errno"))) << parts[1].toStdString();
            capSortida();
            EXPECT_EQ(QFile::exists(ruta), bool(c.fer));
            EXPECT_TRUE(contingutDe(ruta) == abans) << "the damaged file changed";
            EXPECT_TRUE(contingutDe(u) == abansU) << "the sound input changed";
        };
        {
            SCOPED_TRACE("merged");
            // The sound file goes first and a certificate is given, so a merge that signed or
            // wrote anything before reading the second input would leave a trace.
            comprovar(motiu([&] { UnirPDFs({u, ruta}, carpeta, unit, gCertIdentificador); }));
        }
        {
            SCOPED_TRACE("signed");
            qint16 resultat = 0;
            comprovar(motiu([&] {
                resultat = FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, ruta);
            }));
            EXPECT_EQ(resultat, 1);
        }
    }
}

TEST_F(RefusosTest, TreesNestedPastSixtyFourLevelsAreRefusedAndNothingIsWritten)
{
    // Page nodes and form fields have separate sentences, so each row also checks that the right
    // tree is blamed.
    const QString pagines = QStringLiteral(
        "L'arbre de pàgines del document PDF %1 té més de 64 nivells: no es pot signar ni unir");
    const QString camps = QStringLiteral("Els camps del formulari del document PDF %1 s'imbriquen en més de "
                                         "64 nivells: no es pot signar ni unir");
    // The rows name only the members of ArbresNiats they change; the others keep their defaults.
    struct Cas
    {
        ArbresNiats niats;
        QString frase; // %1: the file
    };
    // The file of 20.000 levels is the one seen to crash; 65, one past the limit.
    const Cas casos[] = {
        {{.pagines = 65}, pagines},
        {{.pagines = 20000}, pagines},
        {{.pagines = 100000}, pagines},
        {{.camps = 65}, camps},
        {{.camps = 20000}, camps},
        // Fields reached only by climbing from the widget.
        {{.camps = 65, .nomesPerPare = true}, camps},
        {{.camps = 100000, .nomesPerPare = true}, camps},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 page levels, %2 field levels%3")
                         .arg(c.niats.pagines)
                         .arg(c.niats.camps)
                         .arg(c.niats.nomesPerPare ? QStringLiteral(" by /Parent only") : QString())
                         .toStdString());
        const QString niat = carpeta + QStringLiteral("/12_Niat.pdf");
        ASSERT_TRUE(escriureArbresNiats(niat, c.niats));
        // Taken anew for each row, because the nested file is rewritten at the same path and its
        // bytes differ from one row to the next.
        const QList<QString> entrades = {u, niat, dos};
        QList<QByteArray> abans;
        for (const QString& e : entrades)
            abans << contingutDe(e);
        const auto comprovar = [&](const QString& missatge) {
            const QStringList parts = missatge.split(QLatin1Char('\n'));
            ASSERT_EQ(parts.size(), 2) << missatge.toStdString();
            EXPECT_EQ(parts[0], c.frase.arg(niat));
            EXPECT_TRUE(parts[1].startsWith(QStringLiteral("Detall: "))) << parts[1].toStdString();
            // The detail gives the limit, not the depth found, so the same text is expected for 65
            // levels as for 100000.
            EXPECT_TRUE(parts[1].contains(QStringLiteral("more than 64 levels"))) << parts[1].toStdString();
            capSortida();
            for (qsizetype i = 0; i < entrades.size(); ++i)
                EXPECT_TRUE(contingutDe(entrades[i]) == abans[i]) << entrades[i].toStdString() << " changed";
        };
        {
            // Refused before anything is merged, signed or not.
            SCOPED_TRACE("merged");
            comprovar(motiu([&] { UnirPDFs(entrades, carpeta, unit, gCertIdentificador); }));
        }
        SCOPED_TRACE("signed");
        // Reset for each row: a 1 left from the row before would hide a signing that returned
        // nothing new.
        qint16 resultat = 0;
        comprovar(motiu([&] {
            resultat = FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, niat);
        }));
        EXPECT_EQ(resultat, 1);
    }
}

TEST_F(RefusosTest, AChainOfReferencesTooLongToCopyIsRefusedByTheMerge)
{
    const QString cadena = carpeta + QStringLiteral("/12_Cadena.pdf");
    // Only the merge is tried on this file, and its sentence says just that it can't be merged,
    // unlike the others in this file, which speak of signing too.
    ASSERT_TRUE(escriureArbresNiats(cadena, {.cadena = 100000}));
    const QList<QString> entrades = {u, cadena, dos};
    QList<QByteArray> abans;
    for (const QString& e : entrades)
        abans << contingutDe(e);
    const QStringList parts =
        motiu([&] { UnirPDFs(entrades, carpeta, unit, gCertIdentificador); }).split(QLatin1Char('\n'));
    ASSERT_EQ(parts.size(), 2) << parts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(parts[0],
              QStringLiteral(
                  "El document PDF %1 encadena referències a objectes en més de 1000 nivells: no es pot unir")
                  .arg(cadena));
    EXPECT_TRUE(parts[1].contains(QStringLiteral("more than 1000 levels"))) << parts[1].toStdString();
    capSortida();
    for (qsizetype i = 0; i < entrades.size(); ++i)
        EXPECT_TRUE(contingutDe(entrades[i]) == abans[i]) << entrades[i].toStdString() << " changed";
    // A chain a real page never reaches merges.
    ASSERT_TRUE(escriureArbresNiats(cadena, {.cadena = 900}));
    ErrorScope scope;
    UnirPDFs(entrades, carpeta, unit, gCertIdentificador);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    // One page from each of the three inputs.
    EXPECT_EQ(paginasPDF(unit), 3);
}

// An article thread chains its beads one to the next, and each page lists its
// beads in /B: 1.010 and 2.000 beads were refused, though real writers make
// such files. The merged file keeps the pages, not the thread.
TEST_F(RefusosTest, PagesOfALongArticleThreadSignAndMerge)
{
    for (const int perles : {2000, 20000}) {
        SCOPED_TRACE(QStringLiteral("%1 beads").arg(perles).toStdString());
        const QString fil = carpeta + QStringLiteral("/12_Fil.pdf");
        ASSERT_TRUE(escriureArbresNiats(fil, {.fil = perles}));
        // A merge that succeeds removes its inputs, as checked below, so both sheets have to be
        // written again for the second pass.
        ASSERT_TRUE(escriurePDF(u, {QStringLiteral("Declaració, full u")}));
        ASSERT_TRUE(escriurePDF(dos, {QStringLiteral("Declaració, full dos")}));
        {
            ErrorScope scope;
            EXPECT_EQ(FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, fil), 0);
            EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
            EXPECT_TRUE(pdf::signedWhole(RutaPDFSignat(fil)));
            // The signed copy is dropped so that the next pass, which uses the same names, can't
            // mistake it for its own. The merge below takes the unsigned `fil`, which signing has
            // to leave in place.
            QFile::remove(RutaPDFSignat(fil));
        }
        ErrorScope scope;
        UnirPDFs({u, fil, dos}, carpeta, unit, gCertIdentificador);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        // An assertion, not an expectation: the signature and the text are worth checking only if
        // the merged file has its three pages.
        ASSERT_EQ(paginasPDF(unit), 3);
        EXPECT_TRUE(pdf::signedWhole(unit));
        const QString text = textoPDF(unit);
        EXPECT_TRUE(text.contains(QStringLiteral("full u")) && text.contains(QStringLiteral("full dos")))
            << text.toStdString();
        // The counterpart of the refusals, where every input has to stay: here the merged file
        // replaces them.
        for (const QString& entrada : {u, fil, dos})
            EXPECT_FALSE(QFile::exists(entrada)) << entrada.toStdString();
        // The next pass must produce its own merged file, not find this one.
        QFile::remove(unit);
    }
}

TEST_F(RefusosTest, TreesNestedSixtyFourLevelsSignAndMerge)
{
    // Both trees at the limit, through the whole signing and merging.
    const QString niat = carpeta + QStringLiteral("/12_Niat.pdf");
    const QString perPare = carpeta + QStringLiteral("/12_PerPare.pdf");
    // 64 is the last depth allowed, one less than the 65 refused in the earlier test. This file
    // has both trees at the limit together, while the next has fields that are reached only by way
    // of /Parent.
    ASSERT_TRUE(escriureArbresNiats(niat, {.pagines = 64, .camps = 64}));
    ASSERT_TRUE(escriureArbresNiats(perPare, {.camps = 64, .nomesPerPare = true}));
    // The 64 levels lead to a single page, which is what the page totals below rest on.
    ASSERT_EQ(paginasPDF(niat), 1);
    {
        ErrorScope scope;
        EXPECT_EQ(FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, perPare), 0);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    }
    {
        ErrorScope scope;
        EXPECT_EQ(FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, niat), 0);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        EXPECT_EQ(paginasPDF(RutaPDFSignat(niat)), 1);
    }
    // A scope apart from those of the signings, so that a failure pending here belongs to the
    // merge.
    ErrorScope scope;
    UnirPDFs({u, niat, dos}, carpeta, unit, gCertIdentificador);
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    EXPECT_EQ(paginasPDF(unit), 3);
}

TEST_F(RefusosTest, APageTreeWithANodeBetweenRootAndPagesSignsAndMerges)
{
    // Counts that add up at every level: nothing to refuse.
    const QString dosFulls = carpeta + QStringLiteral("/dos_fulls.pdf");
    const QString niat = carpeta + QStringLiteral("/12_Niat.pdf");
    ASSERT_TRUE(escriurePDF(dosFulls, {QStringLiteral("Full u"), QStringLiteral("Full dos")}));
    // Both counts match the two pages, so this differs from the refused files made by the same
    // helper only in its numbers. It shows that an inner node is not in itself a reason to refuse.
    ASSERT_TRUE(ambNode(dosFulls, niat, 2, 2));
    ASSERT_EQ(paginasPDF(niat), 2);

    {
        ErrorScope scope;
        EXPECT_EQ(FirmarPDF(gCertIdentificador, gCertSubjecte, gFirmaEmpresa, gFirmaPoblacio, niat), 0);
        EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
        EXPECT_EQ(paginasPDF(RutaPDFSignat(niat)), 2);
    }
    ErrorScope scope;
    // The empty certificate makes this a merge without a signature.
    UnirPDFs({u, niat}, carpeta, unit, QString());
    EXPECT_FALSE(scope.pending()) << scope.failure().description.toStdString();
    // One page from `u` and two from the file with the inner node.
    EXPECT_EQ(paginasPDF(unit), 3);
    const QString text = textoPDF(unit);
    // The search is case-sensitive, which tells "full u" of the first input from "Full u" of the
    // second; together the three texts show that each page arrived.
    for (const QString& full : {QStringLiteral("full u"), QStringLiteral("Full u"), QStringLiteral("Full dos")})
        EXPECT_TRUE(text.contains(full)) << text.toStdString();
}

} // namespace
