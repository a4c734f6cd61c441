#pragma once

#include <utility>
#include <vector>

#include <QDialog>

#include "calc/solar_heating/FChartACS.h"
#include "calc/thermal/gui/ObridorsCalcul.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu::db {
class Connection;
}

namespace vorlu {

struct CalculoACSSolar;

// The solar hot-water calculation: needs, location and collectors in, the
// monthly f-chart's results out, recomputed after every change. Acceptar copies
// it into gACSSolar and sets its flag; nothing is written to the database.
class frmACSSolar : public QDialog
{
public:
    frmACSSolar(QWidget* menu, BotonsCalcul& botons, db::Connection& cn);
    ~frmACSSolar() override;

    QGroupBox* fraNecessitats;
    QGroupBox* fraCaptadors;
    QGroupBox* fraResultats;

    QComboBox* cboUbicacio;
    QPushButton* cmdSelProvincia;
    QComboBox* cboMes;
    QLineEdit* txtTempAmbient;
    QLineEdit* txtUnitats;
    QLineEdit* txtConsumACS;
    QLineEdit* txtTempACS;
    QLineEdit* txtAcumSolar;

    QComboBox* cboMarca;
    QComboBox* cboModel;
    QComboBox* cboOrientacio;
    QComboBox* cboInclinacio;
    QLineEdit* txtCaptadors;
    QLineEdit* txtSuperficie;
    QLineEdit* txtRadiacio;
    QLineEdit* txtFactorGuany;
    QLineEdit* txtFactorEficiencia;

    QLineEdit* txtDemanda;
    QLineEdit* txtRadiacioMensual;
    QLineEdit* txtEnergiaAbsorbida;
    QLineEdit* txtEnergiaPerduda;
    QLineEdit* txtProduccio;
    QLineEdit* txtFraccio;
    QLineEdit* txtK1;
    QLineEdit* txtK2;
    QLineEdit* txtD1;
    QLineEdit* txtD2;

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // What the reference data lacks for the calculation asked; empty when nothing.
    QLabel* lblDadesQueFalten;

    // The period's data and the last results.
    qint16 mIdUbicacion = 0;
    qint16 mPeriode = 0;
    double mHoresSol = 0;
    qint16 mDies = 0;
    std::optional<double> mTempAiguaFreda; // nothing while missing
    double mRadiacion = 0;
    double mRadiacionMensual = 0;
    ResultatACS mResultat;

    void Form_Load();
    void LlenarACSSolar();
    void cmdAceptar_Click();
    // The calculation as Acceptar stores it: the stored record with the boxes and the results.
    CalculoACSSolar registre() const;
    void cmdCancelar_Click();
    void cmdSelProvincia_Click();
    void cboMarca_Click();
    void cboModel_Click();
    void cboMes_Click();
    void cboUbicacio_Click();
    void cboOrientacio_Click();
    void Recalcular();
    // Shows what the reference data lacks; true when nothing is missing.
    bool comprovaDades();
    // Escape closes it as Cancel·lar does.
    void reject() override;

private:
    // True when no input box is refused.
    bool entradesLlegibles() const;
    // The input boxes and their quantities.
    std::vector<std::pair<QLineEdit*, int>> entrades() const;
    // What the reference data lacks for the boxes as they stand.
    MancancesACS mancances() const;
    void mostrarMancances(const MancancesACS& falten);
    // The quantities missing data leaves without a value.
    static std::vector<int> llavors(const MancancesACS& falten);
    // Empties the result boxes of the quantities marked.
    void buidar(const std::vector<bool>& buits);
    void construir();
    void connectar();
    void Calcul_DadesPeriode();
    void Calcul_RadiacioMes();
    void txtRadiacio_Change();
    void canviEntrada(QLineEdit* box, const QString& buit);
    void mostrarResultats();
    // Sets a box's text without running its change handling.
    static void posar(QLineEdit* box, const QString& text);

    BotonsCalcul& m_botons;
    db::Connection& m_cn;
    bool m_omplint = false; // the lists are being filled
};

// Registers frmACSSolar as the window the calculation menu opens for solar hot
// water, on the program's connection.
void registrarFrmACSSolar();

} // namespace vorlu
