#pragma once

#include <functional>
#include <QList>
#include <QPair>

// A hub's row of page buttons, with Acceptar and Cancel·lar under its last two,
// in a window narrower than it was drawn for.
namespace vorlu::hub {

// The row as drawn, in twips: the window's width, the first button's left
// edge, the distance from one button's left edge to the next and each button's
// width; the closing buttons' width.
struct FilaDibuixada
{
    int finestra;
    int esquerra;
    int pas;
    int ample;
    int ampleTancar;
};

// Each button's left edge and width, and the window's width, in pixels.
struct LlocsFila
{
    int finestra;
    QList<QPair<int, int>> pagines;
    QPair<int, int> acceptar;
    QPair<int, int> cancelar;
};

// The row of n page buttons in a window no wider than espai pixels (pixels:
// twips to pixels): as drawn where it fits; else the row, its steps and its
// buttons narrowed alike, with the room the drawing kept on either side of it,
// until it fits, but no page button narrower than minimPagina nor closing
// button than minimTancar pixels (the window is then wider than espai).
LlocsFila llocsFila(const FilaDibuixada& fila, int n, int espai, int minimPagina, int minimTancar,
                    const std::function<int(int)>& pixels);

} // namespace vorlu::hub
