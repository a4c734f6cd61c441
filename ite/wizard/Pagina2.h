#pragma once

#include <optional>
#include <QList>
#include <QMap>
#include <QString>

#include "calc/thermal/Calcul.h"
#include "ite/store/Registros.h"
#include "platform/vb/VbNumber.h"

// Page 2 of the ITE certificate without its window (the general characteristics
// of the installation): which member each control stands for, what the page shows
// of a new or a stored certificate, the "Nova planta" interlock, what its Acceptar
// writes and the certificate kind it decides.
namespace vorlu {

// How a shown control stands for its member.
enum class CampTipus
{
    Casella, // check box of a flag: ticked when the flag is set, -1 when ticked
    Text,    // text box of a text, written as typed
    Nombre,  // text box of a double: empty for 0, read back by llegirNombre
};

// The values a number box of the plant tables can take: a power, a quantity or a
// refrigerant charge is never negative. An empty box stands for 0 (an unused row).
constexpr vb::Rang kRangPlanta = vb::Rang::NoNegatiu;

// One shown control of the page and its member: exactly one of the four member
// pointers is set (flagProyecto for the objects, which live in gProyecto).
struct CampPagina2
{
    QString control;
    CampTipus tipus;
    qint16 ProyectoITE::*flag = nullptr;
    qint16 DatosProyecto::*flagProyecto = nullptr;
    QString ProyectoITE::*text = nullptr;
    double ProyectoITE::*nombre = nullptr;
    // A number box's name in a refusal: its column's head, its row and its table.
    QString nom = {};
};

// The 76 shown controls that stand for a member, in the order of the layout:
// 28 check boxes, 23 text boxes of texts and 25 number boxes of the plant tables.
const QList<CampPagina2>& campsPagina2();

// The three boxes the page derives from their partner and never stores.
inline const QString kDerivatEco = QStringLiteral("chk5No");                // of chk5Si
inline const QString kDerivatLegionelosi = QStringLiteral("chkNoAfectada"); // of chkAfectada

// The other box of a yes/no pair over one flag ("Instal·lació afectada" Sí/No,
// "Afectada"/"No afectada"), or an empty name for a box of no such pair.
QString ParellaPagina2(const QString& control);

// A box of the page ticked or unticked: ticking one box of a yes/no pair
// unticks the other, so the page never shows both.
void MarcarPagina2(QMap<QString, bool>& caselles, const QString& control, bool marcat);

// The sub-class boxes "1.1" and "1.2" are shown only on an earlier-format
// certificate (kind 1), the only one that stores and prints them.
bool SubclassesVisibles(qint16 tipus);

// The members of the page outside the characteristics' grid: the "Altres" texts
// beside their boxes, and the block of the second sub-page (new or existing
// building, individual installations, sub-class, reform, compliance, the
// refrigerant). Check boxes are bool; the two numbers are held as values.
struct ComplementsPagina2
{
    QString txtFontsAltres;
    QString txtUtilsAltres;
    bool chkAltres2 = false;
    QString txtTipusAltres;
    QString txtCentralsAltres;
    bool chkSiNova = false;
    bool chkNoNova = false; // derived: the opposite of chkSiNova once filled
    bool chkCanviUs = false;
    bool chkRehabilita = false;
    double NombreIndividuals = 0; // txtNumIndividuals
    bool chkSpi = false;
    bool chkSub11 = false;
    bool chkSub12 = false;
    bool chkClimatizacion = false;
    bool chkRefCanvi = false;
    bool chkRefIncorpora = false;
    bool chkRefAltres = false;
    QString txtRefAltres;
    bool chkItRite = false;
    bool chkEdiInclos = false;
    bool chkEdiExclos = false;
    QString txtNumIdentificacio;
    double Carrega = 0; // txtCarrega, kg
};

// Everything the page shows and holds.
struct Pagina2
{
    QMap<QString, bool> caselles;  // the shown check boxes by name, chk5No and chkNoAfectada too
    QMap<QString, QString> textos; // the shown text boxes by name, numbers as their text
    ComplementsPagina2 complements;
    qint64 colorCalcul = kCalculSense;
};

// The page as the window builds it, before any load: every box unticked, every
// text empty (the two numbers of the block 0).
Pagina2 PaginaBuidaPagina2();

// The page of a new certificate whose page 2 was never accepted: the built page
// with "." as the refrigerant's identification number; Càlcul without calculation,
// whatever the flags hold. Reads no record.
Pagina2 DefectesPagina2();

// The fill from the records (CarregarDades): each control from its member, each
// "No" box the opposite of its partner, "Nova planta" through its interlock,
// Càlcul light green when the project carries a calculation. For an earlier-format
// certificate (kind 1) the first plant moves first (mourePrimeraPlanta), which
// changes the record; for any other kind the record is only read.
Pagina2 LlegirPagina2(ProyectoITE& ite, const DatosProyecto& proyecto, qint16 tipus, bool hiHaCalcul);

// The load by the operation: create shows the defaults until page 2 was accepted
// (pagina2 not 0), then the fill; modify the fill; any other operation nothing
// (the page stays as built).
std::optional<Pagina2> CarregarPagina2(qint16 tipoAccion, ProyectoITE& ite, const DatosProyecto& proyecto,
                                       qint16 tipus, bool hiHaCalcul);

// The earlier format kept one plant for heat and cold in the first heat row. When
// that row has a cold power (Fred not 0) and the first cold row no brand (blank
// once trimmed), the row's brand, model and quantity move to the first cold row
// and the heat row keeps only its power. Only for kind 1; true when it moved.
bool mourePrimeraPlanta(ProyectoITE& ite, qint16 tipus);

// A double as a plant box shows it: the general text form with the decimal comma
// ("12,5"), the empty text for 0.
QString textNombre(double valor);

// Acceptar's reading of a plant box: 0 for a text that is empty once blanks are
// trimmed; otherwise the typed number within kRangPlanta ("12,5" is 12.5). A text
// the reader refuses ("1,2,3", "-", "1.5", "-3") gives 0 and reports type
// mismatch (13) into the caller's error scope; the window refuses such a box
// before it writes.
double llegirNombre(const QString& text);

// The "Nova planta" interlock, run for each change of value of its boxes (also a
// change the page makes): "No" ticked unticks "Sí" and "Canvi d'ús" and ticks
// "Rehabilitació"; "No" unticked unticks both kinds of building; "Sí" changed
// either way unticks "No" and both kinds. A value equal to the box's is no change.
void canviarNoNova(ComplementsPagina2& o, bool marcat);
void canviarSiNova(ComplementsPagina2& o, bool marcat);

// Acceptar's writing into the records: check boxes as -1 or 0, texts as typed,
// plant boxes by llegirNombre (a failure reported, that member 0, every other
// written), the block's members as the page holds them. The "No" boxes are not read. The page flag
// and the kind are the caller's.
void EscriurePagina2(const Pagina2& p, ProyectoITE& ite, DatosProyecto& proyecto);

// The kind after Acceptar: an earlier-format certificate (1) stays 1; any other
// becomes 2 with solar collectors ("Captadors solars" ticked) and -2 without.
qint16 TipusPagina2(qint16 tipus, bool captadors);

} // namespace vorlu
