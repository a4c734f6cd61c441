/*
 * Runs the calculation menu: it colours its buttons from the project's calculation flags, opens a
 * calculation window for each, and on Acceptar writes the outcome into the page. The four click
 * handlers all go through obrir(), which finds the window's maker by name in the opener table and
 * passes the menu itself as the BotonsCalcul the window may recolour. The flags are global and are
 * read on loading and again on Acceptar, so what changed while the menu was open counts.
 * registrarFrmCalcul() connects the menu to the page and must run before it can be opened.
 */
#include "calc/thermal/gui/frmCalcul.h"

#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmMmax.h"
#include "calc/thermal/MenuCalcul.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/HubWindow.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kCaption = QStringLiteral("Càlcul Justificatiu del Mètode emprat");

PageButton* botoMenu(const char* name, const QString& caption, int left, int top, int width, int height,
                     QWidget* parent)
{
    auto* b = new PageButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(tahoma(9.75, true));
    b->setAutoDefault(false);
    b->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return b;
}

} // namespace

frmCalcul::frmCalcul(QWidget* page, PaginaMetode& pagina)
    : QDialog(page, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pagina(pagina)
{
    setObjectName(QStringLiteral("frmCalcul"));
    setWindowTitle(kCaption);
    setFixedSize(tw(9720), tw(2370));

    // The four buttons are 2175 wide; the last ends at 7440 + 2175 = 9615, the same right edge as
    // Acceptar at 7590 + 2025.
    cmd1 = botoMenu("cmd1", QStringLiteral("ACONDICIONAMENT D'AIRE"), 225, 240, 2175, 795, this);
    cmd2 = botoMenu("cmd2", QStringLiteral("ACS / SOLAR"), 2640, 240, 2175, 795, this);
    cmd3 = botoMenu("cmd3", QStringLiteral("CALEFACCIÓ"), 5040, 240, 2175, 795, this);
    cmbmmax = botoMenu("cmbmmax", QStringLiteral("CÀLCUL R32 VOLUMETRIA"), 7440, 240, 2175, 795, this);
    cmdAceptar = botoMenu("cmdAceptar", QStringLiteral("Acceptar"), 7590, 1440, 2025, 795, this);
    cmdAceptar->setFont(tahoma(12, true));
    cmdAceptar->setIcon(pictures::acceptIcon());
    cmdAceptar->setIconSize(QSize(24, 24));

    connect(cmd1, &QPushButton::clicked, this, [this] { cmd1_Click(); });
    connect(cmd2, &QPushButton::clicked, this, [this] { cmd2_Click(); });
    connect(cmd3, &QPushButton::clicked, this, [this] { cmd3_Click(); });
    connect(cmbmmax, &QPushButton::clicked, this, [this] { cmbmmax_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    // Done last, since centring depends on the fixed size and the Tab order on buttons that
    // already exist.
    centreOnScreen(this);
    ordenarTabulacio(this);
}

void frmCalcul::Form_Load()
{
    const ColorsMenuCalcul c = colorsMenuCalcul(gCalculGeneradores, gCalculACSSolar, gCalculCalefaccion);
    cmd1->setBackColor(c.cmd1);
    cmd2->setBackColor(c.cmd2);
    cmd3->setBackColor(c.cmd3);
    cmbmmax->setBackColor(c.cmbmmax);
}

void frmCalcul::cmd1_Click()
{
    obrir(BotoCalcul::cmd1, 1, QStringLiteral("frmGeneradors"));
}

void frmCalcul::cmd2_Click()
{
    obrir(BotoCalcul::cmd2, 2, QStringLiteral("frmACSSolar"));
}

void frmCalcul::cmd3_Click()
{
    obrir(BotoCalcul::cmd3, 3, QStringLiteral("frmCalefaccio"));
}

void frmCalcul::cmbmmax_Click()
{
    // Passes 0 because this calculator has no indicator: gCalculAbierto keeps its value and the
    // page is not told of an accepted result.
    obrir(BotoCalcul::cmbmmax, 0, QStringLiteral("frmMmax"));
}

void frmCalcul::obrir(BotoCalcul b, qint16 indicador, const QString& finestra)
{
    // The colour is set before the window runs because the window may set its own through
    // setColorBoto() while closing; set afterwards, this one would overwrite it.
    setColorBoto(b, kBotoObert);
    if (indicador != 0)
        gCalculAbierto = indicador;
    if (const ObridorCalcul obridor = obridorCalcul(finestra))
        if (std::unique_ptr<QWidget> w = obridor(this, *this)) {
            // Returns once the window has closed. The pointer w still owns the window then, so its
            // result can be read before it is destroyed at the end of the block.
            dialogs().runModal(w.get());
            const auto* d = qobject_cast<QDialog*>(w.get());
            // A window that is not a QDialog has no result to ask for, so it is never reported as
            // accepted.
            if (indicador != 0 && d && d->result() == QDialog::Accepted)
                m_pagina.calculAcceptat(indicador);
        }
}

void frmCalcul::cmdAceptar_Click()
{
    ErrorScope scope;
    const AcceptarMenuCalcul a = acceptarMenuCalcul(gCalculGeneradores, gCalculACSSolar, gCalculCalefaccion);
    m_pagina.setProcediment(a.procediment);
    m_pagina.setColorCalcul(a.colorCalcul);
    // Closes the dialog but does not destroy it, so the rest of the handler can still run. The
    // page has been written by then.
    accept();
    MostrarError(Wording::Catalan, kCaption);
}

PageButton* frmCalcul::boto(BotoCalcul b) const
{
    switch (b) {
    case BotoCalcul::cmd1:
        return cmd1;
    case BotoCalcul::cmd2:
        return cmd2;
    case BotoCalcul::cmd3:
        return cmd3;
    case BotoCalcul::cmbmmax:
        // Leaves the switch for the return below, which gives the function a value on every path.
        // With no default case, compilers can warn when a new button is added to the enum and not
        // here.
        break;
    }
    return cmbmmax;
}

qint64 frmCalcul::colorBoto(BotoCalcul b) const
{
    return boto(b)->BackColor();
}

void frmCalcul::setColorBoto(BotoCalcul b, qint64 colour)
{
    boto(b)->setBackColor(colour);
}

void registrarFrmCalcul()
{
    setMenuCalcul([](QWidget* page, PaginaMetode& pagina) {
        // The menu lives on the stack for one showing, which is enough because runModal() returns
        // only after it closes. Form_Load() has to come between making and showing it, or the
        // buttons would appear without their colours.
        frmCalcul menu(page, pagina);
        menu.Form_Load();
        dialogs().runModal(&menu);
    });
    setObridorCalcul(QStringLiteral("frmMmax"), [](QWidget* menu, BotonsCalcul& botons) {
        return std::unique_ptr<QWidget>(new frmMmax(menu, botons));
    });
}

} // namespace vorlu
