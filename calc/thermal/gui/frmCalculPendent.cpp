/*
 * Shows a small dialog in place of the calculation menu, with a message and an Acceptar button.
 * Acceptar reads the three global calculation flags, has metodesCalcul() turn them into text, and
 * writes that text and a button colour into the page; closing the dialog any other way leaves the
 * page alone. registrarMenuCalculPendent() makes it the menu the page opens.
 */
#include "calc/thermal/gui/frmCalculPendent.h"

#include <QPushButton>

#include "ite/wizard/CalculsITE.h"
#include "ite/wizard/gui/MenuCalcul.h"
#include "ite/wizard/Pagina2.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbText.h"
#include "shell/gui/PendingWindow.h"
#include "shell/gui/Pictures.h"
#include "shell/gui/WindowStyle.h"

namespace vorlu {

namespace {

const QString kCaption = QStringLiteral("Càlcul Justificatiu del Mètode emprat");

} // namespace

frmCalculPendent::frmCalculPendent(QWidget* page, PaginaMetode& pagina)
    : QDialog(page, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pagina(pagina)
{
    setObjectName(QStringLiteral("frmCalcul"));
    setWindowTitle(kCaption);

    cmdAceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setFont(tahoma(12, true));
    cmdAceptar->setIconSize(QSize(24, 24));
    cmdAceptar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    layoutPending(
        this, nullptr,
        QStringLiteral("Els càlculs justificatius encara no estan disponibles en aquesta versió del "
                       "programa."),
        320, {cmdAceptar});
}

void frmCalculPendent::cmdAceptar_Click()
{
    ErrorScope scope;
    // Only -1 counts as present; any other value, not just 0, reads as absent.
    const bool generadores = gCalculGeneradores == -1;
    const bool acs = gCalculACSSolar == -1;
    const bool calefaccion = gCalculCalefaccion == -1;
    m_pagina.setProcediment(metodesCalcul(generadores, acs, calefaccion));
    // One calculation is enough for the kCalculAmb colour.
    m_pagina.setColorCalcul(generadores || acs || calefaccion ? kCalculAmb : kCalculSense);
    accept();
    MostrarError(Wording::Catalan, kCaption);
}

// Builds the text from left to right, each method checking whether one came before it. Solar and
// heating give "Mètode F-Chart / Mètode Estandard Calefacció", while air conditioning and solar
// give "Mètode Estandard Acondicionament Aire / Mètode F-Chart Solar".
QString metodesCalcul(bool generadores, bool acsSolar, bool calefaccion)
{
    // The solar method reads "Mètode F-Chart" first and "Mètode F-Chart Solar"
    // after another method.
    QString text;
    if (generadores)
        text = QStringLiteral("Mètode Estandard Acondicionament Aire");
    if (acsSolar)
        text = text.isEmpty()
                   ? QStringLiteral("Mètode F-Chart")
                   : vb::Trim(text) + QStringLiteral(" / ") + QStringLiteral("Mètode F-Chart Solar");
    if (calefaccion)
        text = text.isEmpty()
                   ? QStringLiteral("Mètode Estandard Calefacció")
                   : vb::Trim(text) + QStringLiteral(" / ") + QStringLiteral("Mètode Estandard Calefacció");
    return text;
}

void registrarMenuCalculPendent()
{
    setMenuCalcul([](QWidget* page, PaginaMetode& pagina) {
        // A new dialog for each opening, destroyed when runModal() returns.
        frmCalculPendent menu(page, pagina);
        dialogs().runModal(&menu);
    });
}

} // namespace vorlu
