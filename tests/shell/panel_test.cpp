/*
 * Checks the panel of certificate buttons and the functions that go with it, with expected values
 * written out as literals. The tests on the panel itself set the globals for operation or edition
 * first and then build a new frmPrincipal, since its caption, pictures and buttons are read
 * straight after construction. The others call free functions that turn a type, an operation or a
 * list of window names into a caption suffix, a hub name or a yes or no.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/CadenaFocus.h"

using namespace vorlu;

namespace {

class Panel : public test::ShellFixture
{
};

TEST_F(Panel, CaptionAndPictureByOperation)
{
    struct Case
    {
        // 1 to 6 are the operations; 0 and 7, just outside that range, must give the bare caption
        // and no picture.
        qint16 accio;
        QString caption;
        const char* picture; // the one shown; nullptr for none
    };
    const Case cases[] = {
        {1, QStringLiteral("Certificats-CREAR-"), "imgCreModEliCop"},
        {2, QStringLiteral("Certificats-MODIFICAR-"), "imgCreModEliCop"},
        {3, QStringLiteral("Certificats-ELIMINAR-"), "imgCreModEliCop"},
        {4, QStringLiteral("Certificats-VISUALITZAR-"), "imgVis"},
        {5, QStringLiteral("Certificats-IMPRIMIR-"), "imgImp"},
        {6, QStringLiteral("Certificats-COPIAR-"), "imgCreModEliCop"},
        {0, QStringLiteral("Certificats"), nullptr},
        {7, QStringLiteral("Certificats"), nullptr},
    };
    for (const Case& c : cases) {
        gTipoAccion = c.accio;
        frmPrincipal panel;
        EXPECT_EQ(panel.windowTitle(), c.caption) << c.accio;
        // The panel is never shown here, so isVisible() would be false for every label; isHidden()
        // tells which were hidden explicitly. With operation 5 only imgImp may be unhidden. For a
        // null picture the && stops before the name is compared, and all three must be hidden.
        for (QLabel* picture : {panel.imgCreModEliCop, panel.imgVis, panel.imgImp})
            EXPECT_EQ(!picture->isHidden(), c.picture && picture->objectName() == QLatin1String(c.picture))
                << c.accio << " " << picture->objectName().toStdString();
    }
}

TEST_F(Panel, ButtonsByEdition)
{
    for (const QString& esBal : {QStringLiteral("0"), QStringLiteral("1")}) {
        gEsBal = esBal;
        gTipoAccion = accio::Visualitzar;
        frmPrincipal panel;
        const bool balearic = esBal == QLatin1String("1");
        EXPECT_FALSE(panel.cmdRiteES->isHidden());
        EXPECT_FALSE(panel.cmdManteniment->isHidden());
        EXPECT_FALSE(panel.cmdPetrolis->isHidden());
        // The one button here that depends on the edition: present with "0", hidden with "1".
        // cmdSiete stays hidden in both.
        EXPECT_EQ(panel.cmdFrigorifica->isHidden(), balearic);
        EXPECT_TRUE(panel.cmdSiete->isHidden());
        EXPECT_EQ(panel.cmdRiteES->text(), QStringLiteral("Certificat &Instal·lacions Tèrmiques  - ITE"));
        // 14.25 has an exact binary form, so plain equality holds.
        EXPECT_EQ(panel.cmdRiteES->font().pointSizeF(), 14.25);
    }
}

// Each kind's button marks the letter the Projectes menu gives the kind.
TEST_F(Panel, EachButtonMarksTheMenusLetterForItsKind)
{
    gTipoAccion = accio::Crear;
    frmPrincipal panel;
    // The captions are literals, so a changed letter has to be changed in this table too.
    const std::pair<QPushButton*, const char*> casos[] = {
        {panel.cmdRiteES, "Certificat &Instal·lacions Tèrmiques  - ITE"},
        {panel.cmdManteniment, "Certificat de &Manteniment + Contracte de Manteniment"},
        {panel.cmdPetrolis, "Certificat Instal·lacions &Petrolíferes"},
        {panel.cmdSiete, "Certificat Canvis en la Instal·lació - ITE &7"},
        {panel.cmdFrigorifica, "Certificat Instal·lació &Frigorífica"},
    };
    for (const auto& [boto, caption] : casos)
        EXPECT_EQ(boto->text(), QString::fromUtf8(caption));
}

TEST_F(Panel, ListCaptionSuffixes)
{
    struct Case
    {
        qint16 tipus;
        qint16 accio;
        QString suffix;
    };
    // An unknown type gives an empty suffix even when the operation is valid: type 1 with
    // operation 2 yields nothing, not "-MODIFICAR-" alone.
    const Case cases[] = {
        {2, 2, QStringLiteral(" Certificat ITE -MODIFICAR-")},
        {3, 3, QStringLiteral(" Certificat de Manteniment -ELIMINAR-")},
        {4, 4, QStringLiteral(" Certificat Petrolíferes -VISUALITZAR-")},
        {5, 5, QStringLiteral(" Certificat Canvis -IMPRIMIR-")},
        {6, 6, QStringLiteral(" Certificat Instal·lació Frigorífica -COPIAR-")},
        {1, 2, QString()},
        {-2, 4, QString()},
        {7, 4, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listCaptionSuffix(c.tipus, c.accio), c.suffix) << c.tipus << " " << c.accio;
}

TEST_F(Panel, ClosingEnablesTheMainWindowOnlyWithoutAHubOrList)
{
    // The names stand for the open windows. frmVersion does not hold the main window back, while
    // one hub or the project list is enough to do so.
    EXPECT_TRUE(panelClosingEnablesMain({QStringLiteral("MDIfrmMain"), QStringLiteral("frmVersion")}));
    EXPECT_FALSE(panelClosingEnablesMain({QStringLiteral("MDIfrmMain"), QStringLiteral("frmSiete")}));
    EXPECT_FALSE(panelClosingEnablesMain({QStringLiteral("frmListaProyectos")}));
}

TEST_F(Panel, HubOfEachCertificateType)
{
    // Three ITE types share one hub; 0 and 7 have none and give an empty name.
    const std::pair<qint16, const char*> cases[] = {
        {tipus::ITEAntic, "frmRiteES"},
        {tipus::ITE, "frmRiteES"},
        {tipus::ITESenseSolar, "frmRiteES"},
        {tipus::Manteniment, "frmManteniment"},
        {tipus::Petrolis, "frmPetrolis"},
        {tipus::Siete, "frmSiete"},
        {tipus::Frigo, "frmFrigorifica"},
        {0, ""},
        {7, ""},
    };
    for (const auto& [tipo, hub] : cases)
        EXPECT_EQ(hubForType(tipo), QString::fromLatin1(hub)) << tipo;
}

TEST_F(Panel, TabGoesInReadingOrder)
{
    gTipoAccion = 1;
    frmPrincipal panel;
    // Showing the panel makes Qt apply any pending layout before the Tab order is checked.
    panel.show();
    EXPECT_TRUE(test::enOrdreLectura(&panel));
}

} // namespace
