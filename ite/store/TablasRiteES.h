#pragma once

#include "certificates/common/ColumnesComunes.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/records/RecordTable.h"

// The tables of the ITE certificate of the current format, each described once:
// which column moves to and from which member, which loads are Null-guarded.
namespace vorlu {

// The records an ITE table reads and writes: the three certificate records and
// the master data the main tables also carry (company town, technician).
using IteRecords =
    db::records::RecordGroup<DatosProyecto, DatosTitular, ProyectoITE, DatosEmpresa, DatosTecnico>;

// The shared records (gProyecto, gTitular, gITE, gEmpresa, gTecnico).
IteRecords registrosITE();

using IteTable = db::records::RecordTable<IteRecords>;
using IteColumns = Columnes<IteRecords>;

// The runs of the main table's columns that the earlier format's main table
// holds too, in this format's order and with its guards: the ITE class
// (Subclase1, Subclase2); the installation, from its purposes to the other
// energy sources (ObjCalefaccion .. TxtFontsAltres); the installer company, its
// cards, the tests, the technician and the pictures (NomEmpresa .. RutaEmplaza).
IteColumns columnesClasseITE();
IteColumns columnesInstallacioITE();
IteColumns columnesEmpresaITE();
// The same for RiteES3, every column guarded: the heat and cold generators past
// the first with their refrigerants (Model .. TipusEnergiaFred); biomass, the
// uses and the solar generators (FontBiomassa .. GeneradorEscalfador); the
// titular's and the company's persons, the representative, the address's detail
// and the technician's college (CliePersonaFisica .. EsTitulat).
IteColumns columnesEquipsITE();
IteColumns columnesFontsUsosITE();
IteColumns columnesPersonesITE();

// Key IdProyecto; 95 columns (PoblacionEmpresa read twice: into the company's
// town, then guarded into the certificate's).
const IteTable& tablaRiteES();
// Key IdProyecto; 69 columns, page 3 and the company's telephone and e-mail.
const IteTable& tablaRiteES2();
// Key IdProyecto; 75 columns, all guarded.
const IteTable& tablaRiteES3();

} // namespace vorlu
