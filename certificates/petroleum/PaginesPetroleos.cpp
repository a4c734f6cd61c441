/*
 * Holds what the petroleum pages show and store, apart from their windows. Tables tie each tick
 * box to a member of ProyectoPetroleos, so loading and writing are loops over the same table and
 * cannot disagree on which box belongs to which member. The Carregar functions turn gPetroleos
 * into page data and the Escriure functions do the reverse, without touching the page flags.
 */
#include "certificates/petroleum/PaginesPetroleos.h"

#include <optional>

#include "certificates/petroleum/HubPetroleos.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbNumber.h"

namespace vorlu {

ConfigBlocEmpresa configEmpresaPetroleos()
{
    ConfigBlocEmpresa c;
    c.grupInstalador = false;
    c.especialitatVisible = false;
    c.clauPoblacio = true;
    c.codiPostalObligatori = true;
    c.prefillEmail = false;
    c.etiquetaRegistre = QStringLiteral("Núm. de Registre");
    c.encapEmpresa = QStringLiteral("EMPRESA INSTAL·LADORA");
    c.titol = kTitolPetroleos;
    c.wording = Wording::Spanish;
    return c;
}

const std::array<CasellaPetroleos, 6>& destinacionsPetroleos()
{
    // CarregarCaselles and EscriureCaselles walk this table by position, so tick i of the page is
    // always entry i here. Adding a destination also means changing the size 6 and the page 3 test
    // in MarcarPaginesPetroleos.
    static const std::array<CasellaPetroleos, 6> t = {{
        {"chkA", "a) instal·lacions industrials fixes", &ProyectoPetroleos::DestA},
        {"chkB", "b) recipients mòbils per a ús industrial", &ProyectoPetroleos::DestB},
        {"chkC", "c) calefacció, climatització i ACS", &ProyectoPetroleos::DestC},
        {"chkD", "d) usos industrials no productius", &ProyectoPetroleos::DestD},
        {"chkE", "e) mitjans de transport intern", &ProyectoPetroleos::DestE},
        {"chkF", "f) maquinària que no sigui vehicle", &ProyectoPetroleos::DestF},
    }};
    return t;
}

const std::array<CasellaPetroleos, 3>& provesPetroleos()
{
    static const std::array<CasellaPetroleos, 3> t = {{
        {"chkProves",
         "Han estat realitzades amb resultat satisfactori les proves i comprovacions de bon funcionament i "
         "compliment de les condicions de seguretat exigides per la ITC-MI-IP03 del Reglament d'Instal·lacions "
         "petrolíferes.",
         &ProyectoPetroleos::Proves},
        {"chkCertiA",
         "La instal·lació referida, s'ha realitzat d'acord amb els reglaments i disposicions vigents que "
         "l'afecten, i especialment amb la Instrucció Tècnica Complementària ITC-MI-IP03 del Reglament "
         "d'Instal·lacions petrolíferes.",
         &ProyectoPetroleos::CertiA},
        {"chkCertiB",
         "La carpeta de baixa tensió corresponent a la instal·lació elèctrica de la instal·lació referida, ha "
         "estat presentada a l'EIC.",
         &ProyectoPetroleos::CertiB},
    }};
    return t;
}

const std::array<CasellaPagina4, 16>& caselles4Petroleos()
{
    using P = ProyectoPetroleos;
    // Boxes of one row share their top, and left plus width must stay short of the next box:
    // "aeri" starts at 3840, is 675 wide and ends at 4515, before "semisoterrat" at 4920.
    static const std::array<CasellaPagina4, 16> t = {{
        {{"chkProduC", "\"C\"", &P::ProduC}, 3840, 2520, 555},
        {{"chkProduD", "\"D\"", &P::ProduD}, 4920, 2520, 555},
        {{"chkDobleParetSi", "Sí", &P::DobleParet}, 11760, 2520, 435},
        {{"chkFabricant", "", &P::CertFabricant}, 3840, 3000, 315},
        {{"chkEIC", "", &P::CertEIC}, 10680, 3000, 315},
        {{"chkAeri", "aeri", &P::Aeri}, 3840, 3480, 675},
        {{"chkSemi", "semisoterrat", &P::SemiSoterrat}, 4920, 3480, 1395},
        {{"chkSoterrat", "soterrat", &P::Soterrat}, 6480, 3480, 1035},
        {{"chkFossa", "fossa", &P::Fossa}, 7800, 3480, 795},
        {{"chkInteriorEdi", "interior d'edifici", &P::IntEdifici}, 9000, 3480, 1515},
        {{"chkExteriorEdi", "exterior d'edifici", &P::ExtEdifici}, 10680, 3480, 1515},
        {{"chkMotorsFixos", "a motors fixos", &P::MotorsFixos}, 4920, 4440, 1395},
        {{"chkMotorsMobils", "a motors mòbils", &P::MotorsMobils}, 7800, 4440, 1635},
        {{"chkArmari", "armari", &P::Armari}, 4920, 4920, 795},
        {{"chkSalaInterior", "sala interior", &P::SalaInterior}, 7800, 4920, 1275},
        {{"chkSalaExterior", "sala exterior", &P::SalaExterior}, 10680, 4920, 1275},
    }};
    return t;
}

// Multiplies the two typed values for display only; nothing is stored until the page is accepted.
// 1500 litres and 3 tanks give 4500, shown with two decimals.
QString TotalLitres(const QString& litresDiposit, const QString& diposits)
{
    const std::optional<double> litres = vb::llegirQuantitat(litresDiposit, vb::Rang::NoNegatiu);
    // A whole count of tanks, without a 16-bit limit: its box takes no fraction.
    const std::optional<double> nombre = vb::llegirQuantitat(diposits, vb::Rang::NoNegatiu, {}, vb::Tecles::Enteres);
    // This tests for a missing value, not for zero: a 0 that was read still gives a product.
    if (!litres || !nombre)
        return QString();
    return vb::Format(*litres * *nombre, QStringLiteral("##,##0.00"));
}

DadesPagina4Petroleos CarregarPagina4Petroleos(CarregaPagina carrega)
{
    DadesPagina4Petroleos d;
    // Every load but Omplir ends here. The numbers start at "0" rather than empty, so they read as
    // numbers if the page is accepted untouched.
    if (carrega != CarregaPagina::Omplir) {
        d.LitresDiposit = d.Diposits = d.LitresTotal = QStringLiteral("0");
        return d;
    }
    d.LitresDiposit = vb::numeroPla(gPetroleos.LitresDiposit);
    d.Diposits = vb::numeroPla(gPetroleos.Diposits);
    d.LitresTotal = vb::numeroPla(gPetroleos.LitresTotal);
    d.Material = gPetroleos.Material;
    d.UNE = gPetroleos.UNE;
    d.Fabricant = gPetroleos.Fabricant;
    const auto& caselles = caselles4Petroleos();
    // Only -1 counts as ticked. A member holding 1 would open clear, and accepting the page would
    // then store 0 for it.
    for (std::size_t i = 0; i < caselles.size(); ++i)
        d.caselles[i] = gPetroleos.*(caselles[i].casella.membre) == -1;
    return d;
}

bool EscriurePagina4Petroleos(const DadesPagina4Petroleos& d)
{
    // All three numbers are read before any member is assigned, so a bad one leaves the record
    // whole. With "1500", "x" and "0" the second fails and LitresDiposit keeps its old value.
    const std::optional<double> litres = vb::llegirNumero(d.LitresDiposit);
    const std::optional<double> diposits = vb::llegirNumero(d.Diposits);
    const std::optional<double> total = vb::llegirNumero(d.LitresTotal);
    if (!litres || !diposits || !total) {
        // The caller learns of the failure twice, by the result and by the pending error, and must
        // not go on to accept the page.
        raiseRuntimeError(err::TypeMismatch);
        return false;
    }
    gPetroleos.LitresDiposit = *litres;
    gPetroleos.Diposits = *diposits;
    // The total is stored as the page holds it and is not recomputed or compared with litres times
    // tanks.
    gPetroleos.LitresTotal = *total;
    gPetroleos.Material = d.Material;
    gPetroleos.UNE = d.UNE;
    gPetroleos.Fabricant = d.Fabricant;
    const auto& caselles = caselles4Petroleos();
    for (std::size_t i = 0; i < caselles.size(); ++i)
        gPetroleos.*(caselles[i].casella.membre) = indicador(d.caselles[i]);
    return true;
}

QString CarregarPagina6Petroleos(CarregaPagina carrega)
{
    return carrega == CarregaPagina::Omplir ? gPetroleos.Observs : QString();
}

void EscriurePagina6Petroleos(const QString& observacions)
{
    // The text is stored as it comes; kLimitObservacionsPetroleos is not checked here.
    gPetroleos.Observs = observacions;
}

} // namespace vorlu
