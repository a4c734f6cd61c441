#pragma once

#include "platform/db/KeptQuery.h"

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

namespace vorlu::calc {

// Climate of a location (Temperaturas): nothing for what the row lacks (no
// row, or a Null value), which is missing data, not a failure.
struct Clima
{
    bool fila = false;                  // the location has its row
    std::optional<double> extVerano;    // summer exterior dry bulb (design maximum), ºC
    std::optional<double> etDiaria;     // daily temperature range, ºC
    QString zonaClimatica;              // climatic zone; empty when Null
    std::optional<double> hrExtVerano;  // summer exterior relative humidity, %
};

// The reference-table lookups of the load calculation. Each one takes the first
// matching row and gives 0 (or an empty text) when no row matches; a failure (the
// query cannot run, a Null or unreadable column) is reported into the caller's
// error scope and gives 0 as well.
class ConsultesGeneradors
{
public:
    virtual ~ConsultesGeneradors() = default;

    // Every Ubicaciones.Ubicacion ordered by name; empty when it failed (reported).
    virtual QStringList llistaUbicacions() = 0;
    // Ubicaciones.Id of a location name (compared without regard to case).
    virtual qint16 ubicacion(const QString& nom) = 0;
    virtual Clima temperaturas(qint16 idUbicacion) = 0;
    // Exterior-temperature correction, ºC.
    virtual double correccionTE(double etDiaria, double horaSolar) = 0;
    // Radiation through glass, kcal/h per m².
    virtual double rSolarVidrio(qint16 mes, const QString& orientacion, double horaSolar) = 0;
    virtual double dteMuros(const QString& orientacion, double densitat, double horaSolar) = 0;
    // tipus: "Sol" or "Ombra".
    virtual double dteTechos(const QString& tipus, double densitat, double horaSolar) = 0;
    virtual double transmitancia(qint16 cerramiento, const QString& zonaClimatica) = 0;
    virtual double correccionDTE(double etDiaria, double difTemp) = 0;
    virtual double ganancia(qint16 tipus, qint16 idMaterial, double dte) = 0;
    // Heat one person gives off, kcal/h: sensible (CSensible) or latent (CLatente);
    // nothing when the table has no row or a Null value for it (missing data).
    virtual std::optional<double> calorEmitido(qint16 actividad, double tempInterior, bool sensible) = 0;
};

// The lookups over an open connection, one bound query each, kept prepared.
class ConsultesGeneradorsSql final : public ConsultesGeneradors
{
public:
    explicit ConsultesGeneradorsSql(db::Connection& connection);
    ~ConsultesGeneradorsSql() override;

    QStringList llistaUbicacions() override;
    qint16 ubicacion(const QString& nom) override;
    Clima temperaturas(qint16 idUbicacion) override;
    double correccionTE(double etDiaria, double horaSolar) override;
    double rSolarVidrio(qint16 mes, const QString& orientacion, double horaSolar) override;
    double dteMuros(const QString& orientacion, double densitat, double horaSolar) override;
    double dteTechos(const QString& tipus, double densitat, double horaSolar) override;
    double transmitancia(qint16 cerramiento, const QString& zonaClimatica) override;
    double correccionDTE(double etDiaria, double difTemp) override;
    double ganancia(qint16 tipus, qint16 idMaterial, double dte) override;
    std::optional<double> calorEmitido(qint16 actividad, double tempInterior, bool sensible) override;

private:
    // The first row's column `column` as a double; 0 when none or failed.
    double number(db::KeptQuery& query, const QVariantList& params, int column = 0);

    db::Connection& m_connection;
    db::KeptQuery m_ubicacions;
    db::KeptQuery m_ubicacion;
    db::KeptQuery m_temperaturas;
    db::KeptQuery m_correccionTE;
    db::KeptQuery m_rSolarVidrio;
    db::KeptQuery m_dteMuros;
    db::KeptQuery m_dteTechos;
    db::KeptQuery m_transmitancia;
    db::KeptQuery m_correccionDTE;
    db::KeptQuery m_ganancia;
    db::KeptQuery m_calorEmitido;
    QVariantList m_row;
};

} // namespace vorlu::calc
