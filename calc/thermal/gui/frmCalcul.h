#pragma once

#include <QDialog>
#include <QString>

#include "calc/thermal/gui/ObridorsCalcul.h"

namespace vorlu {

class PageButton;
class PaginaMetode;

// The calculation menu of an ITE certificate, opened from page 2's "Càlcul": its
// buttons open the three calculation windows and the refrigerant-charge
// calculator and show by colour which calculations the project carries; its
// Acceptar writes the methods used into page 2. Made at each showing; the Close
// box closes it without touching the page.
class frmCalcul : public QDialog, public BotonsCalcul
{
public:
    frmCalcul(QWidget* page, PaginaMetode& pagina);

    PageButton* cmd1;
    PageButton* cmd2;
    PageButton* cmd3;
    PageButton* cmbmmax;
    PageButton* cmdAceptar;

    void Form_Load();
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmbmmax_Click();
    void cmdAceptar_Click();

    qint64 colorBoto(BotoCalcul boto) const override;
    void setColorBoto(BotoCalcul boto, qint64 colour) override;

private:
    PageButton* boto(BotoCalcul boto) const;
    // Colours the button light red, sets the indicator (0: leaves it), shows the
    // window of that name modally and returns once it has closed.
    void obrir(BotoCalcul boto, qint16 indicador, const QString& finestra);

    PaginaMetode& m_pagina;
};

// Installs the menu as what page 2's "Càlcul" opens, and frmMmax as the opener of
// the refrigerant-charge calculator.
void registrarFrmCalcul();

} // namespace vorlu
