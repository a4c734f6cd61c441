#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "calc/thermal/gui/ObridorsCalcul.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlu::db {
class Connection;
}

namespace vorlu::calc {
class ConsultesGeneradorsSql;
class ModelGeneradors;
} // namespace vorlu::calc

namespace vorlu {

class EnllacGeneradors;
class SeccioDadesGenerals;

// The air-conditioning load calculation window: a thin shell over one fresh model
// per opening, its general-data strip, five pages and bottom bar as sections
// whose controls mirror the model's fields. Its load lists, defaults and fills
// the fields from the record (or resets it); Acceptar copies them into the record
// and marks the calculation present; Cancel·lar copies nothing. Each recolours
// the menu's button it was opened from. Only those two close it. While it is
// open the location map writes into its location box.
class frmGeneradors : public QDialog
{
public:
    frmGeneradors(QWidget* menu, BotonsCalcul& botons, db::Connection& cn);
    ~frmGeneradors() override;

    calc::ModelGeneradors& model() { return *m_model; }
    EnllacGeneradors& enllac() { return *m_enllac; }

    SeccioDadesGenerals* dadesGenerals;
    QPushButton* cmdSelProvincia;
    // optRSolar, optRTransmisio, optTransmisio, optCIntern, optCLatent.
    std::array<QPushButton*, 5> botonsPagina;
    std::array<QFrame*, 5> ShapeOmbra;
    // frmRSolar, frmRTransmisio, frmTransmisio, frmCIntern, frmCLatent.
    std::array<QGroupBox*, 5> pagines;
    QLabel* Label103;
    QLabel* Label102;
    QLabel* Label107;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // What the reference data lacks for the calculation asked, one line under
    // the general data; empty when nothing.
    QLabel* lblDadesQueFalten;

    // Lists, defaults, the record's fill or reset; page 0. When the location
    // table gave nothing, Acceptar stays unavailable.
    void Form_Load();
    // Shows page k (0 to 4): its frame and shadow, the bottom bar on page 4 only.
    void mostraPagina(int k);
    int paginaActual() const { return m_pagina; }
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdSelProvincia_Click();

    // The window's own buttons alone close it.
    void reject() override {}

    // Shows what the reference data lacks (the effective total and its kW then
    // show empty); true when nothing is missing.
    bool comprovaDades();

private:
    BotonsCalcul& m_botons;
    std::unique_ptr<calc::ConsultesGeneradorsSql> m_consultes;
    std::unique_ptr<calc::ModelGeneradors> m_model;
    std::unique_ptr<EnllacGeneradors> m_enllac;
    int m_pagina = 0;
};

// Installs frmGeneradors as what the calculation menu's "ACONDICIONAMENT D'AIRE"
// opens, on the shared connection.
void registrarFrmGeneradors();

} // namespace vorlu
