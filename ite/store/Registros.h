#pragma once

#include <QString>

#include "masterdata/Registros.h"

// The open ITE certificate: gITE here, with the shared gTitular and gProyecto,
// held for the whole run. The hub and its pages edit them; the stores of the
// current format (RiteES, RiteES2, RiteES3) and of the earlier format (Rite,
// Rite2) reset, load and save them.
// A member that mirrors a column bears its name. Flags are qint16 holding -1 or 0.
namespace vorlu {

// Everything else of the ITE certificate, both formats.
struct ProyectoITE
{
    // Page complete flags of the wizard.
    qint16 Pagina1 = 0;
    qint16 Pagina2 = 0;
    qint16 Pagina3 = 0;
    qint16 Pagina4 = 0;
    qint16 Pagina5 = 0;
    qint16 Pagina6 = 0;

    // Page 1: titular's person type and representative, address details.
    bool CliePersonaFisica = false;
    QString NomRepre;
    QString DniRepre;
    QString Bloque;
    QString Escalera;
    QString Poligono;
    QString Nave;
    QString Municipio;
    QString Comarca;
    QString Pais;
    QString DescVia; // the street type's name as page 1 shows it

    // Page 2: general characteristics.
    qint16 Subclase1 = 0;
    qint16 Subclase2 = 0;
    qint16 Sub11 = 0;
    qint16 Sub12 = 0;
    qint16 SolAlternativa = 0;
    qint16 TipusPlanol = 0;
    qint16 Eco = 0;
    QString Procediment;
    qint16 FontElec = 0;
    qint16 FontGas = 0;
    qint16 FontCombustible = 0;
    qint16 FontAltres = 0;
    qint16 FontBiomassa = 0;
    QString TxtFontsAltres;
    qint16 UtilHabitatge = 0;
    qint16 UtilAltres = 0;
    qint16 UtilPublica = 0;
    QString TxtUtilsAltres;
    qint16 TipusIndividual = 0;
    qint16 TipusCentralizada = 0;
    qint16 TipusAltres = 0;
    QString TxtTipusAltres;
    qint16 Legionelosi = 0;
    qint16 Caldera = 0;
    qint16 CalderaMixta = 0;
    qint16 BombaCalor = 0;
    qint16 UniAutoCompactada = 0;
    qint16 UniAutoPartida = 0;
    qint16 Altres = 0;
    QString TxtCentralsAltres;
    qint16 GeneradorPlanta = 0;
    qint16 GeneradorCaptador = 0;
    qint16 GeneradorEscalfador = 0;
    // Production plants: rows 1 to 5 produce heat, rows 6 to 10 cold.
    QString Identificacio;
    QString Identificacio2;
    QString Identificacio3;
    QString Identificacio4;
    QString Identificacio5;
    QString Identificacio6;
    QString Identificacio7;
    QString Identificacio8;
    QString Identificacio9;
    QString Identificacio10;
    QString Model;
    QString Model2;
    QString Model3;
    QString Model4;
    QString Model5;
    QString Model6;
    QString Model7;
    QString Model8;
    QString Model9;
    QString Model10;
    // Nominal useful power in kW of heat rows 1 to 5 and cold rows 6 to 10.
    double Calor = 0;
    double Calor2 = 0;
    double Calor3 = 0;
    double Calor4 = 0;
    double Calor5 = 0;
    double Fred = 0;
    double Fred2 = 0;
    double Fred3 = 0;
    double Fred4 = 0;
    double Fred5 = 0;
    double NombreCentrals = 0;
    double NombreCentrals2 = 0;
    double NombreCentrals3 = 0;
    double NombreCentrals4 = 0;
    double NombreCentrals5 = 0;
    double NombreCentrals6 = 0;
    double NombreCentrals7 = 0;
    double NombreCentrals8 = 0;
    double NombreCentrals9 = 0;
    double NombreCentrals10 = 0;
    // Fluorinated refrigerant charge in kg of cold rows 6 to 10.
    double Refrigerant1 = 0;
    double Refrigerant2 = 0;
    double Refrigerant3 = 0;
    double Refrigerant4 = 0;
    double Refrigerant5 = 0;
    QString TipusEnergiaCalor;
    QString TipusEnergiaFred;
    qint16 Nova = 0;
    qint16 CanviUs = 0;
    qint16 Rehabilitacio = 0;
    double NombreIndividuals = 0;
    qint16 TipusSpi = 0;
    qint16 TipusRefCanvi = 0;
    qint16 TipusRefIncorpora = 0;
    qint16 TipusRefAltres = 0;
    QString TxtRefAltres;
    qint16 ComplimentItRite = 0;
    qint16 EdificiInclos = 0;
    qint16 EdificiExclos = 0;
    QString NumIdentificacio; // refrigerant identification number
    double Carrega = 0;       // refrigerant charge in kg

    // Page 3: the solar installation. Texts hold what the page typed, numbers
    // included, with no conversion.
    qint16 SolCalefaccio = 0;
    qint16 SolAcs = 0;
    qint16 SolRefrigera = 0;
    qint16 SolClimatitzacio = 0;
    qint16 SolPiscina = 0;
    qint16 CirculaNatural = 0;
    qint16 CirculaForcada = 0;
    QString DemandaAnual;
    QString CoberturaAnual;
    QString PotNominal;
    qint16 CaptaIndividual = 0;
    qint16 CaptaColectiva = 0;
    qint16 CaptaAltres = 0;
    QString txtCaptaAltres;
    // Collector rows 1 to 3.
    QString MarcaCaptador;
    QString ModelCaptador;
    QString SuperfObertura;
    QString PotEquivalent;
    QString NumCaptadors;
    QString MarcaCaptador2;
    QString ModelCaptador2;
    QString SuperfObertura2;
    QString PotEquivalent2;
    QString NumCaptadors2;
    QString MarcaCaptador3;
    QString ModelCaptador3;
    QString SuperfObertura3;
    QString PotEquivalent3;
    QString NumCaptadors3;
    QString GrausDesvia1;
    QString GrausDesvia2;
    QString GrausInclina1;
    QString GrausInclina2;
    qint16 CaptaPlaVidrat = 0;
    qint16 CaptaSenseCoberta = 0;
    qint16 CaptaTubsBuit = 0;
    qint16 CaptaTipusAltres = 0;
    QString TxtCaptaTipusAltres;
    QString HomoCaptador;
    QString GrupsCaptador;
    qint16 CaptaSerie = 0;
    qint16 CaptaParalel = 0;
    qint16 DobleCamisa = 0;
    qint16 Serpenti = 0;
    qint16 Bescanviador = 0;
    qint16 IntercanviAltres = 0;
    QString txtIntercanviAltres;
    QString SuperfIntercanvi;
    qint16 AcumIndividual = 0;
    qint16 AcumColectiva = 0;
    qint16 AcumAltres = 0;
    QString txtAcumAltres;
    QString VolumAcumulacio;
    QString UnitsAcumulacio;
    QString LitresAcumulacio;
    QString MarcaAcumulacio;
    qint16 CtrlDiferencial = 0;
    qint16 CtrlVisual = 0;
    QString CtrlVisualUnits;
    QString CtrlVisualMarca;
    qint16 CtrlComptador = 0;
    QString CtrlComptaUnits;
    QString CtrlComptaMarca;
    qint16 CtrlAltres = 0;
    QString txtCtrlAltres;
    QString CtrlAltresUnits;
    QString CtrlAltresMarca;
    qint16 ProtAnticongelant = 0;
    QString GrausProtAnticong;
    qint16 ProtAltres = 0;
    QString TxtProtAltres;
    QString Centrals;
    QString MarcaCentrals;
    qint16 SolCaldera = 0;
    qint16 SolCalderaMixta = 0;
    qint16 SolBombaCalor = 0;
    qint16 TermoElec = 0;
    qint16 EquipAltres = 0;
    QString txtEquipAltres;

    // Page 4: installer company and technician.
    bool EmprePersonaFisica = false;
    QString NomEmpresa2; // the supplying company
    QString NifEmpresa2;
    QString DireccionEmpresa2;
    QString ColegiTec;
    qint16 EsTitulat = 0;

    // Page 5: dates of the ten tests and their remarks.
    QString Proves1;
    QString Proves2;
    QString Proves3;
    QString Proves4;
    QString Proves5;
    QString Proves6;
    QString Proves7;
    QString Proves8;
    QString Proves9;
    QString Proves10;
    QString ObservacionsProves;
};

extern ProyectoITE gITE;

} // namespace vorlu
