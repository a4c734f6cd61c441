#pragma once

#include <QList>
#include <QString>

// The fixed texts of the maintenance certificate's pages 4 and 5, held once: the
// pages are laid out from them and the documents that print them take them from
// here. Positions are in twips within the sub-page's frame; captions keep their
// leading and trailing blanks (they align the numbers and indent the
// continuation lines).
namespace vorlu {

// One caption line of the preventive-maintenance programme (page 4, sub-pages 1
// to 4).
struct LiniaPreventiu
{
    enum Tipus
    {
        Operacio,    // an operation or item, with its result box
        Continuacio, // a further line of the one above
        Titol,       // a heading without a box
        Nota,        // a note across the frame, in italics
    };
    int subpagina; // 1 to 4
    int top;
    int left;
    int amplada;
    Tipus tipus;
    bool negreta;
    int caixa;    // the result box (element of gMante.ProvesPreve) on this line; -1 none
    int caixaTop; // the box's top (the line's but for one)
    const char* text;
};

// The 66 lines of sub-pages 1 to 4 in reading order: 38 numbered operations,
// operation 32 a heading over its items, 50 result boxes.
const QList<LiniaPreventiu>& liniesPreventiu();

// One certification a) to g) (page 4, sub-page 5): element k of gMante.Certifica
// is the k-th of the list.
struct Certificacio
{
    int top;
    const char* lletra; // "a)" .. "g)"
    const char* marca;  // the mark of its note, "(7)"; empty for none
    bool perDefecte;    // ticked on a new certificate's page
    const char* text;
};
const QList<Certificacio>& certificacions();

// The line under the certifications, and the notes (7) to (9): nine lines, each
// ended by a carriage return and line feed.
QString notaCertificacions();
QString notesCertificacions();

// The sections of the energy-management results (page 5).
enum class SeccioGestio
{
    Calor,
    Fred,
    Solar,
    Assessorament,
};

// One energy-management result (page 5): element of gMante.ProvesGestio, its
// sub-page (1 to 3), section, top in its frame, box kind and caption of one or
// two lines (the second 240 twips below the first).
struct ResultatGestio
{
    int element;
    int subpagina;
    SeccioGestio seccio;
    int top;
    bool llarg; // several lines, up to 255 characters; else one line of 30
    const char* linia1;
    const char* linia2; // nullptr: one line
};
const QList<ResultatGestio>& resultatsGestio();

// The headings of the sections and sub-pages of page 5, and its notes (1) to (3).
QString titolSeccioGestio(SeccioGestio seccio);
inline const QString kTitolRendiment = QStringLiteral("AVALUACIÓ PERIÒDICA DEL RENDIMENT DELS GENERADORS");
inline const QString kTitolSolar =
    QStringLiteral("AVALUACIÓ PERIÓDICA D'INSTAL·LACIONS D'ENERGIA SOLAR TÈRMICA");
inline const QString kLiniaSolar = QStringLiteral("de superfície de captació > 20m³  (3)");
inline const QString kNotesGestio1 = QStringLiteral(
    "Notes:     (1): valors mesurats amb les periodicitats indicades en la taula 3.2 de la IT 3.4.1");
inline const QString kNotesGestio2 = QStringLiteral(
    "               (2): valors mesurats amb les periodicitats indicades en la taula 3.3 de la IT 3.4.2");
inline const QString kNotesGestio3 =
    QStringLiteral("Notes:   (3) valors mesurats d'acord amb l'apartat 4 de la Secció HE 4 del CTE");

// The notes of page 2 ((5) and (6), under who certifies) and of page 3 ((1) to
// (4), under the installation's powers and equipment), as the pages show them:
// lines ended by a line feed.
inline const QString kNotesEmpresaMante = QStringLiteral(
    "(5) Marcar el que escaigui\n"
    "(6) En instal·lacions de P >= 5000 kW en calor o P >= 1000 kW en fred, i en instal·lacions d'energia "
    "solar de P > 400 kW, ha \n"
    "de certificar el tècnic titular competent director de manteniment.");
inline const QString kNotesEquipsMante = QStringLiteral(
    "(1) Si hi ha energia solar, potència de l'equip de recolzament, o la potència equivalent de multiplicar "
    "per 0,7 kW/m² la superfície d'obertura de camp dels captadors solars instal·lats\n"
    "(2) Caldera, caldera mixta, bomba de calor,unitat autònoma compacta, unitat autònoma partida, planta "
    "refredadora, altres (indicar-ho)\n"
    "(3) Electricitat, gas, gasoli, bio-combustible, biomassa, altres(indicar-ho)\n"
    "(4) Identificació i càrrega en kg\n");

// Most characters the user can type into a short result box and a long one.
constexpr int kLimitResultatCurt = 30;
constexpr int kLimitResultatLlarg = 255;

} // namespace vorlu
