// The chooser over a store that holds no certificate with its private key. A
// process of its own: NSS opens one database per process.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/projects/certificats/SelectorProva.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

TEST(BaseBuida, TheChooserSaysItsFolderHoldsNoCertificateAndFirmarSaysItToo)
{
    // certutil -N --empty-password and nothing imported.
    const QString error = baseDelProces({});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString carpeta = QDir::toNativeSeparators(qEnvironmentVariable("VORLU_NSSDB"));
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(obrirBaseDades(folder.path()));
    const QString sense =
        QStringLiteral("La base de certificats ") + carpeta + QStringLiteral(" no té cap certificat amb la seva clau privada");

    frmSelecCertificado w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(QLatin1Char('\n')).toStdString();
    // Said inside the list, where the certificates would be.
    EXPECT_TRUE(w.lblSenseCertificats->isVisible());
    EXPECT_EQ(w.lblSenseCertificats->text(), sense);
    QApplication::processEvents();
    const QRect llista = w.ListView1->viewport()->rect();
    const QRect frase = w.lblSenseCertificats->geometry();
    EXPECT_TRUE(llista.contains(frase)) << frase.x() << "," << frase.y() << " " << frase.width() << "x"
                                        << frase.height() << " in " << llista.width() << "x" << llista.height();
    // Its words wrap inside the list, all of them showing.
    EXPECT_GE(frase.height(), w.lblSenseCertificats->heightForWidth(frase.width()));

    gCertIdentificador.clear();
    w.cmdEnviar->click();
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("No s'ha seleccionat cap certificat\n") + sense);
    EXPECT_TRUE(gCertIdentificador.isEmpty());
    EXPECT_TRUE(w.isVisible());
    w.close();
    gConexion.close();
}
