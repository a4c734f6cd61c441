#pragma once

#include <array>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The location map without its window: the 78 names, the outlines of their
// provinces, islands and districts projected into the map picture, and where
// each name goes. Lengths are twips from the picture's top left corner.
namespace vorlu {

// The map picture (Image1), twips.
constexpr int kAmpleMapa = 9420;
constexpr int kAltMapa = 7635;

// One name of the map: its label index, caption and alignment, and the nudge
// (twips, right and down) that keeps it clear of its neighbours.
struct EtiquetaMapa
{
    int index = 0;
    const char* caption = "";
    bool dreta = false; // right-aligned: the name ends at its anchor
    int dx = 0;
    int dy = 0;
    const char* motiu = ""; // why it is nudged; empty when it is not
};

// The 78 names by label index.
const std::array<EtiquetaMapa, 78>& etiquetesMapa();

// The caption of label index as a QString.
QString captionMapa(int index);

// The drawn map, by label index.
struct MapaUbicacions
{
    QList<QPainterPath> contorns; // outline of each location (odd-even fill)
    QList<QPointF> ancores;       // each location's point
    QList<bool> portugal;         // the district is Portuguese
    QRectF marcCanaries;          // frame of the Canary Islands' inset
    QString error;                // what kept a location off the map; empty when none
};

// The map, built once from the compiled-in outlines and points. The peninsula,
// the Balearic Islands, Ceuta and Melilla share one scale; the Canary Islands
// sit in a framed inset over the open sea at the bottom left.
const MapaUbicacions& mapaUbicacions();

// Where the name of label index goes, given its text's size: a left-aligned
// name starts at its anchor, a right-aligned one ends there, both centred on it
// vertically, then nudged.
QRectF llocEtiqueta(int index, QSizeF mida);

} // namespace vorlu
