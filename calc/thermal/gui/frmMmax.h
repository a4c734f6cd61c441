#pragma once

#include <QDialog>

#include "calc/thermal/gui/ObridorsCalcul.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu {

class PageButton;

// The maximum refrigerant charge calculator: from the area of a room and the
// installation height of an appliance, the largest charge of R32 in kilograms
// the room admits. Shown only, stored nowhere. Its Acceptar colours the menu's
// button light green; its Close box leaves it as it is.
class frmMmax : public QDialog
{
public:
    frmMmax(QWidget* menu, BotonsCalcul& botons);

    QLabel* Label8;
    QLabel* Label6;
    QLineEdit* txtMetres; // area, m²
    QLabel* Label1;
    QLabel* Label7;
    QLineEdit* txtMPared; // installation height, m
    QLabel* Label5;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtResultat; // kg
    QLabel* Label2;
    QPushButton* cmbCalcular;
    PageButton* cmbClean;
    PageButton* cmbInfo;
    QPushButton* cmdAceptar;

    void cmbCalcular_Click();
    void cmbClean_Click();
    void cmbInfo_Click();
    void cmdAceptar_Click();

private:
    BotonsCalcul& m_botons;
};

} // namespace vorlu
