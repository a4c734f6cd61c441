#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// The screens the windows' tests run on, one per run of the test program: a
// laptop's screen at the desktop's usual scalings, less its panel.
namespace vorlu::test {

// What a window must show on that screen.
enum class Exigencia {
    // The whole window: every control on the screen at once, nothing scrolled.
    Sencera,
    // The frame and the closing buttons on the screen; the rest reachable by
    // scrolling the window's content.
    Abastable,
};

struct Pantalla
{
    const char* nom;
    // The screen in its own pixels, the scale factor (QT_SCALE_FACTOR) and the
    // desktop's panel at its top, in the program's pixels.
    int amplada;
    int alcada;
    double escala;
    int plafo;
    Exigencia exigencia;
    // Windows still too tall to be whole there: held to Abastable.
    QStringList desplacades = {};
};

// The screen of this run: the one VORLU_PANTALLA names, 1366x768 at 100 % without
// it; nullptr for a name not in the table.
const Pantalla* pantallaDeLaProva();

// The screen's free area in the program's pixels, worked out from the table.
QRect areaLliure(const Pantalla& p);

} // namespace vorlu::test
