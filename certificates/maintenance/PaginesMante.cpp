/*
 * Moves the data of the maintenance certificate's pages between the global records and plain
 * values that need no window. A load function builds its value from the records only for
 * CarregaPagina::Omplir and otherwise returns blank or default data. The matching write function
 * copies a page's value back whole, so whatever it holds replaces what the records had. Page 2
 * differs: it gets a configuration that points straight into gMante.
 */
#include "certificates/maintenance/PaginesMante.h"

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/TextosMante.h"
#include "masterdata/Registros.h"

namespace vorlu {

ConfigBlocEmpresa configEmpresaMante()
{
    ConfigBlocEmpresa c;
    // Each row ties a box name and caption to the address of a flag in the global gMante, not to a
    // copy.
    c.rols = {
        {QStringLiteral("chkEsTecnic"), QStringLiteral("Tècnic titulat competent, director de manteniment de"),
         &gMante.EsTecnic},
        {QStringLiteral("chkEsEmpreInstal"), QStringLiteral("l'empresa instal·ladora-mantenidora a dalt indicada"),
         &gMante.EsEmpreInstal},
        {QStringLiteral("chkEsEmpreTitul"), QStringLiteral("l'empresa titular de la instal·lació"),
         &gMante.EsEmpreTitul},
    };
    c.especialitatVisible = true;
    c.clauPoblacio = true;
    c.etiquetaRegistre = QStringLiteral("Núm. Registre");
    // These marks refer to notes (5) and (6) in kNotesEmpresaMante, so renumber both together.
    c.marcaInstalador = QStringLiteral("(5)");
    c.marcaRols = QStringLiteral("(6)");
    c.titol = kTitolMante;
    c.wording = Wording::Catalan;
    return c;
}

DadesPagina3Mante CarregarPagina3Mante(CarregaPagina carrega)
{
    DadesPagina3Mante d;
    if (carrega != CarregaPagina::Omplir)
        return d;
    // Just -1 counts as set: a stored 1 would load as a clear box.
    d.Climatitzacio = gProyecto.ObjClimatizacion == -1;
    d.Calefaccio = gProyecto.ObjCalefaccion == -1;
    d.Refrigera = gProyecto.ObjRefrigeracion == -1;
    d.Acs = gProyecto.ObjAcs == -1;
    d.equips = gEquipos;
    return d;
}

void EscriurePagina3Mante(const DadesPagina3Mante& d)
{
    gProyecto.ObjClimatizacion = indicador(d.Climatitzacio);
    gProyecto.ObjCalefaccion = indicador(d.Calefaccio);
    gProyecto.ObjRefrigeracion = indicador(d.Refrigera);
    gProyecto.ObjAcs = indicador(d.Acs);
    gEquipos = d.equips;
}

DadesPagina4Mante CarregarPagina4Mante(CarregaPagina carrega)
{
    DadesPagina4Mante d;
    switch (carrega) {
    case CarregaPagina::Omplir:
        d.ProvesPreve = gMante.ProvesPreve;
        for (size_t k = 0; k < d.Certifica.size(); ++k)
            d.Certifica[k] = gMante.Certifica[k] == -1;
        break;
    case CarregaPagina::PerDefecte:
        // Row k fills element k, so certificacions() needs at least as many rows as the array has
        // elements, in a) to g) order.
        for (size_t k = 0; k < d.Certifica.size(); ++k)
            d.Certifica[k] = certificacions().at(qsizetype(k)).perDefecte;
        break;
    case CarregaPagina::Res:
        break;
    }
    return d;
}

void EscriurePagina4Mante(const DadesPagina4Mante& d)
{
    gMante.ProvesPreve = d.ProvesPreve;
    for (size_t k = 0; k < d.Certifica.size(); ++k)
        gMante.Certifica[k] = indicador(d.Certifica[k]);
}

DadesPagina5Mante CarregarPagina5Mante(CarregaPagina carrega)
{
    return carrega == CarregaPagina::Omplir ? gMante.ProvesGestio : DadesPagina5Mante{};
}

void EscriurePagina5Mante(const DadesPagina5Mante& d)
{
    gMante.ProvesGestio = d;
}

QString CarregarPagina6Mante(CarregaPagina carrega)
{
    return carrega == CarregaPagina::Omplir ? gProyecto.ObservacionsRite : QString();
}

void EscriurePagina6Mante(const QString& observacions)
{
    gProyecto.ObservacionsRite = observacions;
}

} // namespace vorlu
