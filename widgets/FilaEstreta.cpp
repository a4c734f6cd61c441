/*
 * Works out places for a row in a narrower band, touching no widget: one common shift left, then
 * each control settled from left to right against those already settled.
 */
#include "widgets/FilaEstreta.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vorlu {

namespace {

// The least a control made narrower keeps.
constexpr int kAmpladaMinimaFila = 48;
// The most room kept between controls of a row moved aside.
constexpr int kEntreControls = 6;

} // namespace

QList<QPair<int, int>> estrenyerFila(const QList<PecaFila>& peces, int amplada, int marge)
{
    QList<QPair<int, int>> llocs;
    int dreta = 0;
    for (const PecaFila& p : peces) {
        llocs.append({p.lloc.x(), p.lloc.width()});
        if (p.mostra)
            dreta = std::max(dreta, p.lloc.x() + p.lloc.width());
    }
    if (dreta <= amplada)
        return llocs;
    // With dreta 340, amplada 300 and marge 10 the shift is 50, so the rightmost ends at 290.
    const int esquerra = dreta - amplada + marge;
    std::vector<qsizetype> ordre(size_t(peces.size()));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&peces](qsizetype a, qsizetype b) { return peces[a].lloc.x() < peces[b].lloc.x(); });
    for (size_t n = 0; n < ordre.size(); ++n) {
        const PecaFila& p = peces[ordre[n]];
        int x = p.lloc.x() - esquerra;
        int w = p.lloc.width();
        if (x < 0) {
            // Losing the overhang keeps the right edge in place: x -20 with width 100 gives 80,
            // while width 60 would give 40, too little, and stays 60.
            if (p.encongible && w + x >= kAmpladaMinimaFila)
                w += x;
            x = 0;
        }
        if (p.mostra) {
            for (size_t m = 0; m < n; ++m) {
                const PecaFila& q = peces[ordre[m]];
                const bool fila = q.lloc.top() <= p.lloc.bottom() && p.lloc.top() <= q.lloc.bottom();
                // A pair that overlapped at full width is left so.
                if (!q.mostra || !fila || q.lloc.right() >= p.lloc.left())
                    continue;
                // right() is the last column inside, hence the - 1: touching controls give 0.
                const int entre = std::min(kEntreControls, p.lloc.left() - q.lloc.right() - 1);
                x = std::max(x, llocs[ordre[m]].first + llocs[ordre[m]].second + entre);
            }
        }
        llocs[ordre[n]] = {x, w};
    }
    return llocs;
}

} // namespace vorlu
