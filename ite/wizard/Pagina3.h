#pragma once

#include <QString>
#include <span>

#include "ite/store/Registros.h"
#include "widgets/hub/CarregaPagina.h"

// Page 3 of the ITE certificate (the solar installation) without its window: the
// page's values, their defaults, the fill from gITE and what Acceptar writes.
namespace vorlu {

// The page's values, one per control, named as the gITE member each mirrors.
// A check box is true when ticked; a text box holds its text unchanged.
struct DadesPagina3
{
    // The objects line.
    bool SolRefrigera = false;
    bool SolCalefaccio = false;
    bool SolAcs = false;
    // The collectors table, rows 1 to 3.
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

    // The solar block.
    bool SolClimatitzacio = false;
    bool SolPiscina = false;
    bool CirculaNatural = false;
    bool CirculaForcada = false;
    QString DemandaAnual;
    QString CoberturaAnual;
    QString PotNominal;
    bool CaptaIndividual = false;
    bool CaptaColectiva = false;
    bool CaptaAltres = false;
    QString txtCaptaAltres;
    QString GrausDesvia1;
    QString GrausDesvia2;
    QString GrausInclina1;
    QString GrausInclina2;
    bool CaptaPlaVidrat = false;
    bool CaptaSenseCoberta = false;
    bool CaptaTubsBuit = false;
    bool CaptaTipusAltres = false;
    QString TxtCaptaTipusAltres;
    QString HomoCaptador;
    QString GrupsCaptador;
    bool CaptaSerie = false;
    bool CaptaParalel = false;
    bool DobleCamisa = false;
    bool Serpenti = false;
    bool Bescanviador = false;
    bool IntercanviAltres = false;
    QString txtIntercanviAltres;
    QString SuperfIntercanvi;
    bool AcumIndividual = false;
    bool AcumColectiva = false;
    bool AcumAltres = false;
    QString txtAcumAltres;
    QString VolumAcumulacio;
    QString UnitsAcumulacio;
    QString LitresAcumulacio;
    QString MarcaAcumulacio;
    bool CtrlDiferencial = false;
    bool CtrlVisual = false;
    QString CtrlVisualUnits;
    QString CtrlVisualMarca;
    bool CtrlComptador = false;
    QString CtrlComptaUnits;
    QString CtrlComptaMarca;
    bool CtrlAltres = false;
    QString txtCtrlAltres;
    QString CtrlAltresUnits;
    QString CtrlAltresMarca;
    bool ProtAnticongelant = false;
    QString GrausProtAnticong;
    bool ProtAltres = false;
    QString TxtProtAltres;
    QString Centrals;
    QString MarcaCentrals;
    bool SolCaldera = false;
    bool SolCalderaMixta = false;
    bool SolBombaCalor = false;
    bool TermoElec = false;
    bool EquipAltres = false;
    QString txtEquipAltres;

    bool operator==(const DadesPagina3&) const = default;
};

// How a field of the page is shown and filled.
enum class FormaCamp3
{
    Casella,  // check box
    Text,     // free text; empty on a new certificate
    Xifra,    // a figure of the solar block, right-aligned; "0" on a new certificate
    Captador, // surface, power or quantity of a collector row: the zero rule
};

// One field: its control's name, its value on the page and its gITE member.
// A check box uses the flag pair, a text box the text pair.
struct CampPagina3
{
    const char* control;
    FormaCamp3 forma;
    bool DadesPagina3::*casella = nullptr;
    qint16 ProyectoITE::*indicador = nullptr;
    QString DadesPagina3::*text = nullptr;
    QString ProyectoITE::*membre = nullptr;
};

// The page's 79 fields in the order Acceptar copies them: the solar block top to
// bottom, then heating, hot water, row 1's brand, surface, power and quantity,
// refrigeration, row 1's model and rows 2 and 3 left to right.
std::span<const CampPagina3> campsPagina3();

// A new certificate's page: every box unticked, the figures of the solar block
// "0", every other text empty.
DadesPagina3 PerDefectePagina3();

// The page filled from the record. Flags tick at -1. Texts are copied, except the
// nine number cells of the collectors table, which stay empty when their member
// is "0" once its blanks are trimmed.
DadesPagina3 LlegirPagina3(const ProyectoITE& ite);

// The values the page opens with: the fill or the defaults as the operation and
// the page flag say, or an empty page for an operation the hub does not open with.
DadesPagina3 CarregarPagina3(qint16 tipoAccion, const ProyectoITE& ite);

// Acceptar's copy into the record: a ticked box gives -1, an unticked one 0, a
// text goes as typed. The page flag is the hub's to set.
void EscriurePagina3(const DadesPagina3& d, ProyectoITE& ite);

} // namespace vorlu
