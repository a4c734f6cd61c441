#pragma once

#include <QString>

// Whether a value prints whole in its place on a certificate's sheet, as the
// report documents lay it out: Liberation Sans at the value's size, wrapped at
// word boundaries (anywhere within a word longer than the line) over the
// place's lines.
namespace vorlu {

// A value's place on the sheet: the width of its box in the documents' layout
// units (1/96 inch), the lines the sheet gives it and the value's size in
// points. A place of no width stands for none.
struct LlocImpres
{
    double amplada = 0;
    int linies = 1;
    double punts = 8;
};

// The lines text takes in a place of that width at that size; 0 for an empty
// text. A line break in the text starts a new line.
int liniesImpreses(const QString& text, double amplada, double punts);

// True when text prints whole in the place: on no more than its lines.
bool capAlLloc(const QString& text, const LlocImpres& lloc);

} // namespace vorlu
