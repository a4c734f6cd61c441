#pragma once

#include <array>
#include <QString>
#include <QStringList>

// The lists and design values of the air-conditioning load calculation, shared by
// the model and its window. Material and activity numbers are 1-based positions
// in these lists.
namespace vorlu::calc::dades {

// Orientation codes of the window, wall and door rows, by row index (no south-east).
inline constexpr int kOrientacions = 7;
const std::array<QString, kOrientacions>& orientacions();

// "Gener" .. "Desembre".
const QStringList& mesos();
// Month number 1 to 12 of a month name, 0 when the text is none.
int numeroMes(const QString& nom);
// Months "Maig" to "Setembre" are summer.
bool mesEstiu(int mes);

// Indoor-air-quality classes: the list text, the description shown beside it and
// the outdoor air per person it writes (m³/h, as text).
struct ClasseIDA
{
    QString nom;
    QString descripcio;
    QString caudal;
};
const std::array<ClasseIDA, 4>& classesIDA();
QStringList nomsIDA();

const QStringList& horesSolars();            // "12" .. "16"
const QStringList& temperaturesExteriors();  // "0", "23" .. "40"
const QStringList& hrInteriorsInicials();    // "0", "40" .. "60"
// Interior dry bulbs of a season: "0", "23", "24", "25" in summer, "0", "21", "22", "23" in winter.
const QStringList& temperaturesInteriors(bool estiu);
// Interior relative humidities offered for a whole-number interior temperature.
QStringList hrInteriors(int temperatura, bool estiu);

// Glass types of the window rows with the factor text each one writes.
struct TipusVidre
{
    QString nom;
    QString factor;
};
const std::array<TipusVidre, 14>& tipusVidre();
QStringList nomsVidre();

// Skylight radiation and factor a new calculation starts with.
inline const QString kRadiacioClaraboia = QStringLiteral("463");
inline const QString kFactorClaraboia = QStringLiteral("1");

const QStringList& densitatsParet();               // "100", "300", "500", "700"
const QStringList& densitatsSostre(bool sol);      // sun: 50 .. 400; shade: 100 .. 300
inline const QString kSostreSol = QStringLiteral("Sol");
inline const QString kSostreOmbra = QStringLiteral("Ombra");

// Rows of the transmission page: the construction types of its list, the kind
// (Ganancias.Tipo) and the enclosure code of its U.
inline constexpr int kFilesTransmissio = 5;
struct FilaTransmissio
{
    QString caption;
    QStringList tipus;
    int tipusGuany;
    int cerramiento;
};
const std::array<FilaTransmissio, kFilesTransmissio>& filesTransmissio();

// Enclosure codes of the U lookup.
namespace cerramiento {
inline constexpr int Paret = 1;
inline constexpr int Terra = 2;
inline constexpr int Sostre = 3;
inline constexpr int PortaVidre = 4;
inline constexpr int Tabic = 5;
} // namespace cerramiento

// The ten activities of the people groups.
const QStringList& activitats();

// 1-based position of text among items (exact comparison), 0 when none.
int posicio(const QStringList& items, const QString& text);

} // namespace vorlu::calc::dades
