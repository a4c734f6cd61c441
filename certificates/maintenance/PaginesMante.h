#pragma once

#include <array>
#include <QString>

#include "certificates/maintenance/Registros.h"
#include "masterdata/gui/picker/BlocEmpresa.h"
#include "widgets/hub/CarregaPagina.h"

// Pages 2 to 6 of the maintenance certificate without their windows: what each
// opens with (by its load: the record, a new certificate's defaults, or nothing)
// and what its Acceptar writes into the records. The page flags are the hub's to
// set.
namespace vorlu {

// Page 2: the company block with the three role boxes of who certifies
// (gMante.EsTecnic, EsEmpreInstal, EsEmpreTitul), the speciality shown and the
// town key kept.
ConfigBlocEmpresa configEmpresaMante();

// Page 3: the four objects and the installation's equipment as typed.
struct DadesPagina3Mante
{
    bool Climatitzacio = false;
    bool Calefaccio = false;
    bool Refrigera = false;
    bool Acs = false;
    EquiposInstalacion equips;

    bool operator==(const DadesPagina3Mante&) const = default;
};
// A new certificate's page is blank: four clear boxes and empty texts.
DadesPagina3Mante CarregarPagina3Mante(CarregaPagina carrega);
void EscriurePagina3Mante(const DadesPagina3Mante& d);

// Page 4: the 50 preventive results and certifications a) to g).
struct DadesPagina4Mante
{
    std::array<QString, 50> ProvesPreve;
    std::array<bool, 7> Certifica{};

    bool operator==(const DadesPagina4Mante&) const = default;
};
// A new certificate's page: empty results and the certifications ticked by
// default (a), b), d) and g)); nothing: empty and unticked. From the record a
// certification is ticked only by -1.
DadesPagina4Mante CarregarPagina4Mante(CarregaPagina carrega);
void EscriurePagina4Mante(const DadesPagina4Mante& d);

// Page 5: the 24 energy-management results, as typed (line breaks kept).
using DadesPagina5Mante = std::array<QString, 24>;
DadesPagina5Mante CarregarPagina5Mante(CarregaPagina carrega);
void EscriurePagina5Mante(const DadesPagina5Mante& d);

// Page 6: the observations, as typed (line breaks kept).
constexpr int kLimitObservacionsMante = 255;
QString CarregarPagina6Mante(CarregaPagina carrega);
void EscriurePagina6Mante(const QString& observacions);

} // namespace vorlu
