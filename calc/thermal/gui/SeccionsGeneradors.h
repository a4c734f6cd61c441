#pragma once

#include <QGroupBox>

class QPushButton;

namespace vorlu {

class EnllacGeneradors;

// The sections of the load calculation's window, each making its controls with
// their names at their places, bound to the model through the window's binder.

// The general-data strip "Dades Generals": location (with the location button),
// period, air class, solar hour, surface, volume, persons, air per person and the
// conditions table with the season.
class SeccioDadesGenerals : public QGroupBox
{
public:
    SeccioDadesGenerals(EnllacGeneradors& enllac, QWidget* parent);
    QPushButton* cmdSelProvincia;
};

// "Radiació Solar (Finestres i Claraboies)": seven window rows, the skylights, the total.
class PaginaRSolar : public QGroupBox
{
public:
    PaginaRSolar(EnllacGeneradors& enllac, QWidget* parent);
};

// "Radiació i Transmisió  (Parets exteriors i Sostre)": seven wall and door rows,
// the roof, the total.
class PaginaRTransmisio : public QGroupBox
{
public:
    PaginaRTransmisio(EnllacGeneradors& enllac, QWidget* parent);
};

// "Transmisió (Finestres, Parets interiors i Terra)": the five construction
// elements and the total.
class PaginaTransmisio : public QGroupBox
{
public:
    PaginaTransmisio(EnllacGeneradors& enllac, QWidget* parent);
};

// "Calor Intern": four people groups, lighting, power, air and the sensible totals.
class PaginaCIntern : public QGroupBox
{
public:
    PaginaCIntern(EnllacGeneradors& enllac, QWidget* parent);
};

// "Calor Latent": four people groups, air and the latent totals.
class PaginaCLatent : public QGroupBox
{
public:
    PaginaCLatent(EnllacGeneradors& enllac, QWidget* parent);
};

} // namespace vorlu
