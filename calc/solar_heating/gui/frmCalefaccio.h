#pragma once

#include <array>
#include <QDialog>

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/solar_heating/PotenciaCalefaccio.h"
#include "calc/thermal/gui/ObridorsCalcul.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu::db {
class Connection;
}

namespace vorlu {

class FilaCalefaccio;

// The heating power of a dwelling: zone, dwelling type and insulation choose the
// needs per m², fifteen room rows give their powers and the totals in kcal/h and
// kW. Acceptar copies it into gCalefaccion and sets its flag; nothing is written
// to the database.
class frmCalefaccio : public QDialog
{
public:
    frmCalefaccio(QWidget* menu, BotonsCalcul& botons, db::Connection& cn);

    QGroupBox* fraVivenda;
    QGroupBox* fraSuperficies;
    QGroupBox* fraPotencia;
    QComboBox* cboZona;
    QLabel* lblZona;
    QComboBox* cboTipus;
    QComboBox* cboAillament;
    std::array<FilaCalefaccio*, kFilesCalefaccio> fila{};
    // The rows' controls, by row index.
    std::array<QLineEdit*, kFilesCalefaccio> txtDescrip{};
    std::array<QComboBox*, kFilesCalefaccio> cboTipus2{};
    std::array<QLineEdit*, kFilesCalefaccio> txtNecess{};
    std::array<QLineEdit*, kFilesCalefaccio> txtSuperf{};
    std::array<QCheckBox*, kFilesCalefaccio> chkAltura{};
    std::array<QLineEdit*, kFilesCalefaccio> txtPotencia{};
    QLabel* lblPotencia;  // kcal/h
    QLabel* lblPotencia2; // kW
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The window's variables: they outlive the window, from one opening to the next.
    static inline qint16 mZona = 0;
    static inline QString mTipus;
    static inline qint16 mAillament = 0;
    static inline calefaccio::Necessitats mNecessitats{};

    void Form_Load();
    void LlenarCalefaccio();
    void Calcul_Necessitats();
    void Calcul_Potencia();
    void cboZona_Click();
    void cboTipus_Click();
    void cboAillament_Click();
    void cboTipus2_Click(int i);
    void txtNumero_Change(QLineEdit* box);
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // Escape closes it as Cancel·lar does.
    void reject() override;

private:
    void construir();
    void connectar();

    BotonsCalcul& m_botons;
    db::Connection& m_cn;
};

// Registers frmCalefaccio as the window the calculation menu opens for heating,
// on the program's connection.
void registrarFrmCalefaccio();

} // namespace vorlu
