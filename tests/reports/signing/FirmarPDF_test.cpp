/*
 * Tests the stamping and signing of PDF files, from the stamp's text to the replacement of a
 * document by its signed copy. FirmarPDF writes a copy beside the document and returns 0, or 1
 * when it refuses; PosarSignat takes that result and settles which file stays; FirmarEnLloc signs
 * in place. FirmarEnLloc takes the certificate and the signer's name from globals, so the tests
 * that use it set them before the call and clear them at the end. Results are read back with
 * separate PDF tools, and inputs are compared byte by byte before and after.
 */
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/PdfSignature.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// A missing or unreadable file gives an empty array, so comparing before and after also works for
// a path where no file exists.
QByteArray bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test its own program folder with the stamp's font and a PDF of three pages. Without
// the test certificates or the font SetUp fails, and the test body does not run.
class FirmarPDFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        // The stamp's font comes from the program folder, as installed.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("pdf"))));
        document = folder.file(QStringLiteral("pdf/12_RiES1.pdf"));
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Full u"), QStringLiteral("Full dos"),
                                           QStringLiteral("Full tres")}));
    }

    TempProgramFolder folder;
    // Full path of the three-page PDF. Some tests write other contents to it before they sign.
    QString document;
};

// The moment a stamp line shows, read back.
QDateTime momentDe(const QString& text)
{
    // Takes the first date and time that follow "Data: ". A text without them gives an invalid
    // QDateTime, which callers must check before comparing.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Data: (\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)")).match(text);
    return m.hasMatch() ? QDateTime::fromString(m.captured(1), QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QDateTime();
}

// What this process writes to standard error (file descriptor 2, whoever
// writes it) while the work runs.
template <typename Work> QByteArray errorEstandard(Work&& work)
{
    QTemporaryFile captura;
    // The work is not run in this case. The text returned is not empty, so a caller that expects
    // silence fails instead of passing unseen.
    if (!captura.open())
        return QByteArrayLiteral("no capture");
    // Text still buffered from before belongs to the real output and has to leave before the
    // switch.
    std::fflush(stderr);
    // A second descriptor keeps the real output open while number 2 points at the temporary file.
    const int original = dup(2);
    dup2(captura.handle(), 2);
    work();
    // Flushed again before the switch back, or text buffered during the work would reach the real
    // output and be missed.
    std::fflush(stderr);
    dup2(original, 2);
    close(original);
    // The writes left the file's position at its end, so reading starts again from the beginning.
    captura.seek(0);
    return captura.readAll();
}

TEST(TextSegell, FourLinesTrimmedOfBlanksWithTheMoment)
{
    // Day, month, hour, minute and second all have one digit, so the expected "07/03/2026
    // 09:05:04" also proves the leading zeros.
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 4));
    struct Cas
    {
        // The three texts as given, then the whole stamp expected from them.
        QString subjecte, empresa, poblacio, esperat;
    };
    const Cas casos[] = {
        {QStringLiteral("  Anna Puig Soler "), QStringLiteral(" Instal·lacions Prova SL"), QStringLiteral("Olot  "),
         QStringLiteral("Signat Digitalment per Anna Puig Soler\nEmpresa: Instal·lacions Prova SL\n"
                        "Població: Olot\nData: 07/03/2026 09:05:04")},
        // An empty company still prints its line; only blanks are trimmed.
        {QStringLiteral("Josep"), QString(), QStringLiteral("\tVic"),
         QStringLiteral("Signat Digitalment per Josep\nEmpresa: \nPoblació: \tVic\nData: 07/03/2026 09:05:04")},
        // A line feed or carriage return inside a text, or the pair, is one
        // blank, so each text keeps to its own line.
        {QStringLiteral("Anna Puig\nSoler\n"), QStringLiteral("Instal·lacions\r\nProva SL"),
         QStringLiteral("\rOlot\n(Garrotxa)"),
         QStringLiteral("Signat Digitalment per Anna Puig Soler\nEmpresa: Instal·lacions Prova SL\n"
                        "Població: Olot (Garrotxa)\nData: 07/03/2026 09:05:04")},
        // A run of line breaks, blanks between them or beside them, is one blank
        // too; blanks typed between words with no break among them stay.
        {QStringLiteral("JOSÉ MARÍA\n\nGÜELL"), QStringLiteral("ELÈCTRICA \n \r\n GÜELL\r\r SL"),
         QStringLiteral("Sant  Joan\n\n\n"),
         QStringLiteral("Signat Digitalment per JOSÉ MARÍA GÜELL\nEmpresa: ELÈCTRICA GÜELL SL\n"
                        "Població: Sant  Joan\nData: 07/03/2026 09:05:04")},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(TextSegell(c.subjecte, c.empresa, c.poblacio, moment), c.esperat);
}

// Tries nine breaks with five kinds of white space before and five after, 225 combinations.
TEST(TextSegell, EveryLineOrParagraphSeparatorWithTheWhiteSpaceBesideItIsOneBlank)
{
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 4));
    // VT, FF, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR, CR, LF, CR LF, and a run of them.
    const QStringList salts = {
        QStringLiteral("\u000B"), QStringLiteral("\u000C"), QStringLiteral("\u0085"),
        QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\r"),
        QStringLiteral("\n"),     QStringLiteral("\r\n"),   QStringLiteral("\u2029\u000B\n")};
    // Beside a break: nothing, a tab, a no-break space, a blank, and a mix.
    const QStringList vores = {QString(), QStringLiteral("\t"), QStringLiteral("\u00A0"), QStringLiteral(" "),
                               QStringLiteral(" \t\u00A0")};
    for (const QString& salt : salts) {
        for (const QString& abans : vores) {
            for (const QString& despres : vores) {
                // For example "Fred", a tab, a line feed, a blank and "Serveis" must come out as
                // "Fred Serveis".
                const QString text =
                    QStringLiteral("Fred") + abans + salt + despres + QStringLiteral("Serveis");
                // The white space under test cannot be seen in a failure message, so the trace
                // gives the code of the break's first character, in four hexadecimal digits, and
                // the lengths around it.
                SCOPED_TRACE(QStringLiteral("U+%1, %2 chars before, %3 after")
                                 .arg(salt.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                 .arg(abans.size())
                                 .arg(despres.size())
                                 .toStdString());
                // The same text serves as signer, company and town, which shows that the three
                // lines follow one rule.
                EXPECT_EQ(TextSegell(text, text, text, moment),
                          QStringLiteral("Signat Digitalment per Fred Serveis\nEmpresa: Fred Serveis\n"
                                         "Població: Fred Serveis\nData: 07/03/2026 09:05:04"));
            }
        }
    }
    // White space with no break beside it stays as typed.
    EXPECT_EQ(TextSegell(QStringLiteral("Fred\tServeis"), QStringLiteral("Fred\u00A0Serveis"),
                         QStringLiteral("\u2028Fred  Serveis\u2029"), moment),
              QStringLiteral("Signat Digitalment per Fred\tServeis\nEmpresa: Fred\u00A0Serveis\n"
                             "Població: Fred  Serveis\nData: 07/03/2026 09:05:04"));
}

// Follows one successful signing through: the input's bytes, the copy's name, font and signature,
// then the annotations and text of each page.
TEST_F(FirmarPDFTest, StampsEveryPageThenSignsACopyThatValidates)
{
    const QByteArray abans = bytes(document);
    // The stamp shows whole seconds. A signing begun at 10:00:05.700 may print 10:00:05, which
    // lies before the real start, so the window is widened by a second at each end.
    const QDateTime inici = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("  Anna Puig Soler "),
                        QStringLiteral("  Instal·lacions Prova SL "), QStringLiteral(" Olot  "), document),
              0);
    const QDateTime fi = QDateTime::currentDateTime().addSecs(1);
    // The name is spelt out here, "12_RiES1.pdf" giving "12_RiES1-Signat.pdf", where other tests
    // ask RutaPDFSignat for it.
    const QString signat = folder.file(QStringLiteral("pdf/12_RiES1-Signat.pdf"));
    ASSERT_TRUE(QFile::exists(signat));
    EXPECT_EQ(bytes(document), abans);

    // The stamp is written in the program folder's font.
    EXPECT_FALSE(fuentesPDF(signat).filter(QStringLiteral("Tahoma")).isEmpty())
        << fuentesPDF(signat).join(QLatin1Char('\n')).toStdString();

    // The signature is judged by an outside tool, given the folder of the test certificate store,
    // and not only by the program's own reader.
    const QString informe = pdfsig(signat, CertificatsProva::base().carpeta());
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    // Shows that the signature covers the whole file, so nothing was added to it after signing,
    // the stamps included.
    EXPECT_TRUE(informe.contains(QStringLiteral("Total document signed"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature Type: ETSI.CAdES.detached"))) << informe.toStdString();

    // Blanks stay in the signature's texts.
    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    ASSERT_EQ(firmes.size(), 1);
    // The company is stored as the reason and the town as the location, just as they were passed
    // in; trimming applies to the stamp's text alone.
    EXPECT_EQ(firmes[0].reason, QStringLiteral("  Instal·lacions Prova SL "));
    EXPECT_EQ(firmes[0].location, QStringLiteral(" Olot  "));
    // Pages count from 0 here, while textoPDF below counts from 1.
    EXPECT_EQ(firmes[0].page, 0);

    // One list of annotations for each page. The input has none of its own, so whatever is found
    // was added by the signing.
    const QList<QList<Anotacio>> annots = anotacions(signat);
    ASSERT_EQ(annots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int stamps = 0;
        int widgets = 0;
        for (const Anotacio& a : annots[i]) {
            // Page 1's stamp is the signature's own box; the others carry a stamp annotation.
            if (a.subtipus == QLatin1String("/Stamp"))
                ++stamps;
            else if (a.subtipus == QLatin1String("/Widget"))
                ++widgets;
            // Stamp and signature box share one place and size, 380 by 88 from the origin, so all
            // the pages look alike.
            EXPECT_EQ(a.rect, QRectF(QPointF(0, 0), QPointF(380, 88)));
            // In the PDF standard the value 4 is the Print flag; without it the stamp could show
            // on screen and be left off paper.
            EXPECT_EQ(a.flags & 4, 4);
            EXPECT_TRUE(a.teAparenca);
        }
        // On the first page the signature's widget stands in for the stamp, so it has one widget
        // and no stamp, and the others have the reverse.
        EXPECT_EQ(stamps, i == 0 ? 0 : 1);
        EXPECT_EQ(widgets, i == 0 ? 1 : 0);

        // The stamp's four lines, trimmed, whole on every page.
        const QString text = textoPDF(signat, i + 1);
        // The line break in the expected text shows that the line ends there, without the blanks
        // passed after the name.
        EXPECT_TRUE(text.contains(QStringLiteral("Signat Digitalment per Anna Puig Soler\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Empresa: Instal·lacions Prova SL\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Població: Olot\n"))) << text.toStdString();
        const QDateTime moment = momentDe(text);
        EXPECT_TRUE(moment.isValid()) << text.toStdString();
        EXPECT_LE(inici, moment);
        EXPECT_LE(moment, fi);
    }
}

// A signature can bring an appearance of its own. This test shows that the first page has a single
// box, and that its words are those of the stamp and no more.
TEST_F(FirmarPDFTest, TheVisibleSignatureIsTheStampItself)
{
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"), QStringLiteral("Instal·lacions Prova SL"),
                        QStringLiteral("Olot"), document),
              0);
    const QString signat = RutaPDFSignat(document);
    const QList<pdf::SignatureCheck> firmes = pdf::checkSignatures(signat);
    ASSERT_EQ(firmes.size(), 1);
    EXPECT_EQ(firmes[0].page, 0);
    EXPECT_EQ(firmes[0].box, QRectF(0, 0, 380, 88));

    // The stamp's four lines show once on page 1, nothing drawn over them: every
    // word inside the box is one of theirs.
    const QString text = textoPDF(signat, 1);
    EXPECT_EQ(text.count(QStringLiteral("Signat Digitalment per Anna Puig Soler")), 1) << text.toStdString();
    const QStringList linies = {QStringLiteral("Signat Digitalment per Anna Puig Soler"),
                                QStringLiteral("Empresa: Instal·lacions Prova SL"), QStringLiteral("Població: Olot")};
    // The expected words are the three fixed lines and the label "Data:", split at the blanks. The
    // date and the time are added below as two more words.
    QStringList esperades = QString(linies.join(QLatin1Char(' ')) + QStringLiteral(" Data:")).split(QLatin1Char(' '));
    const QDateTime moment = momentDe(text);
    // The moment is read from the page, as the test cannot know the exact second. If it could not
    // be read, the expected words would be meaningless, so the test stops here.
    ASSERT_TRUE(moment.isValid()) << text.toStdString();
    esperades << moment.toString(QStringLiteral("dd/MM/yyyy")) << moment.toString(QStringLiteral("hh:mm:ss"));
    const QList<PaginaParaules> pagines = paraulesPDF(signat);
    ASSERT_EQ(pagines.size(), 3);
    QStringList trobades;
    // Keeps the words whose box touches the stamp's area, even in part, so text that only overlaps
    // its edge is caught too.
    for (const auto& [paraula, caixa] : pagines[0].paraules)
        if (caixa.intersects(QRectF(0, 0, 380, 88)))
            trobades << paraula;
    // Both lists are sorted because the order in which words are extracted need not be the order
    // of the lines. A word drawn twice still shows, since repeats stay in the list.
    esperades.sort();
    trobades.sort();
    EXPECT_EQ(trobades, esperades);
}

// Signs a document, puts the signed copy in its place and tries to sign that one with another
// certificate.
TEST_F(FirmarPDFTest, AnInputAlreadySignedIsNeitherStampedNorSignedAgain)
{
    const QString primer = folder.file(QStringLiteral("pdf/13_Petro.pdf"));
    ASSERT_TRUE(QFile::copy(document, primer));
    // The inner call signs first, and its result tells PosarSignat whether the copy may replace
    // the file.
    ASSERT_TRUE(PosarSignat(primer, FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"), QString(),
                                              QString(), primer)));
    // Taken after the first signing, so it holds the signed bytes that the refused attempt must
    // leave alone.
    const QByteArray abans = bytes(primer);
    ErrorScope scope;
    EXPECT_EQ(FirmarPDF(QStringLiteral("josep"), QStringLiteral("Josep Martí Roca"), QString(), QString(), primer), 1);
    EXPECT_FALSE(QFile::exists(RutaPDFSignat(primer)));
    EXPECT_EQ(bytes(primer), abans);
    EXPECT_EQ(scope.failure().description,
              QStringLiteral("El document %1 ja està signat: no es torna a segellar ni a signar").arg(primer));
    const QString informe = pdfsig(primer, CertificatsProva::base().carpeta());
    // Counting the signatures shows that the second signer left no trace, and the check after it
    // that the first signature still holds.
    EXPECT_EQ(informe.count(QStringLiteral("Signature #")), 1) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
}

TEST_F(FirmarPDFTest, TheSignedFileStaysSmallAndEmbedsOnlyTheStampsSubset)
{
    // A document of a few pages of text, as the certificates are.
    QStringList pagines;
    // Four pages with thirty lines of text each, so that the size added by signing is weighed
    // against a document of realistic length.
    for (int p = 0; p < 4; ++p) {
        QStringList linies;
        for (int i = 0; i < 30; ++i)
            linies << QStringLiteral("Pàgina %1, línia %2: instal·lació tèrmica de prova").arg(p + 1).arg(i);
        pagines << linies.join(QLatin1Char(' '));
    }
    ASSERT_TRUE(escriurePDF(document, pagines));
    const qint64 sense = QFileInfo(document).size();
    ASSERT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"), QStringLiteral("Instal·lacions Prova SL"),
                        QStringLiteral("Olot"), document),
              0);
    const qint64 amb = QFileInfo(RutaPDFSignat(document)).size();
    // Allows half the original size again plus 40 KiB. An input of 20,480 bytes may reach 30,720 +
    // 40,960 = 71,680 bytes; embedding a large font whole would go past such a limit.
    EXPECT_LE(amb, sense * 3 / 2 + 40 * 1024) << sense << " -> " << amb;
    // No font comes in but the stamp's, drawn as a subset (the size above).
    const auto noms = [](const QString& ruta) {
        // Keeps the first word of each line of the font listing, the name, so that two sets of
        // fonts can be subtracted.
        QSet<QString> r;
        for (const QString& linia : fuentesPDF(ruta))
            r.insert(linia.section(QLatin1Char(' '), 0, 0));
        return r;
    };
    const QSet<QString> afegides = noms(RutaPDFSignat(document)) - noms(document);
    // The name is the one the font carries inside, not that of its file, Tahoma.ttf.
    EXPECT_EQ(afegides, QSet<QString>({QStringLiteral("WineTahoma")}));
}

// Runs the signing in a process of its own, so that what libraries print while starting and
// closing counts as well.
TEST_F(FirmarPDFTest, ASigningRunPrintsNothingOnStandardError)
{
    QProcess proces;
    // A copy of the current environment with the certificate store and program folder of this
    // test, so the child finds the same certificate and font as the tests that run in this
    // process.
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("VORLU_NSSDB"), CertificatsProva::base().carpeta());
    entorn.insert(QStringLiteral("VORLU_HOME"), folder.path());
    // As a desktop session has it, so that Qt has nothing to say either.
    QTemporaryDir sessio;
    entorn.insert(QStringLiteral("XDG_RUNTIME_DIR"), sessio.path());
    proces.setProcessEnvironment(entorn);
    proces.start(QStringLiteral(FIRMAR_DOCUMENT), {QStringLiteral("anna"), document});
    // Allows a minute. The exit code and the output are read only once the process has ended.
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(proces.readAllStandardError()), QString());
    EXPECT_TRUE(QFile::exists(RutaPDFSignat(document)));
}

// Goes through the refusals: certificate, file name, contents and missing file. In each the result
// is 1, the input keeps its bytes and no signed copy appears.
TEST_F(FirmarPDFTest, RefusedSignaturesGiveOneAndNoSignedCopy)
{
    QFile roto(folder.file(QStringLiteral("pdf/roto.pdf")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    // A PDF header with no objects after it, so the ending and the first bytes look right but the
    // file cannot be read.
    roto.write("%PDF-1.4 i res més\n");
    roto.close();
    // Good PDFs under names that do not end in lower-case ".pdf", so only the name can be the
    // reason for refusing them.
    QFile::copy(document, folder.file(QStringLiteral("pdf/13_RiES1.PDF")));
    QFile::copy(document, folder.file(QStringLiteral("pdf/14_RiES1.pdf.bak")));

    struct Cas
    {
        const char* nom;
        QString identificador;
        QString fitxer;
    };
    const Cas casos[] = {
        {"certificate not in the store", QStringLiteral("ningu"), QStringLiteral("12_RiES1.pdf")},
        {"no certificate", QString(), QStringLiteral("12_RiES1.pdf")},
        {"upper-case ending", QStringLiteral("anna"), QStringLiteral("13_RiES1.PDF")},
        {"not ending in .pdf", QStringLiteral("anna"), QStringLiteral("14_RiES1.pdf.bak")},
        {"not a readable PDF", QStringLiteral("anna"), QStringLiteral("roto.pdf")},
        {"missing file", QStringLiteral("anna"), QStringLiteral("falta.pdf")},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        const QString ruta = folder.file(QStringLiteral("pdf/") + c.fitxer);
        // For the missing file this is empty, and it must be empty again afterwards.
        const QByteArray abans = bytes(ruta);
        EXPECT_EQ(FirmarPDF(c.identificador, QStringLiteral("Anna"), QStringLiteral("E"), QStringLiteral("P"), ruta), 1);
        EXPECT_EQ(bytes(ruta), abans);
        // Lists the folder by pattern instead of asking for one path, so a copy left under an
        // unexpected name is found too.
        const QStringList signats =
            QDir(folder.file(QStringLiteral("pdf"))).entryList({QStringLiteral("*Signat*")}, QDir::Files);
        EXPECT_TRUE(signats.isEmpty()) << signats.join(QLatin1Char(' ')).toStdString();
    }
}

// The old copy goes even though this signing is refused. Otherwise a caller that finds a file
// under that name would take the earlier run's copy for the result of this one.
TEST_F(FirmarPDFTest, ASignedCopyLeftFromAnEarlierRunGoesFirst)
{
    const QString vell = folder.file(QStringLiteral("pdf/12_RiES1-Signat.pdf"));
    QFile f(vell);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("copia d'abans");
    f.close();
    EXPECT_EQ(FirmarPDF(QStringLiteral("ningu"), QStringLiteral("Anna"), QString(), QString(), document), 1);
    EXPECT_FALSE(QFile::exists(vell));
}

// Result and copy must both be good for the document to stay. On a refusal, or when the copy is
// missing, PosarSignat returns false and the unsigned document is removed as well.
TEST_F(FirmarPDFTest, TheSignedCopyTakesTheFilesPlaceOnlyWhenItValidated)
{
    const QString signat = RutaPDFSignat(document);
    struct Cas
    {
        const char* nom;
        // What FirmarPDF would have returned: 0 for signed, 1 for refused.
        qint16 resultat;
        // Whether a signed copy is on disk before the call.
        bool copia;
        // Whether a document is expected to remain, which is also the value PosarSignat has to
        // return.
        bool queda;
    };
    const Cas casos[] = {
        {"signed", 0, true, true},
        {"refused", 1, true, false},
        {"signed but no copy written", 0, false, false},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.nom);
        // Written again for each case because the case before may have deleted or replaced it. Any
        // copy left over goes too, so that c.copia alone decides whether there is one.
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Original")}));
        QFile::remove(signat);
        if (c.copia) {
            // The file object lives only in this block, so the copy is written out and closed
            // before PosarSignat moves it.
            QFile s(signat);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly));
            s.write("signat");
        }
        EXPECT_EQ(PosarSignat(document, c.resultat), c.queda);
        EXPECT_EQ(QFile::exists(document), c.queda);
        if (c.queda) {
            // The document now holds the copy's contents, which tells a real replacement from an
            // original that was simply kept.
            EXPECT_EQ(bytes(document), QByteArray("signat"));
        }
        // The copy is gone in all three cases: moved into place, deleted, or never there.
        EXPECT_FALSE(QFile::exists(signat));
    }
}

// Signing in place a document marked read-only: it is not replaced, and the
// signature that could not take its place never deletes it, whether it was
// signed or refused; the signed copy does not stay.
TEST_F(FirmarPDFTest, SigningInPlaceKeepsADocumentMarkedReadOnly)
{
    // One certificate that signs and one the store does not have, so the document is protected
    // both when signing works and when it is refused.
    const QString identificadors[] = {QStringLiteral("anna"), QStringLiteral("ningu")};
    for (const QString& identificador : identificadors) {
        SCOPED_TRACE(identificador.toStdString());
        // The round before left the document read-only, so it is made writable again before it can
        // be rewritten.
        QFile::setPermissions(document, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Original")}));
        ASSERT_TRUE(QFile::setPermissions(document, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray abans = bytes(document);
        gCertIdentificador = identificador;
        gCertSubjecte = QStringLiteral("Anna Puig Soler");
        ErrorScope scope;
        EXPECT_FALSE(FirmarEnLloc(document));
        EXPECT_EQ(bytes(document), abans);
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(document).constData(), &info), 0);
        // The mask keeps the permission bits and drops the file type. 0444 is read for owner,
        // group and others, as set above, so the file was not swapped for one with other
        // permissions.
        EXPECT_EQ(info.st_mode & 07777, mode_t(0444));
        EXPECT_FALSE(QFile::exists(RutaPDFSignat(document)));
        // The refusal must leave a reason behind for the user, whichever certificate was tried. It
        // is then cleared, so the next round starts with none.
        EXPECT_TRUE(scope.pending());
        scope.clear();
    }
    gCertIdentificador.clear();
    gCertSubjecte.clear();
}

// A pipe in a document's place: signing it in place reads nothing from it (it
// would hold the program for good), says why and leaves it there.
TEST_F(FirmarPDFTest, SigningInPlaceWaitsOnNoPipe)
{
    const QString canonada = folder.file(QStringLiteral("pdf/14_Canonada.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(canonada).constData(), 0666), 0);
    // A signing held by the pipe is let go (a writer comes and goes), and fails.
    std::atomic<bool> fet = false;
    // Set only when the helper thread had to step in, which means the signing was stuck on the
    // pipe.
    std::atomic<bool> retinguda = false;
    // Waits up to 600 times 100 ms, one minute, for the signing to end. After that it opens and
    // closes the pipe over and over, so that a blocked reader gets a writer and then an end of
    // file, and the test can fail instead of hanging.
    std::thread alliberar([&] {
        for (int i = 0; i < 600 && !fet; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!fet) {
            retinguda = true;
            // Opening for reading and writing without blocking lets this thread through even when
            // nobody holds the other end.
            const int fd = ::open(QFile::encodeName(canonada).constData(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fd >= 0)
                ::close(fd);
        }
    });
    gCertIdentificador = QStringLiteral("anna");
    gCertSubjecte = QStringLiteral("Anna Puig Soler");
    ErrorScope scope;
    const bool signat = FirmarEnLloc(canonada);
    // Must be set before the join, since the thread ends only when it sees it. No check that could
    // leave the function stands between the thread's start and the join: destroying a running
    // std::thread ends the program.
    fet = true;
    alliberar.join();
    EXPECT_FALSE(signat);
    // An error message alone would not be enough: the refusal must come without the pipe having
    // been opened and waited on.
    EXPECT_FALSE(retinguda);
    EXPECT_EQ(scope.failure().description,
              QStringLiteral(
                  "No s'ha pogut signar el document %1: no és un fitxer, sinó un dispositiu, una canonada "
                  "o un sòcol.")
                  .arg(canonada));
    scope.clear();
    struct stat info;
    // lstat looks at the entry itself, so the check shows that the pipe is still there and was not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(canonada).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    gCertIdentificador.clear();
    gCertSubjecte.clear();
}

// Damages a PDF in three ways: in a page's content, in the offsets of its cross-reference table
// and by cutting off its end. Each must be refused with a message and with nothing printed.
TEST_F(FirmarPDFTest, ADamagedInputIsRefusedAsMergingRefusesItAndNothingReachesStandardError)
{
    // Pages with enough drawn on them that their stored content is long.
    QStringList linies;
    for (int i = 0; i < 40; ++i)
        linies << QStringLiteral("Certificat de la instal·lació, línia %1 de la pàgina de prova").arg(i);
    const QString contingut = folder.file(QStringLiteral("pdf/15_Contingut.pdf"));
    ASSERT_TRUE(escriurePDF(contingut, {linies.join(QLatin1Char(' ')), linies.join(QLatin1Char(' '))}));
    ASSERT_TRUE(malmetreContingut(contingut, 2));

    // Seven bytes more after the header: every offset of the cross-reference
    // table points short of its object, and the table has to be rebuilt.
    const QString referencies = folder.file(QStringLiteral("pdf/16_Referencies.pdf"));
    {
        QByteArray b = bytes(document);
        // The insertion goes after the first line, the header. An object the table places at byte
        // 500 now stands at 507.
        b.insert(b.indexOf('\n') + 1, "%extra\n");
        QFile f(referencies);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    const QString truncat = folder.file(QStringLiteral("pdf/17_Truncat.pdf"));
    {
        QFile f(truncat);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Keeps the first 300 bytes and so loses the end of the file, where a PDF has the trailer
        // that leads a reader to its objects.
        f.write(bytes(document).left(300));
    }

    for (const QString& ruta : {contingut, referencies, truncat}) {
        SCOPED_TRACE(ruta.toStdString());
        const QByteArray abans = bytes(ruta);
        ErrorScope scope;
        // Neither of the values FirmarPDF returns. If the capture could not be opened and the work
        // never ran, the check for 1 fails.
        qint16 resultat = -1;
        // The signing runs inside the capture, so messages that a PDF library writes straight to
        // descriptor 2 would be seen.
        const QByteArray error = errorEstandard([&] {
            resultat = FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"),
                                 QStringLiteral("Instal·lacions Prova SL"), QStringLiteral("Olot"), ruta);
        });
        EXPECT_EQ(resultat, 1);
        EXPECT_FALSE(QFile::exists(RutaPDFSignat(ruta)));
        EXPECT_EQ(bytes(ruta), abans);
        EXPECT_EQ(QString::fromUtf8(error), QString());
        // The file named in the first line; the library's words only on the second.
        const QStringList linies = scope.failure().description.split(QLatin1Char('\n'));
        // Fatal on purpose, as the next checks read the second line and a shorter message would be
        // indexed past its end.
        ASSERT_EQ(linies.size(), 2) << scope.failure().description.toStdString();
        EXPECT_TRUE(linies[0].contains(ruta)) << linies[0].toStdString();
        EXPECT_TRUE(linies[1].startsWith(QStringLiteral("Detall: "))) << linies[1].toStdString();
    }
}

} // namespace
