/*
 * Shows a plain notice in place of a calculation window and, on closing, recolours the menu button
 * that opened it. A small table ties each window's object name to its caption, button and flag;
 * the constructor looks its row up once, and each way of closing ends in cmdCancelar_Click.
 */
#include "calc/thermal/gui/CalculPendent.h"

#include <QPushButton>

#include "calc/thermal/Calcul.h"
#include "ite/wizard/CalculsITE.h"
#include "shell/gui/hub/ControlsPagina.h"
#include "shell/gui/PendingWindow.h"
#include "shell/gui/QuitarBotonCerrar.h"

namespace vorlu {

namespace {

struct Pendent
{
    const char* objectName;
    const char* caption;
    BotoCalcul boto;
    // A pointer, so the flag is read when the window closes and not when it opens.
    qint16* presente;
};

const Pendent* pendent(const QString& objectName)
{
    static const Pendent kPendents[] = {
        {"frmGeneradors", "Càlcul Justificatiu Acondicionament d'Aire", BotoCalcul::cmd1,
         &gCalculGeneradores},
        {"frmACSSolar", "Càlcul Justificatiu ACS / Solar", BotoCalcul::cmd2, &gCalculACSSolar},
        {"frmCalefaccio", "Càlcul Justificatiu Calefacció", BotoCalcul::cmd3, &gCalculCalefaccion},
    };
    for (const Pendent& p : kPendents)
        if (objectName == QLatin1String(p.objectName))
            return &p;
    // Null is how esCalculPendent learns that a name is not in the table.
    return nullptr;
}

} // namespace

bool esCalculPendent(const QString& objectName)
{
    return pendent(objectName) != nullptr;
}

CalculPendent::CalculPendent(const QString& objectName, QWidget* menu, BotonsCalcul& botons)
    : QDialog(menu, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_botons(botons)
{
    const Pendent* p = pendent(objectName);
    // Callers must pass a name for which esCalculPendent is true.
    Q_ASSERT(p);
    m_boto = p->boto;
    m_presente = p->presente;
    setObjectName(objectName);
    setWindowTitle(QString::fromUtf8(p->caption));
    QuitarBotonCerrar(this);

    cmdCancelar = pagina::botoCancelar(this);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    layoutPending(this, nullptr,
                  QStringLiteral("Aquest càlcul encara no està disponible en aquesta versió del programa."),
                  320, {cmdCancelar});
}

void CalculPendent::cmdCancelar_Click()
{
    // The menu's buttons are held by reference and must outlive this window.
    m_botons.setColorBoto(m_boto, colorBotoCalcul(*m_presente));
    // Called with its class name, because a plain reject() would come back here through the
    // override and never end.
    QDialog::reject();
}

void CalculPendent::reject()
{
    cmdCancelar_Click();
}

} // namespace vorlu
