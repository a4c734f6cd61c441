#pragma once

#include <optional>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/thermal/MenuCalcul.h"
#include "ite/wizard/Pagina2.h"
#include "widgets/hub/HubPage.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace vorlu {

class PageButton;
class SelectorSubpagines;

// Page 2 of the ITE certificate: the general characteristics of the installation
// and its two tables of heat and cold production plants. Its Acceptar decides
// whether the certificate carries solar collectors; its Càlcul opens the
// calculation menu, which writes the method used into the page. Its second
// sub-page holds the building, the sub-class, the reform, the compliance and the
// refrigerant.
class frmRiteESP2 : public HubPage, public PaginaMetode
{
public:
    explicit frmRiteESP2(HubWindow& hub);

    // Characteristics.
    QCheckBox* chk11;
    QCheckBox* chk12;
    QCheckBox* chkSolAlternativa;
    QCheckBox* chkCalefaccion;
    QCheckBox* chkRefrigeracion;
    QCheckBox* chkAcs;
    QCheckBox* chkPlanol;
    QCheckBox* chk5Si;
    QCheckBox* chk5No;
    QLineEdit* txtProcediment;
    PageButton* cmdCalcul;
    QCheckBox* chkGas;
    QCheckBox* chkCombustible;
    QCheckBox* chkElectricitat;
    QCheckBox* chkBiomassa;
    QCheckBox* chkAltres4;
    QCheckBox* chkHabitatges;
    QCheckBox* chkPublica;
    QCheckBox* chkAltres1;
    QCheckBox* chkIndividual;
    QCheckBox* chkCentralitzada;
    QCheckBox* chkAfectada;
    QCheckBox* chkNoAfectada;
    QCheckBox* chkCaldera;
    QCheckBox* chkCalderaMixta;
    QCheckBox* chkBomba;
    QCheckBox* chkUnitatComp;
    QCheckBox* chkUnitatPar;
    QCheckBox* chkGenPlanta;
    QCheckBox* chkGenCaptador;
    QCheckBox* chkGenEscalfador;
    QCheckBox* chkAltres3;
    // The texts of the "Altres" boxes, and the other "Altres" of the installation type.
    QLineEdit* txtFontsAltres;
    QLineEdit* txtUtilsAltres;
    QCheckBox* chkAltres2;
    QLineEdit* txtTipusAltres;
    QLineEdit* txtCentralsAltres;

    // The second sub-page.
    QCheckBox* chkSiNova;
    QCheckBox* chkNoNova;
    QCheckBox* chkCanviUs;
    QCheckBox* chkRehabilita;
    QLineEdit* txtNumIndividuals;
    QCheckBox* chkSpi;
    QCheckBox* chkSub11;
    QCheckBox* chkSub12;
    QCheckBox* chkClimatizacion;
    QCheckBox* chkRefCanvi;
    QCheckBox* chkRefIncorpora;
    QCheckBox* chkRefAltres;
    QLineEdit* txtRefAltres;
    QCheckBox* chkItRite;
    QCheckBox* chkEdiInclos;
    QCheckBox* chkEdiExclos;
    QLineEdit* txtNumIdentificacio;
    QLineEdit* txtCarrega;

    // Plant tables: row i (0 to 4) of the heat table is txtIdentificacio,
    // txtIdentificacio2 ... (index i), of the cold table txtIdentificacio6 ...
    QLineEdit* txtTipusEnergiaCalor;
    QLineEdit* txtTipusEnergiaFred;
    QLineEdit* txtIdentificacio[10];
    QLineEdit* txtModel[10];
    QLineEdit* txtNombreCentrals[10];
    QLineEdit* txtCalor[5];
    QLineEdit* txtFred[5];
    QLineEdit* txtRefrigerant[5];

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // Beside the sub-class: opens the sub-class window.
    PageButton* cmdInfo;
    // The two sub-pages: the characteristics, then the block above.
    SelectorSubpagines* subpagines;

    void Form_Load();
    void CarregarDades();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdCalcul_Click();
    void cmdInfo_Click();

    // The controls' values, and setting them.
    Pagina2 pagina() const;
    void mostrar(const Pagina2& p);

    // PaginaMetode
    QString procediment() const override;
    void setProcediment(const QString& text) override;
    void setColorCalcul(qint64 colour) override;
    // An accepted solar calculation: page 3's carried values follow it, and one
    // message names the typed ones that differ from it.
    void calculAcceptat(qint16 calcul) override;

private:
    QCheckBox* casella(const QString& name) const;
    QLineEdit* caixa(const QString& name) const;
    QFrame* construirBloc();
    ComplementsPagina2 complements() const;
    void mostrarComplements(const ComplementsPagina2& o);
    // The "Nova planta" interlock after the user changed one of its boxes.
    void canviNovaPlanta(bool si, bool marcat);
    // A box of a yes/no pair changed by the user.
    void canviParella(QCheckBox* box, bool marcat);

    // The row of the sub-class boxes and their Info button.
    QWidget* m_filaSubclasse = nullptr;
    // The refrigerant's identification as filled ("." stays until the user types).
    QString m_numIdentificacio;
    // The solar calculation whose values page 3 holds, while the menu is open.
    std::optional<CalculoACSSolar> m_solarAnterior;
};

} // namespace vorlu
