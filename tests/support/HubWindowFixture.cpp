#include "tests/support/HubWindowFixture.h"

#include "core/mVariables.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "reports/CatalogoInformes.h"
#include "reports/DocumentoInforme.h"
#include "reports/Informe.h"
#include "shell/gui/frmPrincipal.h"
#include "tests/support/ColorsBotons.h"
#include "widgets/Windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace vorlu::test {

void HubSteps::setUp()
{
    setMainWindow(&mainWindow);
    mainWindow.setEnabled(true);
}

void HubSteps::tearDown()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all)
        if (w != &mainWindow && !w->parentWidget())
            w->deleteLater();
    // deleteLater only posts an event; sending it here runs the windows' destructors while the
    // main window is still registered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMainWindow(nullptr);
}

void HubSteps::setOperation(qint16 accio)
{
    gTipoAccion = accio;
}

void HubSteps::panelOpensHubUnderChooser(const QString& hubName, qint16 tipus,
                                         const std::function<void(frmPrincipal*)>& click,
                                         const std::function<void(HubWindow*)>& atOpen)
{
    for (bool choose : {true, false}) {
        auto* panel = new frmPrincipal;
        panel->show();
        click(panel);
        // A QPointer turns null when the hub is destroyed, so isOpen can be asked about it after
        // the close.
        QPointer<HubWindow> hub = dynamic_cast<HubWindow*>(findOpenWindow(hubName));
        auto* chooser = dynamic_cast<frmTecnicos*>(findOpenWindow(QStringLiteral("frmTecnicos")));
        // A failed ASSERT returns from this function only; the calling test goes on.
        ASSERT_TRUE(hub);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(gTipoCertificado, tipus);
        if (atOpen)
            atOpen(hub);
        EXPECT_FALSE(hub->isEnabled());
        EXPECT_FALSE(mainWindow.isEnabled());
        if (choose) {
            // Activation arrives through events, so they are processed before the click.
            chooser->activateWindow();
            QCoreApplication::processEvents();
            chooser->cmdAceptar->click();
            EXPECT_TRUE(hub->isEnabled());
            // The keyboard goes on in the hub.
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), hub.data());
            EXPECT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == hub.data());
            EXPECT_EQ(gTecnico.NombreCompleto, QStringLiteral("Joan Roca"));
            // The answer must be in place before the click, because click() runs the button's
            // handler before it returns.
            m_dialogs.answer(MsgResult::Yes);
            hub->cmdCancelar->click();
        } else {
            m_dialogs.clear();
            chooser->cmdCancelar->click();
            EXPECT_TRUE(m_dialogs.messages().isEmpty());
        }
        EXPECT_FALSE(isOpen(hub));
        EXPECT_TRUE(mainWindow.isEnabled());
    }
}

QString pageColour(const HubWindow* hub, int n)
{
    // "F" is the result for every colour other than the two constants, so it does not prove the
    // face colour.
    const qint64 c = hub->pageButton(n)->BackColor();
    return c == kBotoComplet ? QStringLiteral("G")
           : c == kBotoObert ? QStringLiteral("R")
                             : QStringLiteral("F");
}

QString pageButton(const HubWindow* hub, int n)
{
    return pageColour(hub, n) + (hub->pageButton(n)->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
}

QString botons(const HubWindow* hub)
{
    // Pages count from 1. Two pages, the first complete and enabled, the second uncoloured and
    // disabled, with Acceptar disabled, give "G+ F- A-".
    QStringList t;
    for (int n = 1; n <= hub->pageCount(); ++n)
        t << pageButton(hub, n);
    t << QStringLiteral("A") + (hub->cmdAceptar->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    return t.join(QLatin1Char(' '));
}

void type(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // Qt's key codes for letters are their capitals' codes: 'a' gives Qt::Key_A, while the
        // event's text stays "a".
        int key = c.toUpper().unicode();
        QString t(c);
        if (c == QLatin1Char('\b'))
            key = Qt::Key_Backspace;
        else if (c == QLatin1Char('\n')) {
            key = Qt::Key_Return;
            t = QStringLiteral("\r");
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(w, &press);
    }
}

QStringList valorsDocument(const QString& finestra, qint16 numero, const QString& baseDades,
                           const QString& plantilles)
{
    const VentanaInforme* v = ventanaInforme(finestra);
    EXPECT_NE(v, nullptr) << finestra.toStdString();
    if (!v)
        return {};
    EntornoInforme entorn;
    entorn.cadenaConexion = baseDades;
    entorn.carpetaPlantillas = plantilles;
    ErrorScope scope;
    const auto doc = CargarDocumento(*v, numero, 0, entorn);
    EXPECT_TRUE(doc) << finestra.toStdString() << ": " << scope.failure().description.toStdString();
    QStringList valors;
    // EXPECT_TRUE does not leave the function, so the loop tests doc itself; a failed load gives
    // an empty list.
    for (int hoja = 0; doc && hoja < doc->hojas(); ++hoja)
        valors += doc->textosCampos(hoja);
    return valors;
}

} // namespace vorlu::test
