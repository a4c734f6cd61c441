#pragma once

#include <array>
#include <QString>

#include "ite/store/Registros.h"

// Page 5 of the ITE certificate (the dates of the ten tests and a remark on them)
// without its window.
namespace vorlu {

constexpr int kNumProves = 10;

// The page's eleven boxes; free texts, nothing checks or converts them.
struct DadesPagina5
{
    std::array<QString, kNumProves> Proves; // test i + 1 at i
    QString ObservacionsProves;

    bool operator==(const DadesPagina5&) const = default;
};

// Most characters the user can type into a test's date box (test i + 1 at i;
// 0: no limit) and into the remark box.
constexpr std::array<int, kNumProves> kLimitProves = {10, 10, 10, 10, 10, 10, 10, 0, 0, 0};
constexpr int kLimitObservacionsProves = 50;

// The eleven texts of the record, unchanged.
DadesPagina5 LlegirPagina5(const ProyectoITE& ite);
// What the page opens with: the record's texts, or empty boxes (a new certificate
// whose page was never accepted, or an operation the hub does not open with).
DadesPagina5 CarregarPagina5(qint16 tipoAccion, const ProyectoITE& ite);
// Acceptar's copy: each text unchanged. The page flag is the hub's to set.
void EscriurePagina5(const DadesPagina5& d, ProyectoITE& ite);

} // namespace vorlu
