#include "widgets/hub/FilaPagines.h"

#include <algorithm>
#include <cmath>

namespace vorlu::hub {

LlocsFila llocsFila(const FilaDibuixada& fila, int n, int espai, int minimPagina, int minimTancar,
                    const std::function<int(int)>& pixels)
{
    const int ultim = std::max(0, n - 1);
    const int llarg = pixels(fila.pas * ultim + fila.ample);
    const int marges = pixels(fila.finestra) - llarg;
    // The share of its width the row keeps: all of it where the window fits.
    // Two pixels spare for the rounding of each place to whole pixels.
    double part = pixels(fila.finestra) <= espai || llarg <= 0 ? 1.0 : double(espai - marges - 2) / llarg;
    part = std::max({part, double(minimPagina) / pixels(fila.ample), double(minimTancar) / pixels(fila.ampleTancar)});
    part = std::min(part, 1.0);
    // In twips, as drawn, then in pixels: a row that keeps all its width stands where it was drawn.
    const auto x = [&](int i) { return pixels(fila.esquerra + int(std::floor(fila.pas * part * i))); };
    const int ample = std::max(minimPagina, pixels(int(std::floor(fila.ample * part))));
    const int ampleTancar = std::max(minimTancar, pixels(int(std::floor(fila.ampleTancar * part))));
    LlocsFila llocs;
    for (int i = 0; i < n; ++i)
        llocs.pagines.append({x(i), ample});
    llocs.acceptar = {x(std::max(0, n - 2)), ampleTancar};
    llocs.cancelar = {x(ultim), ampleTancar};
    const int dreta = x(ultim) + std::max(ample, ampleTancar);
    llocs.finestra = part >= 1.0 ? pixels(fila.finestra) : dreta + marges - pixels(fila.esquerra);
    return llocs;
}

} // namespace vorlu::hub
