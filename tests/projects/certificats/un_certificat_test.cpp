// The chooser over a store that holds a single certificate. A process of its
// own: NSS opens one database per process.
#include <gtest/gtest.h>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/platform/pdf/PdfProva.h"
#include "tests/projects/certificats/SelectorProva.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

// One pass from the chooser to a signed file: the handler accepts the dialog without touching the
// list, so the globals checked afterwards come from the row that was preselected. The signature is
// then read back to show that the same certificate was used.
TEST(UnCertificat, ItIsTheChosenOneAndFirmarSignsWithIt)
{
    // The certificate database has to exist before the chooser opens. The helper returns an error
    // text, empty on success.
    const QString error = baseDelProces({{QStringLiteral("anna"), QStringLiteral("/CN=Anna Puig Soler")}});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(obrirBaseDades(folder.path()));
    ASSERT_TRUE(gConexion.execute(
        QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, poblacion) VALUES (1, 'Fred i Calor SCP', 'Manacor')")));

    bool seleccionada = false;
    bool actual = false;
    // The handler answers the modal window. It keeps its findings in the two flags, so they can be
    // checked once mostrar has returned.
    dialogs.onModal([&](QWidget* window) {
        auto* w = static_cast<frmSelecCertificado*>(window);
        w->show();
        // What shows as chosen is what is chosen: the one row, selected and current.
        const QList<QTreeWidgetItem*> triats = w->ListView1->selectedItems();
        // The size is tested first, so an empty selection gives false instead of an index out of
        // range.
        seleccionada = triats.size() == 1 && triats[0]->text(2) == QLatin1String("anna");
        actual = w->ListView1->currentItem() == w->ListView1->topLevelItem(0);
        w->cmdEnviar->click();
        return w->result();
    });
    frmSelecCertificado::mostrar();
    EXPECT_TRUE(seleccionada);
    EXPECT_TRUE(actual);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gCertIdentificador, QStringLiteral("anna"));
    EXPECT_EQ(gCertSubjecte, QStringLiteral("Anna Puig Soler"));
    EXPECT_EQ(gFirmaEmpresa, QStringLiteral("Fred i Calor SCP"));

    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), folder.file(QStringLiteral("Tahoma.ttf"))));
    const QString document = folder.file(QStringLiteral("7_Petro.pdf"));
    ASSERT_TRUE(escriurePDF(document, {QStringLiteral("Certificat")}));
    ASSERT_TRUE(FirmarEnLloc(document));
    // FirmarEnLloc signed the file under its own path, so pdfsig reads that same document, with
    // the certificate database named by the environment.
    const QString informe = pdfsig(document, qEnvironmentVariable("VORLU_NSSDB"));
    EXPECT_TRUE(informe.contains(QStringLiteral("Signer Certificate Common Name: Anna Puig Soler"))) << informe.toStdString();
    EXPECT_TRUE(informe.contains(QStringLiteral("Signature is Valid"))) << informe.toStdString();
    gConexion.close();
}
