#pragma once

#include <array>

#include "certificates/maintenance/PaginesMante.h"
#include "widgets/hub/HubPage.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vorlu {

class SelectorSubpagines;

// Page 5 of the maintenance certificate ("PROGRAMA DE GESTIÓ ENERGÈTICA"): the 24
// energy-management results over three sub-pages, laid out from the certificate's
// text tables. A short result is one line of up to 30 typed characters, a long one
// several lines of up to 255; a stored text longer than that is shown and kept
// whole.
class frmMante5 : public HubPage
{
public:
    explicit frmMante5(HubWindow& hub);

    std::array<QFrame*, 3> Frame;
    // Box i: element i of gMante.ProvesGestio; a QLineEdit (short) or a
    // QPlainTextEdit (long).
    std::array<QWidget*, 24> txtProva;
    SelectorSubpagines* subpagines; // optPag1 .. optPag3
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina5Mante dades() const;
    void mostrar(const DadesPagina5Mante& d);
    // Box i's text.
    QString prova(int i) const;
};

} // namespace vorlu
