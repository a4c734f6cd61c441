#pragma once

#include <QList>
#include <QPair>
#include <QRect>

// The controls of a window's band (its closing buttons and what stands beside
// them) placed in a band narrower than they reach.
namespace vorlu {

struct PecaFila
{
    // Where it stands in the band at its full width.
    QRect lloc;
    // Whether it shows: only those that show move others aside.
    bool mostra;
    // Whether it may be made narrower (a box or a bar; not a button nor a caption).
    bool encongible;
};

// Each control's left side and width in a band `amplada` wide: all move left
// together until the rightmost shown ends `marge` inside the band. One that
// would pass the band's left side stands at it, made narrower where it may be
// and that keeps it usable; one that would then overlap another of its row
// stands to the right of it, no further apart than they stood. Unchanged where
// the band is wide enough.
QList<QPair<int, int>> estrenyerFila(const QList<PecaFila>& peces, int amplada, int marge);

} // namespace vorlu
