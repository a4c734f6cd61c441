#pragma once

#include <array>
#include <QString>

#include "masterdata/gui/picker/BlocEmpresa.h"
#include "widgets/hub/CarregaPagina.h"

// Pages 2 to 4 of the ITE-7 certificate without their windows: what each opens
// with (by its load) and what its Acceptar writes into the records. The page
// flags are the hub's to set.
namespace vorlu {

// Page 2: the company block with no role boxes, the speciality hidden (still
// prefilled and carried), the registry labelled "Núm. de Registre", no town key.
ConfigBlocEmpresa configEmpresaSiete();

// Page 3: the objects, the installation's data and the two changes, rows 0 (what
// was replaced) and 1 (the new one), every text as typed.
struct DadesPagina3Siete
{
    bool Calefaccio = false;
    bool Acs = false;
    QString PotCalor; // total heat power, kW
    QString PotSolar; // total solar power, kW
    QString AnyInstalacio;
    QString NumRite;
    bool CanviCaldera = false;
    bool CanviCombustible = false;
    std::array<QString, 2> Tipus;
    std::array<QString, 2> MarcaModel;
    std::array<QString, 2> PotCaldera; // kW
    std::array<QString, 2> FontEnergia;
    std::array<QString, 2> Familia;
    std::array<QString, 2> Forma;

    bool operator==(const DadesPagina3Siete&) const = default;
};
// From the record only when it is to be shown; otherwise empty and unticked.
// Reads and writes elements 0 and 1 of the shared equipment only.
DadesPagina3Siete CarregarPagina3Siete(CarregaPagina carrega);
void EscriurePagina3Siete(const DadesPagina3Siete& d);

// Page 4: the observations, at most 100 characters (line breaks count).
constexpr int kLimitObservacionsSiete = 100;
QString CarregarPagina4Siete(CarregaPagina carrega);
void EscriurePagina4Siete(const QString& observacions);

} // namespace vorlu
