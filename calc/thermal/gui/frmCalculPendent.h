#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace vorlu {

class PaginaMetode;

// Stand-in for the calculation menu frmCalcul until its issue lands: it carries
// the menu's name and caption, says the calculations are on their way, and
// behaves toward ITE page 2 as the menu will. Its Acceptar writes the methods of
// the calculations the project carries into the page and colours the page's
// "Càlcul" button; its Close box changes nothing.
class frmCalculPendent : public QDialog
{
public:
    frmCalculPendent(QWidget* page, PaginaMetode& pagina);

    QPushButton* cmdAceptar;

    void cmdAceptar_Click();

private:
    PaginaMetode& m_pagina;
};

// The text the menu's Acceptar leaves in "Procediment emprat:" for the
// calculations present, in the order air conditioning, solar hot water, heating,
// joined by " / "; empty for none.
QString metodesCalcul(bool generadores, bool acsSolar, bool calefaccion);

// Installs the stand-in as the menu that page 2's "Càlcul" opens.
void registrarMenuCalculPendent();

} // namespace vorlu
