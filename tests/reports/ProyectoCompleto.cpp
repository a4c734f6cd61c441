/*
 * Fills the program's shared records with fixed, recognisable projects and saves them through the
 * program's own save functions. Each omplir function loads the global records and the matching
 * guardar function writes them under the number given, so the fill must come first. gTitular and
 * gProyecto serve the ITE, petroleum and refrigeration projects alike, so one project has to be
 * saved before the next is filled. guardarSiete stands apart: it inserts its row directly with SQL
 * and reads no shared record.
 */
#include "tests/reports/ProyectoCompleto.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/Registros.h"
#include "ite/legacy/ProyectoRite.h"
#include "ite/store/ProyectoRiteES.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Connection.h"

namespace vorlu::test {

// Loads one heating project that both guardarRiteES and guardarRite can save. Nearly all its flags
// are set together, even alternatives such as individual and centralised, so the documents have
// many marks and texts to show at once.
void omplirProyectoITE()
{
    // Starting from empty records keeps values of an earlier project out of fields that are not
    // assigned below. gEmpresa and gTecnico are not emptied: only the fields named at the end
    // change.
    gTitular = {};
    gProyecto = {};
    gITE = {};
    DatosTitular& t = gTitular;
    t.IdCliente = 7;
    t.Cliente = QStringLiteral("Comunitat de Propietaris Carrer Major 25");
    t.Dni = QStringLiteral("H08123456");
    t.Via = QStringLiteral("1");
    t.Direccion = QStringLiteral("Major");
    t.Num = QStringLiteral("25");
    t.Piso = QStringLiteral("3r");
    t.Puerta = QStringLiteral("2a");
    t.Poblacion = QStringLiteral("Montcada i Reixac");
    // Postal and town codes are text because of their leading zero; as a number, 08110 would
    // become 8110.
    t.CPostal = QStringLiteral("08110");
    t.Provincia = QStringLiteral("Barcelona");
    t.Telefono = QStringLiteral("935641234");
    t.Fax = QStringLiteral("935641235");
    t.Email = QStringLiteral("admin@cpmajor25.cat");
    t.IdPob = QStringLiteral("081252");

    DatosProyecto& p = gProyecto;
    // Dates are text with the day first. A day above 12, as here, cannot be taken for a month.
    p.Fecha = QStringLiteral("14/03/2024");
    p.RutaCroquis = QStringLiteral("/home/installador/croquis/major25.jpg");
    p.RutaEmplaza = QStringLiteral("/home/installador/croquis/major25-emplacament.jpg");
    // Flags hold -1, the value Jet stores for true, rather than 1.
    p.ObjClimatizacion = -1;
    p.ObjCalefaccion = -1;
    p.ObjRefrigeracion = -1;
    p.ObjAcs = -1;
    p.NomEmpresa = QStringLiteral("Instal·lacions Tèrmiques del Vallès, SL");
    p.DniEmpresa = QStringLiteral("B65432109");
    p.DireccionEmpresa = QStringLiteral("C/ de la Indústria, 14, nau 3");
    p.PoblacionEmpresa = QStringLiteral("Sabadell");
    p.CPostalEmpresa = QStringLiteral("08202");
    p.IdPobEmpresa = QStringLiteral("081878");
    p.TelfEmpresa = QStringLiteral("937451200");
    p.EmailEmpresa = QStringLiteral("info@itvalles.cat");
    // Must stay equal to gEmpresa.registro, set at the end, for the project and the company to
    // show one registration number. The leading zeros are part of the text.
    p.NumRegistre = QStringLiteral("000012345");
    p.Especialitat = QStringLiteral("Calefacció, climatització i ACS");
    p.CarnetITE = -1;
    p.CarnetIMCA = -1;
    p.CarnetIMCL = -1;
    // Holds a line break, accents and an apostrophe, which the save and the documents have to
    // carry through.
    p.ObservacionsRite = QStringLiteral(
        "Substitució de les calderes individuals per una central de producció amb aportació solar.\n"
        "La sala de calderes compleix la UNE 60601. Es lliura al titular el manual d'ús i manteniment.");

    ProyectoITE& i = gITE;
    // Given as false, unlike the -1 flags around it: the holder is an organisation, so the
    // representative's name and identity number follow.
    i.CliePersonaFisica = false;
    i.NomRepre = QStringLiteral("Maria Puig Ferrer");
    i.DniRepre = QStringLiteral("38123456L");
    i.Bloque = QStringLiteral("B");
    i.Escalera = QStringLiteral("A");
    i.Poligono = QStringLiteral("Can Milans");
    i.Nave = QStringLiteral("12");
    i.Municipio = QStringLiteral("Montcada i Reixac");
    i.Comarca = QStringLiteral("Vallès Occidental");
    i.Pais = QStringLiteral("Espanya");
    i.DescVia = QStringLiteral("Carrer");
    i.Subclase1 = -1;
    i.Subclase2 = -1;
    i.Sub11 = -1;
    // The one numeric flag of gITE set to 0 here, which lets a test tell it from its neighbour
    // Sub11.
    i.Sub12 = 0;
    i.SolAlternativa = -1;
    i.TipusPlanol = -1;
    i.Eco = -1;
    i.Procediment = QStringLiteral("Càrregues tèrmiques per locals segons UNE-EN 12831 i mètode CLTD");
    i.FontElec = -1;
    i.FontGas = -1;
    i.FontCombustible = -1;
    i.FontAltres = -1;
    i.FontBiomassa = -1;
    // Each "other" flag in these groups comes with its own text, here FontAltres; changing one
    // without the other would leave a mark without words or words without a mark.
    i.TxtFontsAltres = QStringLiteral("Geotèrmia");
    i.UtilHabitatge = -1;
    i.UtilAltres = -1;
    i.UtilPublica = -1;
    i.TxtUtilsAltres = QStringLiteral("Locals comercials");
    i.TipusIndividual = -1;
    i.TipusCentralizada = -1;
    i.TipusAltres = -1;
    i.TxtTipusAltres = QStringLiteral("Mixta");
    i.Legionelosi = -1;
    i.Caldera = -1;
    i.CalderaMixta = -1;
    i.BombaCalor = -1;
    i.UniAutoCompactada = -1;
    i.UniAutoPartida = -1;
    i.Altres = -1;
    i.TxtCentralsAltres = QStringLiteral("Recuperador de calor");
    i.GeneradorPlanta = -1;
    i.GeneradorCaptador = -1;
    i.GeneradorEscalfador = -1;
    // Brands and models are paired by position: entry r of both lists describes the same unit, so
    // an insertion in one list needs its partner in the other.
    const char* marcas[] = {"Vaillant", "Daikin",  "Baxi", "Saunier Duval", "Ferroli", "Mitsubishi Electric",
                            "Carrier",  "Toshiba", "LG",   "Hitachi"};
    const char* modelos[] = {"ecoTEC plus VU 466/4-5",
                             "Altherma 3 H HT ETBH16",
                             "Platinum Max Plus 24/24 F",
                             "ThemaPlus Condens F 25",
                             "BlueHelix Tech RRT 28C",
                             "PUHZ-ZRP140YKA3",
                             "30RBM-060",
                             "RAV-GM1101ATP-E",
                             "ARUN080LSS0",
                             "RAS-5HVRNME-AF"};
    // The record numbers its members instead of holding an array, so these lists of pointers let
    // one loop fill them. Position r must point at member r + 1; a pointer out of order would put
    // a brand beside another unit's model.
    QString* identificacio[] = {&i.Identificacio,  &i.Identificacio2, &i.Identificacio3, &i.Identificacio4,
                                &i.Identificacio5, &i.Identificacio6, &i.Identificacio7, &i.Identificacio8,
                                &i.Identificacio9, &i.Identificacio10};
    QString* model[] = {&i.Model,  &i.Model2, &i.Model3, &i.Model4, &i.Model5,
                        &i.Model6, &i.Model7, &i.Model8, &i.Model9, &i.Model10};
    double* nombre[] = {&i.NombreCentrals,  &i.NombreCentrals2, &i.NombreCentrals3, &i.NombreCentrals4,
                        &i.NombreCentrals5, &i.NombreCentrals6, &i.NombreCentrals7, &i.NombreCentrals8,
                        &i.NombreCentrals9, &i.NombreCentrals10};
    // Heat, cold and refrigerant exist for the first five units only, hence the shorter lists and
    // a second loop.
    double* calor[] = {&i.Calor, &i.Calor2, &i.Calor3, &i.Calor4, &i.Calor5};
    double* fred[] = {&i.Fred, &i.Fred2, &i.Fred3, &i.Fred4, &i.Fred5};
    double* refrigerant[] = {&i.Refrigerant1, &i.Refrigerant2, &i.Refrigerant3, &i.Refrigerant4,
                             &i.Refrigerant5};
    // The fifth value is the only one above a thousand, so it is the one that shows how a document
    // writes four whole digits with decimals.
    const double potCalor[] = {44.6, 16.0, 24.3, 25.1, 1250.75};
    const double potFred[] = {14.5, 60.2, 10.0, 22.4, 14.0};
    const double carga[] = {4.2, 12.75, 2.1, 6.4, 3.3};
    // The bound is a plain 10, so each list used here needs ten entries; a shorter one would be
    // read past its end. The unit counts run 1, 2, 3 and start over, which gives the tenth unit 1.
    for (int r = 0; r < 10; ++r) {
        *identificacio[r] = QString::fromUtf8(marcas[r]);
        *model[r] = QString::fromUtf8(modelos[r]);
        *nombre[r] = 1 + r % 3;
    }
    // For r = 4 the fifth unit gets 1250.75 of heat, 14.0 of cold and 3.3 of refrigerant.
    for (int r = 0; r < 5; ++r) {
        *calor[r] = potCalor[r];
        *fred[r] = potFred[r];
        *refrigerant[r] = carga[r];
    }
    i.TipusEnergiaCalor = QStringLiteral("Gas natural");
    i.TipusEnergiaFred = QStringLiteral("Electricitat");
    i.Nova = -1;
    i.CanviUs = -1;
    i.Rehabilitacio = -1;
    i.NombreIndividuals = 24;
    i.TipusSpi = -1;
    i.TipusRefCanvi = -1;
    i.TipusRefIncorpora = -1;
    i.TipusRefAltres = -1;
    i.TxtRefAltres = QStringLiteral("Substitució de generadors");
    i.ComplimentItRite = -1;
    i.EdificiInclos = -1;
    i.EdificiExclos = -1;
    i.NumIdentificacio = QStringLiteral("R-32");
    i.Carrega = 12.6;

    i.SolCalefaccio = -1;
    i.SolAcs = -1;
    i.SolRefrigera = -1;
    i.SolClimatitzacio = -1;
    i.SolPiscina = -1;
    i.CirculaNatural = -1;
    i.CirculaForcada = -1;
    // The solar figures are text, unlike the numbers of the units above, and are written with a
    // decimal comma as a user types them. A point here would be kept as a different text.
    i.DemandaAnual = QStringLiteral("28540,5");
    i.CoberturaAnual = QStringLiteral("62");
    i.PotNominal = QStringLiteral("90");
    i.CaptaIndividual = -1;
    i.CaptaColectiva = -1;
    i.CaptaAltres = -1;
    i.txtCaptaAltres = QStringLiteral("Coberta comunitària");
    // Three collectors with different brands, models and figures, so a value taken from the wrong
    // collector can be seen.
    i.MarcaCaptador = QStringLiteral("Termicol");
    i.ModelCaptador = QStringLiteral("T25US");
    i.SuperfObertura = QStringLiteral("2,32");
    i.PotEquivalent = QStringLiteral("1,62");
    i.NumCaptadors = QStringLiteral("12");
    i.MarcaCaptador2 = QStringLiteral("Viessmann");
    i.ModelCaptador2 = QStringLiteral("Vitosol 200-FM");
    i.SuperfObertura2 = QStringLiteral("2,3");
    i.PotEquivalent2 = QStringLiteral("1,55");
    i.NumCaptadors2 = QStringLiteral("4");
    i.MarcaCaptador3 = QStringLiteral("Salvador Escoda");
    i.ModelCaptador3 = QStringLiteral("SOL 250 H");
    i.SuperfObertura3 = QStringLiteral("2,45");
    i.PotEquivalent3 = QStringLiteral("1,7");
    i.NumCaptadors3 = QStringLiteral("2");
    i.GrausDesvia1 = QStringLiteral("15");
    i.GrausDesvia2 = QStringLiteral("10");
    i.GrausInclina1 = QStringLiteral("45");
    i.GrausInclina2 = QStringLiteral("40");
    i.CaptaPlaVidrat = -1;
    i.CaptaSenseCoberta = -1;
    i.CaptaTubsBuit = -1;
    i.CaptaTipusAltres = -1;
    i.TxtCaptaTipusAltres = QStringLiteral("Híbrid PVT");
    i.HomoCaptador = QStringLiteral("NPS-1419");
    i.GrupsCaptador = QStringLiteral("3");
    i.CaptaSerie = -1;
    i.CaptaParalel = -1;
    i.DobleCamisa = -1;
    i.Serpenti = -1;
    i.Bescanviador = -1;
    i.IntercanviAltres = -1;
    i.txtIntercanviAltres = QStringLiteral("Bescanviador extern");
    i.SuperfIntercanvi = QStringLiteral("1,8");
    i.AcumIndividual = -1;
    i.AcumColectiva = -1;
    i.AcumAltres = -1;
    i.txtAcumAltres = QStringLiteral("Dipòsit d'inèrcia");
    i.VolumAcumulacio = QStringLiteral("1500");
    i.UnitsAcumulacio = QStringLiteral("2");
    i.LitresAcumulacio = QStringLiteral("53,9");
    i.MarcaAcumulacio = QStringLiteral("Lapesa CV-750-M1");
    i.CtrlDiferencial = -1;
    i.CtrlVisual = -1;
    i.CtrlVisualUnits = QStringLiteral("1");
    i.CtrlVisualMarca = QStringLiteral("Resol DeltaSol BX");
    i.CtrlComptador = -1;
    i.CtrlComptaUnits = QStringLiteral("2");
    i.CtrlComptaMarca = QStringLiteral("Kamstrup MULTICAL 403");
    i.CtrlAltres = -1;
    i.txtCtrlAltres = QStringLiteral("Telegestió");
    i.CtrlAltresUnits = QStringLiteral("1");
    i.CtrlAltresMarca = QStringLiteral("Sauter EY-modulo 5");
    i.ProtAnticongelant = -1;
    // The minus sign is part of the text.
    i.GrausProtAnticong = QStringLiteral("-15");
    i.ProtAltres = -1;
    i.TxtProtAltres = QStringLiteral("Aerotèrmic dissipador");
    i.Centrals = QStringLiteral("2");
    i.MarcaCentrals = QStringLiteral("Vaillant ecoTEC plus VU 466/4-5");
    i.SolCaldera = -1;
    i.SolCalderaMixta = -1;
    i.SolBombaCalor = -1;
    i.TermoElec = -1;
    i.EquipAltres = -1;
    i.txtEquipAltres = QStringLiteral("Caldera de biomassa");

    i.EmprePersonaFisica = false;
    i.NomEmpresa2 = QStringLiteral("Subministraments Tèrmics de Catalunya, SA");
    i.NifEmpresa2 = QStringLiteral("A08999888");
    i.DireccionEmpresa2 = QStringLiteral("Av. Diagonal, 640, 08017 Barcelona");
    i.ColegiTec = QStringLiteral("Col·legi d'Enginyers Industrials de Catalunya");
    i.EsTitulat = -1;
    // Day first, as the last entry, 13/03/2024, proves. The first, 04/03/2024, is 4 March; code
    // that read the month first would accept it without an error as 3 April.
    const char* proves[] = {"04/03/2024", "05/03/2024", "05/03/2024", "06/03/2024", "06/03/2024",
                            "07/03/2024", "08/03/2024", "11/03/2024", "12/03/2024", "13/03/2024"};
    // Same scheme as the unit lists: position r points at test r + 1, and both lists need the ten
    // entries the loop reads.
    QString* provesMembre[] = {&i.Proves1, &i.Proves2, &i.Proves3, &i.Proves4, &i.Proves5,
                               &i.Proves6, &i.Proves7, &i.Proves8, &i.Proves9, &i.Proves10};
    for (int r = 0; r < 10; ++r)
        *provesMembre[r] = QString::fromLatin1(proves[r]);
    i.ObservacionsProves = QStringLiteral("Proves satisfactòries segons UNE 100155");

    // These records were not emptied above, so their other fields keep what an earlier test or
    // fill left in them.
    gEmpresa.registro = QStringLiteral("000012345");
    gTecnico.NombreCompleto = QStringLiteral("Jordi Soler Vidal");
    gTecnico.dni = QStringLiteral("46789123K");
    gTecnico.carnet = QStringLiteral("RITE-08/2345");
}

// Saves what the shared records hold at the moment of the call, so omplirProyectoITE must have run
// and no other fill since.
bool guardarRiteES(db::Connection& cn, qint16 numero)
{
    return GrabarCertificadoRiteES(cn, numero);
}

// Takes the same filled records as guardarRiteES through the older certificate's save, so one fill
// serves both.
bool guardarRite(db::Connection& cn, qint16 numero)
{
    return GrabarCertificadoRite(cn, numero);
}

// Loads one petroleum project. It replaces gTitular and gProyecto, so an ITE project still waiting
// to be saved would be lost.
void omplirProyectoPetroleos()
{
    gTitular = {};
    gProyecto = {};
    gPetroleos = {};
    // The values go in by position, in the order DatosTitular declares its members. Nearly all are
    // strings, so a member moved or inserted there would shift them without a compile error.
    gTitular = {9,
                QStringLiteral("Mas Can Ribes, SCP"),
                QStringLiteral("J17456789"),
                QStringLiteral("AV"),
                QStringLiteral("de la Generalitat"),
                QStringLiteral("112"),
                QStringLiteral("Baixos"),
                QStringLiteral("1a"),
                QStringLiteral("Banyoles"),
                QStringLiteral("17820"),
                QStringLiteral("Girona"),
                QStringLiteral("972571234"),
                QStringLiteral("972571235"),
                QStringLiteral("masribes@pagesia.cat"),
                QStringLiteral("170155"),
                QString(), // no staircase or mobile: no certificate keeps them
                QString()};
    DatosProyecto& p = gProyecto;
    p.Fecha = QStringLiteral("18/11/2024");
    p.RutaCroquis = QStringLiteral("/home/installador/croquis/canribes.jpg");
    p.RutaEmplaza = QStringLiteral("/home/installador/croquis/canribes-emplacament.jpg");
    p.NomEmpresa = QStringLiteral("Gasoils i Instal·lacions de l'Estany, SL");
    p.DniEmpresa = QStringLiteral("B17654321");
    p.DireccionEmpresa = QStringLiteral("Polígon La Farga, c/ del Ter, 8");
    p.PoblacionEmpresa = QStringLiteral("Porqueres");
    p.CPostalEmpresa = QStringLiteral("17834");
    p.IdPobEmpresa = QStringLiteral("171399");
    // The same text as gEmpresa.registro below; the two must change together.
    p.NumRegistre = QStringLiteral("000045678");
    p.Especialitat = QStringLiteral("Instal·lacions petrolíferes");
    p.TelfEmpresa = QStringLiteral("972580011");
    p.FaxEmpresa = QStringLiteral("972580012");
    p.EmailEmpresa = QStringLiteral("info@gasoilsestany.cat");

    using P = ProyectoPetroleos;
    ProyectoPetroleos& o = gPetroleos;
    // Pointers to members let one line set a list of flags. Only qint16 members fit the list, and
    // a flag not named in it keeps the value the reset gave it.
    for (qint16 P::*m : {&P::DestA, &P::DestC, &P::DestD, &P::DestF, &P::ProduC, &P::DobleParet, &P::CertEIC,
                         &P::Aeri, &P::SemiSoterrat, &P::Soterrat, &P::IntEdifici, &P::ExtEdifici,
                         &P::MotorsFixos, &P::Armari, &P::SalaInterior, &P::Proves, &P::CertiA, &P::CertiB})
        o.*m = -1;
    // The three figures agree: 2 tanks of 2250 litres make the total of 4500. Change one and the
    // others must follow.
    o.LitresDiposit = 2250;
    o.Diposits = 2;
    o.LitresTotal = 4500;
    o.Material = QStringLiteral("Polietilè");
    o.UNE = QStringLiteral("53432");
    o.Fabricant = QStringLiteral("Schütz");
    // The line break belongs to the value and must survive the save.
    o.Observs = QStringLiteral("Dipòsits en caseta ventilada.\nEs lliura el certificat de la prova.");

    gEmpresa.registro = QStringLiteral("000045678");
    gTecnico.NombreCompleto = QStringLiteral("Pere Vilanova Masó");
    gTecnico.dni = QStringLiteral("40123456J");
    gTecnico.carnet = QStringLiteral("IP-17/0456");
}

// Writes gPetroleos and the shared holder, project and company records, so omplirProyectoPetroleos
// has to be the last fill before it.
bool guardarPetroleos(db::Connection& cn, qint16 numero)
{
    return GrabarProyectoPetroleos(cn, numero);
}

// Gives the pressure text of one field of one system, counting systems from 0 and fields from 1.
// pressioFrigo(1, 4) reads row 1, position 3, and gives "5,4". There is no range check: k must be
// 0 to 2 and camp 1 to 12. omplirProyectoFrigo fills from this table, so a test can ask here for
// the value it should find.
QString pressioFrigo(int k, int camp)
{
    static const char* const pressions[3][12] = {
        {"18,5", "25", "27,5", "7,2", "12", "13,2", "35,8", "26,4", "24", "17,2", "13,8", "11,5"},
        {"16", "22,5", "24,8", "5,4", "10", "11", "32", "23,6", "21", "15", "11,6", "9,8"},
        {"20,1", "28", "30,8", "8", "14", "15,4", "40", "29,7", "26,5", "20", "15,9", "12,6"}};
    return QString::fromLatin1(pressions[k][camp - 1]);
}

// Loads one refrigeration project with the first sistemes systems filled. The number may be 0 to
// 3, since pressioFrigo has values for three. gEmpresa and gTecnico.carnet are not touched and
// keep their earlier values.
void omplirProyectoFrigo(db::Connection& cn, int sistemes)
{
    gTitular = {};
    gProyecto = {};
    gFrigo = {};
    // Runs after the records are emptied and before the assignments, so the values below win over
    // whatever it sets.
    IniciarProyectoFrigo(cn);
    gProyecto.Fecha = QStringLiteral("25/09/2024");
    gTitular.IdCliente = 11;
    gTitular.Cliente = QStringLiteral("Fruites del Segrià, SA");
    gTitular.Dni = QStringLiteral("A25123456");
    gTitular.Via = QStringLiteral("Ronda");
    gTitular.Direccion = QStringLiteral("de l'Estació");
    gTitular.Num = QStringLiteral("27");
    gTitular.Poblacion = QStringLiteral("Raimat");
    gTitular.CPostal = QStringLiteral("25111");
    gFrigo.MuniCliente = QStringLiteral("Lleida");
    gFrigo.PoligCliente = QStringLiteral("Polígon El Segre");
    gProyecto.NomEmpresa = QStringLiteral("Fred Industrial de Ponent, SL");
    gProyecto.DniEmpresa = QStringLiteral("B25987654");
    gTecnico.NombreCompleto = QStringLiteral("Marta Roig Solé");
    gTecnico.dni = QStringLiteral("47891234M");
    // Prova3 is left out on purpose of contrast: it keeps the value it had after
    // IniciarProyectoFrigo, between neighbours that are set.
    gFrigo.Prova1 = gFrigo.Prova2 = gFrigo.Prova4 = -1;
    gFrigo.Doc1 = -1;
    gFrigo.Obs = QStringLiteral("Instal·lació amb R-449A, càrrega total 85 kg.\n"
                                "El llibre registre queda pendent de diligenciar.");
    for (int k = 0; k < sistemes; ++k) {
        // A working copy: the changes to Camp reach gFrigo only through posarSistemaFrigo below.
        SistemaFrigo s = sistemaFrigo(gFrigo, k);
        // Camp counts from 0 and pressioFrigo from 1, hence the + 1: Camp[0] takes field 1 and
        // Camp[11] field 12.
        for (int c = 0; c < 12; ++c)
            s.Camp[c] = pressioFrigo(k, c + 1);
        posarSistemaFrigo(gFrigo, k, s);
        // Two overloads meet here: the one taking gFrigo gives the place in the record to write
        // to, the one taking only k gives the name to put there.
        nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        ambDadesSistemaFrigo(gFrigo, k) = -1;
    }
}

// The number is also written into gFrigo before the save, so the shared record and the argument
// agree; the other saves only pass it on.
bool guardarFrigo(db::Connection& cn, qint16 numero)
{
    gFrigo.IdProyectoF = numero;
    return GrabarProyectoFrigo(cn, numero);
}

// Needs no fill beforehand and leaves the shared records as they are. Its row is fixed except for
// the project number.
bool guardarSiete(db::Connection& cn, qint16 numero)
{
    // Columns and values match by position, 58 of each, so one added to a list needs its partner
    // at the same place in the other. Neighbouring flags differ, such as 0 for ObjCalefaccion and
    // -1 for ObjAcs, which makes a swap visible. The company's street ends in two blanks, and the
    // date has no leading zeros.
    const QString sql = QStringLiteral(
        "INSERT INTO Siete (IdProyecto, Fecha, Carnet, Rite, Cliente, Dni, Via, Direccion, Num, Piso, "
        "Puerta, CPostal, IdPob, Poblacion, Provincia, Email, Telefono, Fax, ObjCalefaccion, ObjAcs, "
        "NumRite, CanviCaldera, CanviCombustible, Calor, Solar, NomEmpresa, DniEmpresa, "
        "DireccionEmpresa, CPostalEmpresa, PoblacionEmpresa, NumRegistre, Especialitat, TelfEmpresa, "
        "FaxEmpresa, EmailEmpresa, ObservacionsRite, Campo1, Campo2, EsInstalador, CarnetITE, "
        "CarnetIMCA, CarnetIMCL, AnyInstalacio, Tipus1, Tipus2, MarcaModel1, MarcaModel2, PotCalor1, "
        "PotCalor2, FontEnergia1, FontEnergia2, Familia1, Familia2, Forma1, Forma2, RutaCroquis, "
        "RutaEmplaza, IdCliente) VALUES (%1, '3/4/2024', 'C-77', '000004521', "
        "'Comunitat de Propietaris Rambla 14', 'H08123456', '7', 'de Gràcia', '14', '2n', '1a', "
        "'08007', '08007BCN', 'Barcelona', 'Barcelona', 'admin@rambla14.cat', '932154012', "
        "'932154013', 0, -1, 'RITE-08-004512', -1, 0, '28', '4,2', 'Clima Vallès SL', 'B12345674', "
        "'Major 12  ', '08173', 'Sant Cugat del Vallès', '000004521', 'Calefacció', '935890011', "
        "'935890012', 'info@clima.cat', 'Es retira el dipòsit de propà.', 'Joan Roca Pla', "
        "'38123456L', -1, 0, -1, 0, '1998', 'Atmosfèrica', 'Condensació', 'Roca Laura 30/30', "
        "'Vaillant ecoTEC plus 306', '29,1', '25,5', 'Gas propà', 'Gas natural', '3a família', "
        "'2a família', 'Envasat', 'Canalitzat', '', '', 1)");
    // %1 is the only mark in the text, and the number that replaces it is an integer, so it needs
    // no quotes.
    return cn.execute(sql.arg(numero));
}

} // namespace vorlu::test
