#include "ite/store/TablasRiteES.h"

#include "certificates/common/ColumnesComunes.h"

namespace vorlu {

using db::records::Use;
using C = db::records::Column<IteRecords>;
using P = DatosProyecto;
using T = DatosTitular;
using I = ProyectoITE;

IteRecords registrosITE()
{
    // The arguments follow the type list of IteRecords one for one, so a record added to that
    // alias needs its global here in the same position. The last two are master data: through them
    // a loaded certificate also reaches the current company's town and the current technician.
    return IteRecords(gProyecto, gTitular, gITE, gEmpresa, gTecnico);
}

// Builds a new list on each call. tablaRiteES calls it while building its static table and places
// the two columns between the titular's address and the installation.
IteColumns columnesClasseITE()
{
    using enum Use;
    // VORLU_COLUMN is given a single name, which serves for the column and the member alike, so
    // renaming a member also touches the database side. Where the two names differ, the entry is
    // written out as C{...} instead.
    return {
        VORLU_COLUMN(I, Subclase1, Flag),
        VORLU_COLUMN(I, Subclase2, Flag),
    };
}

// Mixes two records: the four Obj columns belong to DatosProyecto, the other 41 to ProyectoITE. A
// change to the first four therefore affects the project's own data, not just the certificate's.
IteColumns columnesInstallacioITE()
{
    using enum Use;
    // Choices are stored as one Flag column per option rather than as one code, and the option for
    // anything else has a text column beside it: UtilAltres with TxtUtilsAltres, TipusAltres with
    // TxtTipusAltres, FontAltres with TxtFontsAltres. The list does not tie the flags of a group
    // together, so it cannot keep them exclusive. Entries such as NombreCentrals, Calor and Fred
    // carry no option, and nothing in this run is guarded.
    return {
        VORLU_COLUMN(P, ObjCalefaccion, Flag),
        VORLU_COLUMN(P, ObjAcs, Flag),
        VORLU_COLUMN(P, ObjClimatizacion, Flag),
        VORLU_COLUMN(P, ObjRefrigeracion, Flag),
        VORLU_COLUMN(I, UtilHabitatge, Flag),
        VORLU_COLUMN(I, UtilAltres, Flag),
        VORLU_COLUMN(I, TxtUtilsAltres),
        VORLU_COLUMN(I, Nova, Flag),
        VORLU_COLUMN(I, CanviUs, Flag),
        VORLU_COLUMN(I, Rehabilitacio, Flag),
        VORLU_COLUMN(I, TipusIndividual, Flag),
        VORLU_COLUMN(I, TipusCentralizada, Flag),
        VORLU_COLUMN(I, TipusAltres, Flag),
        VORLU_COLUMN(I, TxtTipusAltres),
        VORLU_COLUMN(I, TipusSpi, Flag),
        VORLU_COLUMN(I, NombreIndividuals),
        VORLU_COLUMN(I, TipusPlanol, Flag),
        VORLU_COLUMN(I, TipusRefCanvi, Flag),
        VORLU_COLUMN(I, TipusRefIncorpora, Flag),
        VORLU_COLUMN(I, TipusRefAltres, Flag),
        VORLU_COLUMN(I, TxtRefAltres),
        VORLU_COLUMN(I, ComplimentItRite, Flag),
        VORLU_COLUMN(I, SolAlternativa, Flag),
        VORLU_COLUMN(I, EdificiInclos, Flag),
        VORLU_COLUMN(I, EdificiExclos, Flag),
        VORLU_COLUMN(I, Eco, Flag),
        VORLU_COLUMN(I, Procediment),
        VORLU_COLUMN(I, NombreCentrals),
        VORLU_COLUMN(I, Identificacio),
        VORLU_COLUMN(I, Caldera, Flag),
        VORLU_COLUMN(I, UniAutoCompactada, Flag),
        VORLU_COLUMN(I, BombaCalor, Flag),
        VORLU_COLUMN(I, CalderaMixta, Flag),
        VORLU_COLUMN(I, UniAutoPartida, Flag),
        VORLU_COLUMN(I, Altres, Flag),
        VORLU_COLUMN(I, TxtCentralsAltres),
        VORLU_COLUMN(I, NumIdentificacio),
        VORLU_COLUMN(I, Carrega),
        VORLU_COLUMN(I, Calor),
        VORLU_COLUMN(I, Fred),
        VORLU_COLUMN(I, FontElec, Flag),
        VORLU_COLUMN(I, FontGas, Flag),
        VORLU_COLUMN(I, FontCombustible, Flag),
        VORLU_COLUMN(I, FontAltres, Flag),
        VORLU_COLUMN(I, TxtFontsAltres),
    };
}

// Draws on three records: the company and its cards are in DatosProyecto, the second company and
// the tests in ProyectoITE, the technician in DatosTecnico. Only ObservacionsRite, among the
// columns around the tests, belongs to the project.
IteColumns columnesEmpresaITE()
{
    using enum Use;
    // Five entries are guarded: the town, postal code and town id of the company, and the two
    // picture paths. The others are not, so a column added here that existing rows may hold as
    // Null needs Guarded too. The PoblacionEmpresa entry of this run is the one that is saved;
    // tablaRiteES puts a load-only entry for the same column ahead of it.
    return {
        VORLU_COLUMN(P, NomEmpresa),
        VORLU_COLUMN(P, DniEmpresa),
        VORLU_COLUMN(P, DireccionEmpresa),
        VORLU_COLUMN(P, PoblacionEmpresa, Guarded),
        VORLU_COLUMN(P, CPostalEmpresa, Guarded),
        VORLU_COLUMN(P, IdPobEmpresa, Guarded),
        VORLU_COLUMN(P, NumRegistre),
        VORLU_COLUMN(P, Especialitat),
        VORLU_COLUMN(I, NomEmpresa2),
        VORLU_COLUMN(I, NifEmpresa2),
        VORLU_COLUMN(I, DireccionEmpresa2),
        VORLU_COLUMN(P, CarnetITE, Flag),
        VORLU_COLUMN(P, CarnetIMCA, Flag),
        VORLU_COLUMN(P, CarnetIMCL, Flag),
        VORLU_COLUMN(I, Proves1),
        VORLU_COLUMN(I, Proves2),
        VORLU_COLUMN(I, Proves3),
        VORLU_COLUMN(I, Proves4),
        VORLU_COLUMN(I, Proves5),
        VORLU_COLUMN(I, Proves6),
        VORLU_COLUMN(I, Proves7),
        VORLU_COLUMN(I, Proves8),
        VORLU_COLUMN(I, Proves9),
        VORLU_COLUMN(I, Proves10),
        VORLU_COLUMN(I, ObservacionsProves),
        VORLU_COLUMN(P, ObservacionsRite),
        // The technician the certificate names becomes the current one.
        C{"Campo1", &DatosTecnico::NombreCompleto},
        C{"Campo2", &DatosTecnico::dni},
        VORLU_COLUMN(P, RutaCroquis, Guarded),
        VORLU_COLUMN(P, RutaEmplaza, Guarded),
    };
}

// In the order the save writes them. IdCliente is guarded like the other columns
// the upgrade added: a row the upgrade could not link to a client opens silently.
const IteTable& tablaRiteES()
{
    using enum Use;
    // The static is built once, on the first call, even if several threads arrive together, so
    // nothing that changes while the program runs may go into the lists. The runs are joined in
    // the order written, which is why moving one changes the save. PoblacionEmpresa stands twice:
    // the LoadOnly entry fills DatosEmpresa::poblacion and leaves saving to the entry in
    // columnesEmpresaITE. Without LoadOnly, two members would compete for one column.
    static const IteTable table{QStringLiteral("RiteES"),
                                {QStringLiteral("IdProyecto")},
                                unirColumnes<IteRecords>({
                                    columnesCapcalera<IteRecords>(),
                                    {
                                        VORLU_COLUMN(T, Cliente),
                                        VORLU_COLUMN(T, IdCliente, Guarded),
                                    },
                                    columnesAdrecaTitular<IteRecords>(),
                                    columnesClasseITE(),
                                    columnesInstallacioITE(),
                                    // The certificate's company town also becomes the company's town.
                                    {C{"PoblacionEmpresa", &DatosEmpresa::poblacion, LoadOnly}},
                                    columnesEmpresaITE(),
                                })};
    // The object lives until the program ends, so a caller may hold the reference instead of
    // copying the table.
    return table;
}

// Page 3 holds numbers as the text typed, so every text is moved unconverted.
// The two company columns came with an upgrade and are guarded.
const IteTable& tablaRiteES2()
{
    using enum Use;
    // A row of collectors is split over two tables: MarcaCaptador, SuperfObertura, NumCaptadors
    // and PotEquivalent of the first row are here, while its ModelCaptador and the whole of rows 2
    // and 3 are in RiteES3. Page 3 is therefore complete only once both tables are loaded. Member
    // names are case-sensitive, and the texts differ in their first letter: txtCaptaAltres but
    // TxtCaptaTipusAltres. The telephone is written out because its column is TelefonoEmpresa and
    // its member TelfEmpresa; it and the e-mail are the only entries from DatosProyecto.
    static const IteTable table{QStringLiteral("RiteES2"),
                                {QStringLiteral("IdProyecto")},
                                {
                                    VORLU_COLUMN(I, SolCalefaccio, Flag),
                                    VORLU_COLUMN(I, SolAcs, Flag),
                                    VORLU_COLUMN(I, SolClimatitzacio, Flag),
                                    VORLU_COLUMN(I, SolPiscina, Flag),
                                    VORLU_COLUMN(I, CirculaNatural, Flag),
                                    VORLU_COLUMN(I, CirculaForcada, Flag),
                                    VORLU_COLUMN(I, DemandaAnual),
                                    VORLU_COLUMN(I, CoberturaAnual),
                                    VORLU_COLUMN(I, PotNominal),
                                    VORLU_COLUMN(I, CaptaIndividual, Flag),
                                    VORLU_COLUMN(I, CaptaColectiva, Flag),
                                    VORLU_COLUMN(I, CaptaAltres, Flag),
                                    VORLU_COLUMN(I, txtCaptaAltres),
                                    VORLU_COLUMN(I, SuperfObertura),
                                    VORLU_COLUMN(I, NumCaptadors),
                                    VORLU_COLUMN(I, PotEquivalent),
                                    VORLU_COLUMN(I, GrausDesvia1),
                                    VORLU_COLUMN(I, GrausDesvia2),
                                    VORLU_COLUMN(I, GrausInclina1),
                                    VORLU_COLUMN(I, GrausInclina2),
                                    VORLU_COLUMN(I, CaptaPlaVidrat, Flag),
                                    VORLU_COLUMN(I, CaptaSenseCoberta, Flag),
                                    VORLU_COLUMN(I, CaptaTubsBuit, Flag),
                                    VORLU_COLUMN(I, CaptaTipusAltres, Flag),
                                    VORLU_COLUMN(I, TxtCaptaTipusAltres),
                                    VORLU_COLUMN(I, MarcaCaptador),
                                    VORLU_COLUMN(I, HomoCaptador),
                                    VORLU_COLUMN(I, GrupsCaptador),
                                    VORLU_COLUMN(I, CaptaSerie, Flag),
                                    VORLU_COLUMN(I, CaptaParalel, Flag),
                                    VORLU_COLUMN(I, DobleCamisa, Flag),
                                    VORLU_COLUMN(I, Serpenti, Flag),
                                    VORLU_COLUMN(I, Bescanviador, Flag),
                                    VORLU_COLUMN(I, IntercanviAltres, Flag),
                                    VORLU_COLUMN(I, txtIntercanviAltres),
                                    VORLU_COLUMN(I, SuperfIntercanvi),
                                    VORLU_COLUMN(I, AcumIndividual, Flag),
                                    VORLU_COLUMN(I, AcumColectiva, Flag),
                                    VORLU_COLUMN(I, AcumAltres, Flag),
                                    VORLU_COLUMN(I, txtAcumAltres),
                                    VORLU_COLUMN(I, VolumAcumulacio),
                                    VORLU_COLUMN(I, UnitsAcumulacio),
                                    VORLU_COLUMN(I, LitresAcumulacio),
                                    VORLU_COLUMN(I, MarcaAcumulacio),
                                    VORLU_COLUMN(I, CtrlDiferencial, Flag),
                                    VORLU_COLUMN(I, CtrlVisual, Flag),
                                    VORLU_COLUMN(I, CtrlVisualUnits),
                                    VORLU_COLUMN(I, CtrlVisualMarca),
                                    VORLU_COLUMN(I, CtrlComptador, Flag),
                                    VORLU_COLUMN(I, CtrlComptaUnits),
                                    VORLU_COLUMN(I, CtrlComptaMarca),
                                    VORLU_COLUMN(I, CtrlAltres, Flag),
                                    VORLU_COLUMN(I, txtCtrlAltres),
                                    VORLU_COLUMN(I, CtrlAltresUnits),
                                    VORLU_COLUMN(I, CtrlAltresMarca),
                                    VORLU_COLUMN(I, ProtAnticongelant, Flag),
                                    VORLU_COLUMN(I, GrausProtAnticong),
                                    VORLU_COLUMN(I, ProtAltres, Flag),
                                    VORLU_COLUMN(I, TxtProtAltres),
                                    VORLU_COLUMN(I, Centrals),
                                    VORLU_COLUMN(I, MarcaCentrals),
                                    VORLU_COLUMN(I, SolCaldera, Flag),
                                    VORLU_COLUMN(I, SolCalderaMixta, Flag),
                                    VORLU_COLUMN(I, SolBombaCalor, Flag),
                                    VORLU_COLUMN(I, TermoElec, Flag),
                                    VORLU_COLUMN(I, EquipAltres, Flag),
                                    VORLU_COLUMN(I, txtEquipAltres),
                                    C{"TelefonoEmpresa", &P::TelfEmpresa, Guarded},
                                    VORLU_COLUMN(P, EmailEmpresa, Guarded),
                                }};
    return table;
}

// Continues the equipment that RiteES begins: the unnumbered Identificacio, Calor, Fred and
// NombreCentrals are in columnesInstallacioITE, and the numbered ones are here. Model has no
// column in that run, so its unnumbered entry is here as well.
IteColumns columnesEquipsITE()
{
    using enum Use;
    // The suffixes do not run in step: Identificacio, Model and NombreCentrals go up to 10, while
    // Calor, Fred and Refrigerant stop at 5. Equal numbers in two names therefore do not by
    // themselves mean the same row of equipment. None of the 43 entries carries Flag; all are
    // moved as plain guarded values.
    return {
        VORLU_COLUMN(I, Model, Guarded),
        VORLU_COLUMN(I, Identificacio2, Guarded),
        VORLU_COLUMN(I, Identificacio3, Guarded),
        VORLU_COLUMN(I, Identificacio4, Guarded),
        VORLU_COLUMN(I, Identificacio5, Guarded),
        VORLU_COLUMN(I, Model2, Guarded),
        VORLU_COLUMN(I, Model3, Guarded),
        VORLU_COLUMN(I, Model4, Guarded),
        VORLU_COLUMN(I, Model5, Guarded),
        VORLU_COLUMN(I, Calor2, Guarded),
        VORLU_COLUMN(I, Calor3, Guarded),
        VORLU_COLUMN(I, Calor4, Guarded),
        VORLU_COLUMN(I, Calor5, Guarded),
        VORLU_COLUMN(I, NombreCentrals2, Guarded),
        VORLU_COLUMN(I, NombreCentrals3, Guarded),
        VORLU_COLUMN(I, NombreCentrals4, Guarded),
        VORLU_COLUMN(I, NombreCentrals5, Guarded),
        VORLU_COLUMN(I, TipusEnergiaCalor, Guarded),
        VORLU_COLUMN(I, Identificacio6, Guarded),
        VORLU_COLUMN(I, Identificacio7, Guarded),
        VORLU_COLUMN(I, Identificacio8, Guarded),
        VORLU_COLUMN(I, Identificacio9, Guarded),
        VORLU_COLUMN(I, Identificacio10, Guarded),
        VORLU_COLUMN(I, Model6, Guarded),
        VORLU_COLUMN(I, Model7, Guarded),
        VORLU_COLUMN(I, Model8, Guarded),
        VORLU_COLUMN(I, Model9, Guarded),
        VORLU_COLUMN(I, Model10, Guarded),
        VORLU_COLUMN(I, Fred2, Guarded),
        VORLU_COLUMN(I, Fred3, Guarded),
        VORLU_COLUMN(I, Fred4, Guarded),
        VORLU_COLUMN(I, Fred5, Guarded),
        VORLU_COLUMN(I, NombreCentrals6, Guarded),
        VORLU_COLUMN(I, NombreCentrals7, Guarded),
        VORLU_COLUMN(I, NombreCentrals8, Guarded),
        VORLU_COLUMN(I, NombreCentrals9, Guarded),
        VORLU_COLUMN(I, NombreCentrals10, Guarded),
        VORLU_COLUMN(I, Refrigerant1, Guarded),
        VORLU_COLUMN(I, Refrigerant2, Guarded),
        VORLU_COLUMN(I, Refrigerant3, Guarded),
        VORLU_COLUMN(I, Refrigerant4, Guarded),
        VORLU_COLUMN(I, Refrigerant5, Guarded),
        VORLU_COLUMN(I, TipusEnergiaFred, Guarded),
    };
}

// Adds options to groups whose other flags are in RiteES: FontBiomassa joins FontElec, FontGas and
// the like, and UtilPublica joins UtilHabitatge and UtilAltres. Reading one of those groups in
// full takes both tables.
IteColumns columnesFontsUsosITE()
{
    using enum Use;
    // Options combine with the | operator, so one entry can be both guarded and a flag. Passing
    // Flag alone would lose the guard that every entry of this table needs.
    constexpr Use GuardedFlag = Guarded | Flag;
    // Entries stand two to a line, but their order still runs left to right and then down:
    // FontBiomassa, UtilPublica, Legionelosi, and so on.
    return {
        VORLU_COLUMN(I, FontBiomassa, GuardedFlag),      VORLU_COLUMN(I, UtilPublica, GuardedFlag),
        VORLU_COLUMN(I, Legionelosi, GuardedFlag),       VORLU_COLUMN(I, GeneradorPlanta, GuardedFlag),
        VORLU_COLUMN(I, GeneradorCaptador, GuardedFlag), VORLU_COLUMN(I, GeneradorEscalfador, GuardedFlag),
    };
}

// Every entry belongs to ProyectoITE, so loading this run leaves the shared titular, company and
// technician records alone, even where it describes the same people.
IteColumns columnesPersonesITE()
{
    using enum Use;
    constexpr Use GuardedFlag = Guarded | Flag;
    // EsTitulat is the only Flag of the run. CliePersonaFisica and EmprePersonaFisica are moved as
    // plain guarded values, so they must not be given GuardedFlag merely to match it.
    return {
        VORLU_COLUMN(I, CliePersonaFisica, Guarded),
        VORLU_COLUMN(I, NomRepre, Guarded),
        VORLU_COLUMN(I, DniRepre, Guarded),
        VORLU_COLUMN(I, Bloque, Guarded),
        VORLU_COLUMN(I, Escalera, Guarded),
        VORLU_COLUMN(I, Poligono, Guarded),
        VORLU_COLUMN(I, Nave, Guarded),
        VORLU_COLUMN(I, Municipio, Guarded),
        VORLU_COLUMN(I, Comarca, Guarded),
        VORLU_COLUMN(I, Pais, Guarded),
        VORLU_COLUMN(I, DescVia, Guarded),
        VORLU_COLUMN(I, EmprePersonaFisica, Guarded),
        VORLU_COLUMN(I, ColegiTec, Guarded),
        VORLU_COLUMN(I, EsTitulat, GuardedFlag),
    };
}

// The table came with an upgrade, which filled only some columns of the rows it
// added: every column is guarded.
const IteTable& tablaRiteES3()
{
    using enum Use;
    // Used by SolRefrigera alone in this function; the joined runs define their own copy, since
    // the constant is local to each function.
    constexpr Use GuardedFlag = Guarded | Flag;
    // The parts add up to 43 + 6 + 12 + 14 = 75 columns. The entries written in place hold what
    // RiteES2 lacks for the collectors: the model of row 1 and the make, model, surface, power and
    // number of rows 2 and 3. An entry added to any of the parts must include Guarded, as rows
    // made by the upgrade may lack its value.
    static const IteTable table{QStringLiteral("RiteES3"),
                                {QStringLiteral("IdProyecto")},
                                unirColumnes<IteRecords>({
                                    columnesEquipsITE(),
                                    columnesFontsUsosITE(),
                                    {
                                        VORLU_COLUMN(I, SolRefrigera, GuardedFlag),
                                        VORLU_COLUMN(I, ModelCaptador, Guarded),
                                        VORLU_COLUMN(I, MarcaCaptador2, Guarded),
                                        VORLU_COLUMN(I, MarcaCaptador3, Guarded),
                                        VORLU_COLUMN(I, ModelCaptador2, Guarded),
                                        VORLU_COLUMN(I, ModelCaptador3, Guarded),
                                        VORLU_COLUMN(I, SuperfObertura2, Guarded),
                                        VORLU_COLUMN(I, SuperfObertura3, Guarded),
                                        VORLU_COLUMN(I, PotEquivalent2, Guarded),
                                        VORLU_COLUMN(I, PotEquivalent3, Guarded),
                                        VORLU_COLUMN(I, NumCaptadors2, Guarded),
                                        VORLU_COLUMN(I, NumCaptadors3, Guarded),
                                    },
                                    columnesPersonesITE(),
                                })};
    return table;
}

} // namespace vorlu
