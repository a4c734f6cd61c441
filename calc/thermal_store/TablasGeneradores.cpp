#include "calc/thermal_store/TablasGeneradores.h"

namespace vorlu {

namespace {

using db::records::Use;
using C = db::records::Column<CalculoGeneradores>;
using G = CalculoGeneradores;

const QStringList kClau = {QStringLiteral("IdProyecto"), QStringLiteral("TipoP")};

// Column stem + (i + 1) bound to element i.
template <class A> C fila(const char* stem, A G::*array, int i, Use use = Use::Always)
{
    return C{QString::fromUtf8(stem) + QString::number(i + 1), array, i, use};
}

std::vector<C> columnesGeneradores()
{
    std::vector<C> c = {
        VORLU_COLUMN(G, CargaEfecTotal), VORLU_COLUMN(G, Ubicacion),    VORLU_COLUMN(G, Mes),
        VORLU_COLUMN(G, CalAire),        VORLU_COLUMN(G, HoraSolar),    VORLU_COLUMN(G, Superficie),
        VORLU_COLUMN(G, Volumen),        VORLU_COLUMN(G, Personas),     VORLU_COLUMN(G, Caudal),
        VORLU_COLUMN(G, Verano, Use::Flag), VORLU_COLUMN(G, TempExterior), VORLU_COLUMN(G, TempInterior),
        VORLU_COLUMN(G, HRExterior),     VORLU_COLUMN(G, HRInterior),   VORLU_COLUMN(G, HAExterior),
        VORLU_COLUMN(G, HAInterior),
    };
    for (int i = 0; i < 7; ++i) {
        c.push_back(fila("RSTVidrio", &G::RSTVidrio, i));
        c.push_back(fila("RSMetalico", &G::RSMetalico, i, Use::Flag));
        c.push_back(fila("RSSupV", &G::RSSupV, i));
        c.push_back(fila("RSRadV", &G::RSRadV, i));
        c.push_back(fila("RSFactorV", &G::RSFactorV, i));
    }
    c.push_back(VORLU_COLUMN(G, RSSupClara));
    c.push_back(VORLU_COLUMN(G, RSRadClara));
    c.push_back(VORLU_COLUMN(G, RSFactorClara));
    return c;
}

std::vector<C> columnesGeneradores2()
{
    std::vector<C> c;
    for (int i = 0; i < 7; ++i) {
        c.push_back(fila("RTDPared", &G::RTDPared, i));
        c.push_back(fila("RTSupPa", &G::RTSupPa, i));
        c.push_back(fila("RTDTEPa", &G::RTDTEPa, i));
        c.push_back(fila("RTUPa", &G::RTUPa, i));
    }
    for (int i = 0; i < 7; ++i) {
        c.push_back(fila("RTSupPu", &G::RTSupPu, i));
        c.push_back(fila("RTDTEPu", &G::RTDTEPu, i));
        c.push_back(fila("RTUPu", &G::RTUPu, i));
    }
    c.push_back(VORLU_COLUMN(G, RTSolTecho, Use::Flag));
    c.push_back(VORLU_COLUMN(G, RTDTecho));
    c.push_back(VORLU_COLUMN(G, RTSupTecho));
    c.push_back(VORLU_COLUMN(G, RTDTETecho));
    c.push_back(VORLU_COLUMN(G, RTUTecho));
    // The construction elements are named by suffix, not numbered.
    const char* const elements[] = {"Vidrio", "Pared", "Tabique", "Forjado", "Suelo"};
    for (int i = 0; i < 5; ++i) {
        const QString e = QString::fromUtf8(elements[i]);
        c.push_back(C{QStringLiteral("TT") + e, &G::TT, i});
        c.push_back(C{QStringLiteral("TSup") + e, &G::TSup, i});
        c.push_back(C{QStringLiteral("TGana") + e, &G::TGana, i});
        c.push_back(C{QStringLiteral("TU") + e, &G::TU, i});
    }
    return c;
}

std::vector<C> columnesGeneradores3()
{
    std::vector<C> c;
    for (int i = 0; i < 4; ++i) {
        c.push_back(fila("CIActividad", &G::CIActividad, i));
        c.push_back(fila("CICantidad", &G::CICantidad, i));
        c.push_back(fila("CICalor", &G::CICalor, i));
    }
    for (C col : {C VORLU_COLUMN(G, CILucesW), C VORLU_COLUMN(G, CILucesKcal), C VORLU_COLUMN(G, CIFuerzaKw),
                  C VORLU_COLUMN(G, CIFuerzaKcal), C VORLU_COLUMN(G, CIAI), C VORLU_COLUMN(G, CIAV),
                  C VORLU_COLUMN(G, CICalorSensible), C VORLU_COLUMN(G, CIFactSeguridad),
                  C VORLU_COLUMN(G, CICalorSensibleEf)})
        c.push_back(col);
    for (int i = 0; i < 4; ++i) {
        c.push_back(fila("CLActividad", &G::CLActividad, i));
        c.push_back(fila("CLCantidad", &G::CLCantidad, i));
        c.push_back(fila("CLCalor", &G::CLCalor, i));
    }
    for (C col : {C VORLU_COLUMN(G, CLAI), C VORLU_COLUMN(G, CLAV), C VORLU_COLUMN(G, CLCalorLatente),
                  C VORLU_COLUMN(G, CLFactSeguridad), C VORLU_COLUMN(G, CLCalorLatenteEf)})
        c.push_back(col);
    return c;
}

} // namespace

const TaulaGeneradores& tablaGeneradores()
{
    static const TaulaGeneradores t{QStringLiteral("Generadores"), kClau, columnesGeneradores()};
    return t;
}

const TaulaGeneradores& tablaGeneradores2()
{
    static const TaulaGeneradores t{QStringLiteral("Generadores2"), kClau, columnesGeneradores2()};
    return t;
}

const TaulaGeneradores& tablaGeneradores3()
{
    static const TaulaGeneradores t{QStringLiteral("Generadores3"), kClau, columnesGeneradores3()};
    return t;
}

} // namespace vorlu
