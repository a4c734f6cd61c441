#pragma once

#include <array>

#include "certificates/maintenance/PaginesMante.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorlu {

class SelectorSubpagines;

// Page 4 of the maintenance certificate: the results of the 38 preventive
// operations over sub-pages 1 to 4 and the certifications a) to g) on sub-page 5,
// laid out from the certificate's text tables.
class frmMante4 : public HubPage
{
public:
    explicit frmMante4(HubWindow& hub);

    QLabel* Label5;  // "Operació (1)"
    QLabel* Label82; // "PROGRAMA MANTENIMENT PREVENTIU"
    QLabel* Label11; // "Resultats"
    QLabel* Label1;  // "CERTIFICACIONS"
    std::array<QFrame*, 5> Frame;
    std::array<QLineEdit*, 50> txtProva;  // box k: element k of gMante.ProvesPreve
    std::array<QCheckBox*, 7> chkCertif; // chkCertif1 .. chkCertif7
    QLabel* Label81; // "Notes:"
    QPlainTextEdit* Text1;
    SelectorSubpagines* subpagines; // optPag1 .. optPag5
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    DadesPagina4Mante dades() const;
    void mostrar(const DadesPagina4Mante& d);
};

} // namespace vorlu
