// The chooser over a store that has a password: at most three tries, one
// message when the password is refused, and no chooser then, so the signing
// run (a bundle included) stops there. A process of its own: NSS opens one
// database per process, and stays open once its password is given.
#include <gtest/gtest.h>
#include <QFile>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/projects/certificats/SelectorProva.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;
using namespace vorlu::test;

namespace {

// The calls of one showing, as "P" (password entry), "M:text" (message) and
// "W" (the chooser shown).
QStringList crides(const ScriptedDialogs& dialogs)
{
    QStringList r;
    for (const DialogCall& c : dialogs.calls()) {
        if (c.kind == DialogCall::Password)
            r << QStringLiteral("P");
        else if (c.kind == DialogCall::Message)
            r << QStringLiteral("M:") + c.message.text;
        else if (c.kind == DialogCall::Modal)
            r << QStringLiteral("W");
    }
    return r;
}

} // namespace

TEST(ContrasenyaBase, ThreeTriesAtMostAndCancelEndsTheRun)
{
    const QString error = baseDelProces({{QStringLiteral("anna"), QStringLiteral("/CN=Anna Puig Soler")},
                                         {QStringLiteral("josep"), QStringLiteral("/CN=Josep Martí Roca")}},
                                        QStringLiteral("clau-secreta"));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(obrirBaseDades(folder.path()));
    const QString incorrecta = QStringLiteral("M:Contrasenya incorrecta");

    // Cancel·lar at the first entry: one message, no chooser, nothing chosen.
    gCertIdentificador.clear();
    dialogs.password(QString());
    frmSelecCertificado::mostrar();
    EXPECT_EQ(crides(dialogs),
              QStringList({QStringLiteral("P"),
                           QStringLiteral("M:No s'ha donat la contrasenya de la base de certificats: no es signarà "
                                          "cap document")}));
    EXPECT_TRUE(gCertIdentificador.isEmpty());
    // The refused run asks nothing more, whatever signs afterwards.
    dialogs.clear();
    EXPECT_EQ(FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna"), QString(), QString(),
                        folder.file(QStringLiteral("no-hi-es.pdf"))),
              1);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // Three wrong passwords, said wrong between them, then the run ends.
    dialogs.clear();
    // A fourth entry would find no answer, cancel, and show as a fourth "P".
    for (int i = 0; i < 3; ++i)
        dialogs.password(QStringLiteral("no-es-aquesta"));
    frmSelecCertificado::mostrar();
    EXPECT_EQ(crides(dialogs),
              QStringList({QStringLiteral("P"), incorrecta, QStringLiteral("P"), incorrecta, QStringLiteral("P"),
                           QStringLiteral("M:Contrasenya incorrecta tres vegades: no es signarà cap document")}));
    EXPECT_TRUE(gCertIdentificador.isEmpty());

    // A new showing asks again; wrong, then right: the chooser lists both.
    dialogs.clear();
    dialogs.password(QStringLiteral("no-es-aquesta"));
    dialogs.password(QStringLiteral("clau-secreta"));
    int files = -1;
    dialogs.onModal([&](QWidget* window) {
        files = static_cast<frmSelecCertificado*>(window)->ListView1->topLevelItemCount();
        return 0;
    });
    frmSelecCertificado::mostrar();
    EXPECT_EQ(crides(dialogs), QStringList({QStringLiteral("P"), incorrecta, QStringLiteral("P"), QStringLiteral("W")}));
    EXPECT_EQ(files, 2);
    gConexion.close();
}
