#pragma once

#include <span>

class QWidget;

// The most characters each text box of a certificate's pages takes from the
// user, given once per box: what its place on the printed sheet shows whole at
// the documents' smallest size, and no more than its column holds.
namespace vorlu {

struct LimitCaixa
{
    const char* finestra; // the page's object name
    const char* caixa;    // the box's object name
    int limit;
};
using LimitsCaixes = std::span<const LimitCaixa>;

// Sets the limits of the table's boxes that stand on the window (named by its
// object name), and the rule of what a box takes (widgets/EntradaText.h) on every
// text box of the window. A text already in a box stays whole.
void aplicarLimits(QWidget* finestra, LimitsCaixes limits);

} // namespace vorlu
