#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "platform/error/ErrorScope.h"
#include "platform/pdf/CertificateStore.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/ScriptedDialogs.h"

using namespace vorlu;
using namespace vorlu::test;

// One test in its own program: NSS opens one database per process.
TEST(CertificateDatabasePassword, AskedInAMaskedEntryUntilGivenOrRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedDialogs dialogs;

    // A folder without a database is a store that cannot be opened.
    qputenv("VORLU_NSSDB", QFile::encodeName(dir.filePath(QStringLiteral("no-hi-es"))));
    {
        ErrorScope scope;
        EXPECT_FALSE(pdf::signingCertificates().has_value());
        EXPECT_TRUE(scope.pending());
        EXPECT_TRUE(scope.failure().description.contains(QStringLiteral("no-hi-es")));
    }

    const QString carpeta = dir.filePath(QStringLiteral("nssdb"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QString error;
    ASSERT_TRUE(crearBaseCertificats(carpeta,
                                     {{QStringLiteral("anna"), QStringLiteral("/C=ES/CN=Anna Puig Soler")},
                                      {QStringLiteral("sensenom"), QStringLiteral("/O=Sense Nom SL/OU=Proves")}},
                                     QStringLiteral("clau-secreta"), &error))
        << error.toStdString();
    qputenv("VORLU_NSSDB", QFile::encodeName(carpeta));

    // Cancelled: the database stays closed, and the run ends with its reason.
    dialogs.password(QString());
    {
        ErrorScope scope;
        EXPECT_FALSE(pdf::signingCertificates().has_value());
        EXPECT_EQ(scope.failure().description,
                  QStringLiteral("No s'ha donat la contrasenya de la base de certificats: no es signarà cap document"));
    }
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, DialogCall::Password);
    EXPECT_EQ(dialogs.calls()[0].title, QStringLiteral("Certificat Digital"));
    // Nothing more is asked in this run.
    dialogs.clear();
    EXPECT_FALSE(pdf::signingCertificates().has_value());
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // A new run: a wrong password is said wrong and asked again; the right one opens it.
    pdf::startPasswordRun();
    dialogs.clear();
    dialogs.password(QStringLiteral("no-es-aquesta"));
    dialogs.password(QStringLiteral("clau-secreta"));
    std::optional<QList<pdf::SigningCertificate>> llista = pdf::signingCertificates();
    ASSERT_TRUE(llista.has_value());
    ASSERT_EQ(dialogs.calls().size(), 3);
    EXPECT_EQ(dialogs.calls()[1].kind, DialogCall::Message);
    EXPECT_EQ(dialogs.calls()[1].message.text, QStringLiteral("Contrasenya incorrecta"));
    EXPECT_EQ(dialogs.calls()[2].kind, DialogCall::Password);
    QStringList vistos;
    for (const pdf::SigningCertificate& c : *llista)
        vistos << c.nickname + QLatin1Char('|') + c.subject;
    vistos.sort();
    // Without a common name the subject shows its whole name.
    EXPECT_EQ(vistos, QStringList({QStringLiteral("anna|Anna Puig Soler"),
                                   QStringLiteral("sensenom|OU=Proves,O=Sense Nom SL")}));

    // Once open it is not asked again in this run.
    dialogs.clear();
    EXPECT_EQ(pdf::signingCertificates()->size(), 2);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // The database cannot change once started.
    const QString altra = dir.filePath(QStringLiteral("altra"));
    ASSERT_TRUE(QDir().mkpath(altra));
    ASSERT_TRUE(crearBaseCertificats(altra, {}, QString(), &error)) << error.toStdString();
    qputenv("VORLU_NSSDB", QFile::encodeName(altra));
    ErrorScope scope;
    EXPECT_FALSE(pdf::signingCertificates().has_value());
    EXPECT_TRUE(scope.failure().description.contains(carpeta));
}
