#pragma once

#include <QList>

class QWidget;

// A window or panel whose controls stand where it put them, laid out so that it
// keeps its size and look and may yet be made shorter: the placement's "smaller
// first, down to what its layout needs" then fits it on a small screen whole.
namespace vorlu {

// A line across the widget (y in its pixels, where its controls stand at its
// full height) where it may give up to cedeix pixels: the controls below the line
// move up by what it gives, a control across it gets shorter by as much.
struct Plec
{
    int y;
    int cedeix;
};

// Lays out the widget's own controls, each where it stands now, with its plecs;
// what the widget must give is shared out among them by their cedeix. A window's
// band of closing buttons (its controls from its closing buttons' top down)
// stays whole below the rest, so that a window still too tall for its screen
// keeps them below its scrolled content. A panel across a plec of its window
// gets shorter there: what stands in it below that must give by plecs of the
// panel's own. Called once, after the widget has its size and its controls
// their places.
void disposarAmbPlecs(QWidget* widget, const QList<Plec>& plecs);

} // namespace vorlu
