#pragma once

#include <array>
#include <QString>

#include "certificates/petroleum/Registros.h"
#include "masterdata/gui/picker/BlocEmpresa.h"
#include "widgets/hub/CarregaPagina.h"

// The petroleum-products pages without their windows: what each opens with (by
// its load: the record, a new certificate's blank page, or nothing) and what its
// Acceptar writes into the records. The page flags are the hub's to set.
namespace vorlu {

// Page 2: the company block without the installer group, the speciality hidden,
// the town key kept, the postcode required and no e-mail taken from the company.
ConfigBlocEmpresa configEmpresaPetroleos();

// A tick box of pages 3 to 5 and the member it carries (-1 ticked, 0 not).
struct CasellaPetroleos
{
    const char* nom;
    const char* text;
    qint16 ProyectoPetroleos::*membre;
};

// Page 3: the destinations a) to f).
const std::array<CasellaPetroleos, 6>& destinacionsPetroleos();
// Page 5: the tests and certifications a) and b).
const std::array<CasellaPetroleos, 3>& provesPetroleos();

// The ticks a page opens with: from the members (only -1 ticks) or all clear.
template <std::size_t N>
std::array<bool, N> CarregarCaselles(CarregaPagina carrega, const std::array<CasellaPetroleos, N>& caselles)
{
    std::array<bool, N> t{};
    if (carrega == CarregaPagina::Omplir)
        for (std::size_t i = 0; i < N; ++i)
            t[i] = gPetroleos.*(caselles[i].membre) == -1;
    return t;
}
template <std::size_t N>
void EscriureCaselles(const std::array<bool, N>& t, const std::array<CasellaPetroleos, N>& caselles)
{
    for (std::size_t i = 0; i < N; ++i)
        gPetroleos.*(caselles[i].membre) = indicador(t[i]);
}

// Page 4: the installation's characteristics as the page holds them.
constexpr int kLimitNumeroPetroleos = 10;
struct DadesPagina4Petroleos
{
    QString LitresDiposit;
    QString Diposits;
    QString LitresTotal;
    QString Material;
    QString UNE;
    QString Fabricant;
    std::array<bool, 16> caselles{}; // in the order of caselles4Petroleos()

    bool operator==(const DadesPagina4Petroleos&) const = default;
};
// Page 4's tick boxes, each at its place (twips: left, top, width); DobleParet
// is "Sí", its "No" shows the opposite and stores nothing.
struct CasellaPagina4
{
    CasellaPetroleos casella;
    int left;
    int top;
    int width;
};
const std::array<CasellaPagina4, 16>& caselles4Petroleos();

// The total capacity of the litres of one tank and the count of tanks as typed:
// the product in the form "##,##0.00"; empty when either is no typed number or
// is negative, or the count is not a whole number.
QString TotalLitres(const QString& litresDiposit, const QString& diposits);

// The record's numbers in plain form without an exponent (4500, 2,5, 0,00001)
// and its texts and ticks; a new
// certificate's page: "0" in the numbers, the rest empty and clear.
DadesPagina4Petroleos CarregarPagina4Petroleos(CarregaPagina carrega);
// Writes the page into gPetroleos, its numbers read as typed numbers. A number
// that does not read as one writes nothing: false, with the type mismatch (13)
// in the caller's scope.
bool EscriurePagina4Petroleos(const DadesPagina4Petroleos& d);

// Page 6: the observations, as typed.
constexpr int kLimitObservacionsPetroleos = 100;
QString CarregarPagina6Petroleos(CarregaPagina carrega);
void EscriurePagina6Petroleos(const QString& observacions);

} // namespace vorlu
