/*
 * Moves the data of the ITE-7 pages between plain values and the shared global records, with no
 * window involved. Each Carregar function returns what a page opens with, and its Escriure
 * counterpart puts the accepted values back. The two of a pair must cover the same members, or a
 * value shown would be lost at Acceptar.
 */
#include "certificates/ite7/PaginesSiete.h"

#include "certificates/common/Equipos.h"
#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/Registros.h"
#include "masterdata/Registros.h"

namespace vorlu {

ConfigBlocEmpresa configEmpresaSiete()
{
    ConfigBlocEmpresa c;
    c.especialitatVisible = false;
    c.clauPoblacio = false;
    c.etiquetaRegistre = QStringLiteral("Núm. de Registre");
    c.titol = kTitolPaginesSiete;
    c.wording = Wording::Catalan;
    return c;
}

DadesPagina3Siete CarregarPagina3Siete(CarregaPagina carrega)
{
    DadesPagina3Siete d;
    // For any other kind of load the page opens on the struct's defaults, even if the records hold
    // values.
    if (carrega != CarregaPagina::Omplir)
        return d;
    // Only -1 counts as set: a stored 1 would show unticked.
    d.Calefaccio = gProyecto.ObjCalefaccion == -1;
    d.Acs = gProyecto.ObjAcs == -1;
    // The names cross here: the page's PotCalor is the total in gEquipos.Calor, while
    // gEquipos.PotCalor holds the power of each boiler and goes to PotCaldera below.
    d.PotCalor = gEquipos.Calor;
    d.PotSolar = gEquipos.Solar;
    d.AnyInstalacio = gEquipos.AnyInstalacio;
    d.NumRite = gSiete.NumRite;
    d.CanviCaldera = gSiete.CanviCaldera == -1;
    d.CanviCombustible = gSiete.CanviCombustible == -1;
    for (int i = 0; i < 2; ++i) {
        d.Tipus[i] = gEquipos.Tipus[i];
        d.MarcaModel[i] = gEquipos.MarcaModel[i];
        d.PotCaldera[i] = gEquipos.PotCalor[i];
        d.FontEnergia[i] = gEquipos.FontEnergia[i];
        d.Familia[i] = gSiete.Familia[i];
        d.Forma[i] = gSiete.Forma[i];
    }
    return d;
}

void EscriurePagina3Siete(const DadesPagina3Siete& d)
{
    gProyecto.ObjCalefaccion = indicador(d.Calefaccio);
    gProyecto.ObjAcs = indicador(d.Acs);
    gEquipos.Calor = d.PotCalor;
    gEquipos.Solar = d.PotSolar;
    gEquipos.AnyInstalacio = d.AnyInstalacio;
    gSiete.NumRite = d.NumRite;
    gSiete.CanviCaldera = indicador(d.CanviCaldera);
    gSiete.CanviCombustible = indicador(d.CanviCombustible);
    // Stops at index 1 because the page's arrays have two elements; further elements of the
    // records keep their values.
    for (int i = 0; i < 2; ++i) {
        gEquipos.Tipus[i] = d.Tipus[i];
        gEquipos.MarcaModel[i] = d.MarcaModel[i];
        gEquipos.PotCalor[i] = d.PotCaldera[i];
        gEquipos.FontEnergia[i] = d.FontEnergia[i];
        gSiete.Familia[i] = d.Familia[i];
        gSiete.Forma[i] = d.Forma[i];
    }
}

QString CarregarPagina4Siete(CarregaPagina carrega)
{
    return carrega == CarregaPagina::Omplir ? gProyecto.ObservacionsRite : QString();
}

void EscriurePagina4Siete(const QString& observacions)
{
    // Stored as given; kLimitObservacionsSiete is not applied here.
    gProyecto.ObservacionsRite = observacions;
}

} // namespace vorlu
