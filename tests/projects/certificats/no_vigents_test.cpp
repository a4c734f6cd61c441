// The chooser and the signing with certificates that may not sign: one past its
// dates, one whose key usage is not for signatures. A process of its own: NSS
// opens one database per process.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/pdf/CertificateStore.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/projects/certificats/SelectorProva.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The message is expected in full, with dates as day/month/year: 20200201120000Z below reads
// 01/02/2020. Noon UTC falls on the same calendar day from UTC-12 to UTC+11, so the text does not
// hang on the local zone there.
const QString kCaducat = QStringLiteral("El certificat «Carme Caducada» no és vigent: és vàlid del 01/02/2020 al 01/02/2021");
// Its dates run from 2024 to 2036, so within them the refusal can come only from the key usage.
const QString kXifrar =
    QStringLiteral("El certificat «Xavier Xifra» no és per signar documents (vàlid del 01/02/2024 al 01/02/2036)");

// This program's database, made once.
const QString& baseCertificats()
{
    // A static local, so the database is made on the first call and the error text is kept: after
    // a failure each later test stops in SetUp with the same text instead of trying again. anna
    // names no dates or usage and takes the defaults of CertificatProva.
    static const QString error = baseDelProces(
        {{QStringLiteral("anna"), QStringLiteral("/CN=Anna Puig Soler")},
         {QStringLiteral("caducat"), QStringLiteral("/CN=Carme Caducada"), QStringLiteral("20200201120000Z"),
          QStringLiteral("20210201120000Z"), QString()},
         {QStringLiteral("xifrar"), QStringLiteral("/CN=Xavier Xifra"), QStringLiteral("20240201120000Z"),
          QStringLiteral("20360201120000Z"), QStringLiteral("keyEncipherment")}});
    return error;
}

// The two that may not sign, with what refuses them.
const struct
{
    const char* nickname;
    // Refers to the strings above, defined earlier in this file. The tests expect this one text
    // from the row's tooltip, the chooser's message and the signing error alike.
    const QString& missatge;
} kRefusats[] = {{"caducat", kCaducat}, {"xifrar", kXifrar}};

// Each test has a project database of its own, over the one certificate store of the process.
class NoVigentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(baseCertificats().isEmpty()) << baseCertificats().toStdString();
        ASSERT_TRUE(obrirBaseDades(folder.path()));
        // No certificate here has this nickname, so a refused choice can be seen to leave the
        // value untouched.
        gCertIdentificador = QStringLiteral("abans");
    }
    void TearDown() override
    {
        gConexion.close();
        gCertIdentificador.clear();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(NoVigentsTest, TheStoreGivesEachCertificatesDatesAndUse)
{
    const std::optional<QList<pdf::SigningCertificate>> llista = pdf::signingCertificates();
    ASSERT_TRUE(llista.has_value());
    ASSERT_EQ(llista->size(), 3);
    const QDateTime ara = QDateTime::currentDateTimeUtc();
    for (const pdf::SigningCertificate& c : *llista) {
        SCOPED_TRACE(c.nickname.toStdString());
        if (c.nickname == QLatin1String("anna")) {
            EXPECT_TRUE(c.forSigning);
            EXPECT_TRUE(pdf::signingRefusal(c, ara).isEmpty());
        } else if (c.nickname == QLatin1String("caducat")) {
            // Made from 20210201120000Z: noon UTC on 1 February 2021, the exact end and not just
            // its day.
            EXPECT_EQ(c.validTo, QDateTime(QDate(2021, 2, 1), QTime(12, 0), Qt::UTC));
            // Refused at the present time, while 1 June 2020, between its two dates, passes below:
            // signingRefusal judges by the instant it is given.
            EXPECT_EQ(pdf::signingRefusal(c, ara), kCaducat);
            // Within its dates it could sign.
            EXPECT_TRUE(pdf::signingRefusal(c, QDateTime(QDate(2020, 6, 1), QTime(0, 0), Qt::UTC)).isEmpty());
        } else {
            // With three certificates listed and the other two named above, this branch is for
            // xifrar.
            EXPECT_FALSE(c.forSigning);
            EXPECT_EQ(pdf::signingRefusal(c, ara), kXifrar);
        }
    }
}

TEST_F(NoVigentsTest, TheChooserMarksThemAndRefusesToChooseThem)
{
    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
    EXPECT_TRUE(w.ListView1->selectedItems().isEmpty());
    EXPECT_TRUE(filaDe(w, QStringLiteral("anna"))->toolTip(0).isEmpty());
    EXPECT_TRUE(filaDe(w, QStringLiteral("anna"))->icon(0).isNull());

    for (const auto& c : kRefusats) {
        SCOPED_TRACE(c.nickname);
        QTreeWidgetItem* item = filaDe(w, QLatin1String(c.nickname));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->toolTip(0), c.missatge);
        EXPECT_FALSE(item->icon(0).isNull());
        // Compared with anna's row, so the test asks that the colours differ without fixing which
        // one marks a refusal.
        EXPECT_NE(item->foreground(0).color(), filaDe(w, QStringLiteral("anna"))->foreground(0).color());

        // Drops the messages of the previous turn, so the single one counted below belongs to this
        // click.
        dialogs.clear();
        w.ListView1->setCurrentItem(item);
        w.cmdEnviar->click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, c.missatge);
        EXPECT_EQ(dialogs.lastMessage().icon, MsgIcon::Critical);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(gCertIdentificador, QStringLiteral("abans"));
    }

    // The same window, still open after both refusals, now takes a valid certificate: a refusal
    // does not end the choice.
    w.ListView1->setCurrentItem(filaDe(w, QStringLiteral("anna")));
    w.cmdEnviar->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(gCertIdentificador, QStringLiteral("anna"));
}

TEST_F(NoVigentsTest, SigningWithThemIsRefusedWithTheirDates)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), folder.file(QStringLiteral("Tahoma.ttf"))));
    const QString document = folder.file(QStringLiteral("12_RiES1.pdf"));
    ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Full u")}));
    // The refused ones go first, because the check that no signed file exists needs a document
    // that has not been signed yet.
    for (const auto& c : kRefusats) {
        SCOPED_TRACE(c.nickname);
        // A scope for each turn, so the description read below is this certificate's failure and
        // not the one before.
        ErrorScope scope;
        EXPECT_EQ(FirmarPDF(QLatin1String(c.nickname), QStringLiteral("Signant"), QStringLiteral("Empresa"),
                            QStringLiteral("Olot"), document),
                  1);
        EXPECT_FALSE(QFile::exists(RutaPDFSignat(document)));
        EXPECT_EQ(scope.failure().description, c.missatge);
    }
    // The same document signs with anna, so the refusals above came from the certificates and not
    // from the file. FirmarPDF gives 0 here and 1 when it refuses.
    EXPECT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna"), QString(), QString(), document), 0);
}

} // namespace
