#pragma once

#include <array>
#include <span>
#include <vector>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

// The heating-power calculation without its window: the lists it offers, the
// needs per m² looked up in NCalorificas and the powers of the room rows.
namespace vorlu::calefaccio {

// Masks of the row powers and the kW total, and of the kcal/h total.
inline const QString kMascaraKW = QStringLiteral("###,##0.00");
inline const QString kMascaraKcal = QStringLiteral("###,##0");

// Dwelling types in list order, and their codes "A1", "A2", "B1", "B2".
const QStringList& tipusVivenda();
// The code of an entry; empty for any other text.
QString codiTipusVivenda(const QString& entrada);
// The entry of a code; empty for any other code.
QString entradaTipusVivenda(const QString& codi);

// "Construcció normal" (0) and "Construcció amb aïllament" (-1).
const QStringList& aillaments();
QString entradaAillament(qint16 aillament);

// Room types in code order (code = position + 1): the five with a need, then "Altres".
const QStringList& tipusEstanca();
// The code 1..6 of an entry; 0 for any other text.
qint16 codiTipusEstanca(const QString& entrada);
// The entry of a code 1..6; empty for any other code.
QString entradaTipusEstanca(qint16 codi);
inline constexpr qint16 kAltres = 6;

// The towns of a climate zone 1..4; empty for any other zone.
QString poblacionsZona(qint16 zona);

// kcal/h per m² of dining/living room, bedroom, kitchen, bathroom, hall.
using Necessitats = std::array<double, 5>;

// Looks up the needs of the zone and the dwelling type's letter (its first
// character) in NCalorificas: with exactly one row, each column, times 0.8 when
// insulated and the letter is A, times 0.7 when insulated otherwise; with none or
// several, all 0. A query that cannot run keeps every need, a Null column its
// own. Shows nothing.
void Calcul_Necessitats(db::Connection& cn, qint16 zona, const QString& tipus, qint16 aillament,
                        Necessitats& necessitats);

// The need a room type writes into its row: the looked-up need as the boxes show
// numbers, "0" for "Altres", a null text for no room type (the box unchanged).
QString necessitatEstanca(qint16 codi, const Necessitats& necessitats);

// One room row as the window shows it.
struct FilaPotencia
{
    QString descripcio;
    QString necessitat; // kcal/h per m²
    QString superficie; // m²
    bool altura = false; // ceiling above 4 m: the heat counts 1.5 times
};

struct ResultatPotencia
{
    // Each row's power in kW ("###,##0.00"), empty for a row that does not count.
    std::vector<QString> potencies;
    double kcal = 0;    // unrounded heat of the counting rows, kcal/h
    QString totalKcal;  // kcal/h rounded halves to even, "###,##0"
    double kw = 0;      // sum of the powers as shown
    QString totalKW;    // "###,##0.00"
};

// A row counts when its description, need and surface are not blank and the
// need and surface read as numbers: heat = need × surface (× 1.5 above 4 m),
// power = heat × 4.1868 / 3600 kW.
ResultatPotencia Calcul_Potencia(std::span<const FilaPotencia> files);

// A power in kW as the rows show it, read back (rounded to two decimals).
double potenciaMostrada(double kw);
// The kW total of stored row powers: the sum of the powers as shown, formatted.
QString totalKW(std::span<const double> potencies);

} // namespace vorlu::calefaccio
