/*
 * Describes the copy of each certificate kind as a CopiaCertificat, a set of callbacks and labels,
 * and hands it to CopiarProyecto to run. The load callback reads the source project into the
 * program's shared project state, and the save callback gets only a connection and the new number,
 * so it depends on what the load left there. The carry callback works from the source and new
 * numbers instead. Refrigeration adds a check before the run and a step per copy, because its
 * systems need ids of their own. CrearCopias chooses the kind and supplies the program's
 * connection.
 */
#include "projects/CopiasCertificats.h"

#include <limits>
#include <memory>

#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/TablaSiete.h"
#include "certificates/maintenance/CertificatMante.h"
#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/TablaPetroleos.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/modBDvorlu.h"
#include "ite/legacy/ProyectoRite.h"
#include "ite/legacy/TablasRite.h"
#include "ite/store/ProyectoRiteES.h"
#include "ite/wizard/ProyectoITE.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

const QString kTitolCopia = QStringLiteral("Funciones - CrearCopiasRite");

// Tables a copy of the thermal loads writes; the other calculations write one
// step each, whatever their tables.
int passosCalcul(const CalculITE& c)
{
    // The address of the flag identifies the calculation, so this compares pointers, not the
    // flags' values.
    return c.presente == &gCalculGeneradores ? 3 : 1;
}

// An ITE copy: the format's loaders (one step each), the calculations stored
// under `tipus` (flags cleared first, so only the source's count), and the save
// the hub makes.
CopiaCertificat copiaITE(qint16 tipus)
{
    // The parameter does not hide the namespace: a name before "::" is looked up among namespaces
    // and types only.
    const bool antic = tipus == tipus::ITEAntic;
    CopiaCertificat c;
    c.taula = antic ? QStringLiteral("Rite") : QStringLiteral("RiteES");
    c.titol = kTitolCopia;
    c.maximCarrega = antic ? 13 : 15;
    // Captures by value, because the callback outlives this function. It reports progress through
    // pas and returns the number of tables the save will write: an earlier-format source with the
    // generators and one other calculation gives 2 + 3 + 1 = 6.
    c.carregar = [tipus, antic](db::Connection& cn, qint16 origen, const std::function<void(int)>& pas) {
        int taules = 0;
        if (antic) {
            CargarProyectoRite(cn, origen);
            pas(1);
            CargarProyectoRite2(cn, origen);
            pas(1);
            taules = 2;
        } else {
            CargarProyectoRiteES(cn, origen);
            pas(1);
            CargarProyectoRiteES2(cn, origen);
            pas(1);
            CargarProyectoRiteES3(cn, origen);
            pas(1);
            taules = 3;
        }
        // presente points at the calculation's shared flag, so clearing it through a const element
        // still changes the global.
        const QList<CalculITE> calculs = calculsITE();
        for (const CalculITE& calcul : calculs)
            *calcul.presente = 0;
        for (const CalculITE& calcul : calculs) {
            calcul.carregar(cn, origen, tipus);
            // Progress moves on for absent calculations too, while only those whose loader set the
            // flag to -1 add to taules.
            pas(passosCalcul(calcul));
            if (*calcul.presente == -1)
                taules += passosCalcul(calcul);
        }
        return taules;
    };
    // Uses the same kind as the load, so the copy's calculations are stored under the kind they
    // were read from.
    c.grabar = [tipus](db::Connection& cn, qint16 numero) {
        return GrabarProyectoITE(cn, numero, tipus, calculsITE());
    };
    // Only the main table of the format is carried here, unlike maintenance, which carries all
    // three of its tables.
    c.portar = [antic](db::Connection& cn, qint16 origen, qint16 numero) {
        const IteTable& principal = antic ? tablaRite() : tablaRiteES();
        return principal.carrySaveOnly(cn, {origen}, {numero});
    };
    return c;
}

CopiaCertificat copiaMante()
{
    CopiaCertificat c;
    c.taula = QStringLiteral("Mante");
    c.titol = kTitolCopia;
    c.maximCarrega = 6;
    c.carregar = [](db::Connection& cn, qint16 origen, const std::function<void(int)>& pas) {
        CargarProyectoMante(cn, origen);
        pas(1);
        CargarProyectoMante2(cn, origen);
        pas(1);
        CargarProyectoMante3(cn, origen);
        pas(1);
        return 3;
    };
    c.grabar = &GrabarCertificadoMante;
    c.portar = [](db::Connection& cn, qint16 origen, qint16 numero) {
        // Stops at the first table that fails; the later ones are then not tried.
        for (const ManteTable* t : {&tablaMante(), &tablaMante2(), &tablaMante3()})
            if (!t->carrySaveOnly(cn, {origen}, {numero}))
                return false;
        return true;
    };
    return c;
}

CopiaCertificat copiaPetro()
{
    CopiaCertificat c;
    c.taula = QStringLiteral("Petroleos");
    c.wording = Wording::Spanish;
    c.titol = kTitolCopia;
    // A single loader, so there are no intermediate steps to report and pas is left unnamed.
    c.carregar = [](db::Connection& cn, qint16 origen, const std::function<void(int)>&) {
        CargarProyectoPetroleos(cn, origen);
        return 1;
    };
    c.grabar = &GrabarProyectoPetroleos;
    c.portar = [](db::Connection& cn, qint16 origen, qint16 numero) {
        return tablaPetroleos().carrySaveOnly(cn, {origen}, {numero});
    };
    return c;
}

CopiaCertificat copiaSiete()
{
    CopiaCertificat c;
    c.taula = QStringLiteral("Siete");
    c.wording = Wording::Spanish;
    c.titol = kTitolCopia;
    c.carregar = [](db::Connection& cn, qint16 origen, const std::function<void(int)>&) {
        CargarProyectoSiete(cn, origen);
        return 1;
    };
    c.grabar = &GrabarProyectoSiete;
    c.portar = [](db::Connection& cn, qint16 origen, qint16 numero) {
        return tablaSiete().carrySaveOnly(cn, {origen}, {numero});
    };
    return c;
}

// A refrigeration copy: copy k's systems take the ids first + 3(k - 1) + 0, 1
// and 2 after the largest stored one, never the source's, and are named by the
// copy; a system without data gets no row. A source whose system rows could not
// be read is not copied.
CopiaCertificat copiaFrigo()
{
    // Shared by comprovar, which sets the first id, and preparar, which may move it. Captured by
    // value, a plain number would give each callback its own copy.
    auto primer = std::make_shared<qint32>(0);
    CopiaCertificat c;
    c.taula = QStringLiteral("Frigo");
    c.wording = Wording::Spanish;
    c.titol = QStringLiteral("Funciones - CrearCopiasFrigo");
    // Refuses the whole run before it starts if the last id would not fit. The first id is itself
    // used, hence the - 1: from 10, two copies of three systems take 10 to 15. The sum is done in
    // 64 bits so that it cannot wrap before the comparison.
    c.comprovar = [primer](db::Connection& cn, qint16 copias) {
        *primer = ObtenerNumProyectoLargo(cn, QStringLiteral("SELECT MAX(Id) as m FROM FrigoProves"));
        // Without a number ObtenerNumProyectoLargo has shown why.
        if (*primer == kSinNumProyecto)
            return false;
        if (qint64(*primer) + qint64(kSistemesFrigo) * copias - 1 > std::numeric_limits<qint32>::max()) {
            raiseRuntimeError(err::Overflow);
            return false;
        }
        return true;
    };
    c.carregar = [](db::Connection& cn, qint16 origen, const std::function<void(int)>&) {
        IniciarProyectoFrigo(cn);
        // The data flags are cleared before the load, so that one left by an earlier project does
        // not pass for the source's.
        for (int k = 0; k < kSistemesFrigo; ++k)
            ambDadesSistemaFrigo(gFrigo, k) = 0;
        CargarProyectoFrigo(cn, origen);
        // Must follow the load, which could otherwise put the source's names back.
        for (int k = 0; k < kSistemesFrigo; ++k)
            nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        return 1;
    };
    // Sets the ids for copy k, counted from 1, before it is saved.
    c.preparar = [primer](db::Connection& cn, int k) {
        // Ids another program stored since the run began move this copy's on.
        const qint32 lliure = ObtenerNumProyectoLargo(cn, QStringLiteral("SELECT MAX(Id) as m FROM FrigoProves"));
        if (lliure == kSinNumProyecto)
            return false;
        const qint64 abans = qint64(kSistemesFrigo) * (k - 1);
        // With the first id at 10, copy 2 expects 13. If the next free id is 15, the base becomes
        // 15 - 3 = 12 and the copy takes 15 to 17. A lower free id, as when an earlier copy had
        // systems without rows, changes nothing.
        if (lliure > *primer + abans)
            *primer = qint32(lliure - abans);
        // Checked again because the base may have moved since comprovar; this covers the current
        // copy only.
        if (qint64(*primer) + abans + kSistemesFrigo - 1 > std::numeric_limits<qint32>::max()) {
            raiseRuntimeError(err::Overflow);
            return false;
        }
        for (int i = 0; i < kSistemesFrigo; ++i)
            idSistemaFrigo(gFrigo, i) = qint32(*primer + abans + i);
        return true;
    };
    // Refuses the save when the load did not mark the systems as read, so no certificate is stored
    // without them.
    c.grabar = [](db::Connection& cn, qint16 numero) {
        if (!gFrigo.SistemesLlegits) {
            raiseError(err::InvalidCall, QStringLiteral("No se han podido leer los sistemas del certificado."));
            return false;
        }
        return GrabarProyectoFrigo(cn, numero);
    };
    c.portar = [](db::Connection& cn, qint16 origen, qint16 numero) {
        return tablaFrigo().carrySaveOnly(cn, {origen}, {numero});
    };
    return c;
}

} // namespace

bool CrearCopiasRite(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaITE(tipus::ITEAntic), origen, copias, progres);
}

// copiaITE picks the tables from `tipus`, so passing ITEAntic here would copy from the earlier
// format's tables.
bool CrearCopiasRiteES(db::Connection& cn, qint16 tipus, qint16 origen, qint16 copias,
                       const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaITE(tipus), origen, copias, progres);
}

bool CrearCopiasMante(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaMante(), origen, copias, progres);
}

bool CrearCopiasPetro(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaPetro(), origen, copias, progres);
}

bool CrearCopiasSiete(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaSiete(), origen, copias, progres);
}

bool CrearCopiasFrigo(db::Connection& cn, qint16 origen, qint16 copias, const ProgresoCopia& progres)
{
    return CopiarProyecto(cn, copiaFrigo(), origen, copias, progres);
}

bool CrearCopias(qint16 tipo, qint16 numero, qint16 copias, const ProgresoCopia& progres)
{
    switch (tipo) {
    case tipus::ITEAntic:
        return CrearCopiasRite(gConexion, numero, copias, progres);
    case tipus::ITE:
    // Both kinds share the same tables; tipo is passed on because the calculations are stored
    // under it.
    case tipus::ITESenseSolar:
        return CrearCopiasRiteES(gConexion, tipo, numero, copias, progres);
    case tipus::Manteniment:
        return CrearCopiasMante(gConexion, numero, copias, progres);
    case tipus::Petrolis:
        return CrearCopiasPetro(gConexion, numero, copias, progres);
    case tipus::Siete:
        return CrearCopiasSiete(gConexion, numero, copias, progres);
    case tipus::Frigo:
        return CrearCopiasFrigo(gConexion, numero, copias, progres);
    // An unknown kind copies nothing and raises no error here; the caller sees only false.
    default:
        return false;
    }
}

} // namespace vorlu
