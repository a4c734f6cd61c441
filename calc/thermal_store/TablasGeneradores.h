#pragma once

#include "calc/thermal_store/CalculoGeneradores.h"
#include "platform/db/records/RecordTable.h"

// The three tables of the air-conditioning load calculation, each described
// once over gGeneradores, keyed by IdProyecto and TipoP. No column is guarded
// against Null.
namespace vorlu {

using TaulaGeneradores = db::records::RecordTable<CalculoGeneradores>;

// 54 data columns: the general data, the window rows interleaved by orientation
// (RSTVidrio1, RSMetalico1, RSSupV1, RSRadV1, RSFactorV1, ... RSFactorV7), the
// skylight.
const TaulaGeneradores& tablaGeneradores();
// 74 data columns: wall rows by orientation (RTDPared, RTSupPa, RTDTEPa, RTUPa),
// door rows (RTSupPu, RTDTEPu, RTUPu), the roof, then the construction elements
// by suffix (TT, TSup, TGana, TU of Vidrio, Pared, Tabique, Forjado, Suelo).
const TaulaGeneradores& tablaGeneradores2();
// 38 data columns: the sensible occupant rows (CIActividad, CICantidad,
// CICalor), lighting, power, air and totals, then the latent rows and totals.
const TaulaGeneradores& tablaGeneradores3();

} // namespace vorlu
