/*
 * Copies ten test texts and a remark between the record and the page, using a table of member
 * pointers so that the record's numbered members can be walked by index.
 */
#include "ite/wizard/Pagina5.h"

#include "widgets/hub/CarregaPagina.h"

namespace vorlu {

namespace {

// Proves1 ... Proves10.
constexpr std::array<QString ProyectoITE::*, kNumProves> kMembres = {
    &ProyectoITE::Proves1, &ProyectoITE::Proves2,  &ProyectoITE::Proves3, &ProyectoITE::Proves4,
    &ProyectoITE::Proves5, &ProyectoITE::Proves6,  &ProyectoITE::Proves7, &ProyectoITE::Proves8,
    &ProyectoITE::Proves9, &ProyectoITE::Proves10,
};

} // namespace

DadesPagina5 LlegirPagina5(const ProyectoITE& ite)
{
    DadesPagina5 d;
    // Index and number differ by one: i = 0 reads Proves1 and i = 9 reads Proves10.
    for (int i = 0; i < kNumProves; ++i)
        d.Proves.at(i) = ite.*kMembres.at(i);
    d.ObservacionsProves = ite.ObservacionsProves;
    return d;
}

DadesPagina5 CarregarPagina5(qint16 tipoAccion, const ProyectoITE& ite)
{
    return carregaPagina(tipoAccion, ite.Pagina5) == CarregaPagina::Omplir ? LlegirPagina5(ite)
                                                                           : DadesPagina5{};
}

void EscriurePagina5(const DadesPagina5& d, ProyectoITE& ite)
{
    // Empty texts are written too, so clearing a box clears its member.
    for (int i = 0; i < kNumProves; ++i)
        ite.*kMembres.at(i) = d.Proves.at(i);
    ite.ObservacionsProves = d.ObservacionsProves;
}

} // namespace vorlu
