#pragma once

#include <QDialog>
#include <QString>

#include "calc/thermal/gui/ObridorsCalcul.h"

class QPushButton;

namespace vorlu {

// Stand-in for a calculation window of the menu (frmGeneradors, frmACSSolar,
// frmCalefaccio) until its issue lands: it carries the window's object name and
// caption, says the calculation is on its way, sets no flag and closes as that
// window's Cancel·lar will, colouring its menu button light green when the
// calculation's flag is set, else button face. No Close in its window menu.
class CalculPendent : public QDialog
{
public:
    CalculPendent(const QString& objectName, QWidget* menu, BotonsCalcul& botons);

    QPushButton* cmdCancelar;

    void cmdCancelar_Click();
    // Escape closes it as Cancel·lar does.
    void reject() override;

private:
    BotonsCalcul& m_botons;
    BotoCalcul m_boto;
    const qint16* m_presente;
};

// True for the object names the stand-in takes the place of.
bool esCalculPendent(const QString& objectName);

} // namespace vorlu
