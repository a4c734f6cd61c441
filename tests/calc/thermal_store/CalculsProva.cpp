/*
 * Builds a thermal-load calculation filled with recognisable values and lists, table by table, the
 * columns in which those values should be stored. The store tests save a record from
 * calculDistint() and then use columnesEsperades() to check the content and the order of the
 * columns. The two functions share no state and meet only in the members of CalculoGeneradores. A
 * new member needs a value in the first and a column at its stored position in the second.
 */
#include "tests/calc/thermal_store/CalculsProva.h"

namespace vorlu::test {

// One counter runs through all 166 values, so apart from the flags no two members of a record are
// equal, and a value stored in the wrong column shows. Inserting an assignment shifts the values
// after it, so tests should take them from here and not write them out.
CalculoGeneradores calculDistint(int llavor)
{
    CalculoGeneradores g;
    int k = 0;
    // Seed 3 starts at 3001.125. The fraction is exact in binary, so values can be compared
    // without a tolerance, and k stays below 1000, so seeds don't overlap.
    auto d = [&] { return llavor * 1000 + (++k) + 0.125; };
    auto t = [&] { return QStringLiteral("t%1-%2").arg(llavor).arg(++k); };
    // k ends at 166, under the step of 200, so the whole numbers of two seeds don't meet;
    // HoraSolar, the fifth value, is 605 for seed 3. Seeds up to 163 still fit a qint16.
    auto n = [&] { return qint16(llavor * 200 + (++k)); };
    // Verano is the tenth value: seed 1 makes 11, odd, so -1, and seed 2 makes 12, even, so 0.
    auto f = [&] { return qint16((++k + llavor) % 2 ? -1 : 0); };
    g.CargaEfecTotal = d();
    g.Ubicacion = t();
    g.Mes = t();
    g.CalAire = t();
    g.HoraSolar = n();
    g.Superficie = d();
    g.Volumen = d();
    g.Personas = n();
    g.Caudal = d();
    g.Verano = f();
    g.TempExterior = d();
    g.TempInterior = d();
    g.HRExterior = d();
    g.HRInterior = d();
    g.HAExterior = d();
    g.HAInterior = d();
    for (int i = 0; i < 7; ++i) {
        g.RSTVidrio[i] = t();
        g.RSMetalico[i] = f();
        g.RSSupV[i] = d();
        g.RSRadV[i] = d();
        g.RSFactorV[i] = d();
        g.RTDPared[i] = d();
        g.RTSupPa[i] = d();
        g.RTDTEPa[i] = d();
        g.RTUPa[i] = d();
        g.RTSupPu[i] = d();
        g.RTDTEPu[i] = d();
        g.RTUPu[i] = d();
    }
    g.RSSupClara = d();
    g.RSRadClara = d();
    g.RSFactorClara = d();
    g.RTSolTecho = f();
    g.RTDTecho = d();
    g.RTSupTecho = d();
    g.RTDTETecho = d();
    g.RTUTecho = d();
    for (int i = 0; i < 5; ++i) {
        g.TT[i] = t();
        g.TSup[i] = d();
        g.TGana[i] = d();
        g.TU[i] = d();
    }
    for (int i = 0; i < 4; ++i) {
        g.CIActividad[i] = t();
        g.CICantidad[i] = n();
        g.CICalor[i] = d();
        g.CLActividad[i] = t();
        g.CLCantidad[i] = n();
        g.CLCalor[i] = d();
    }
    // Written through pointers, so the order of this list decides which value each member gets.
    for (double* x : {&g.CILucesW, &g.CILucesKcal, &g.CIFuerzaKw, &g.CIFuerzaKcal, &g.CIAI, &g.CIAV,
                      &g.CICalorSensible, &g.CIFactSeguridad, &g.CICalorSensibleEf, &g.CLAI, &g.CLAV,
                      &g.CLCalorLatente, &g.CLFactSeguridad, &g.CLCalorLatenteEf})
        *x = d();
    return g;
}

// Any taula other than 1 or 2 yields the third table. The order of the add() calls is compared
// with the database schema, so they can't be regrouped.
QList<ColumnaEsperada> columnesEsperades(int taula, const CalculoGeneradores& g)
{
    QList<ColumnaEsperada> c;
    auto add = [&c](const QString& nom, const QVariant& valor) { c.push_back({nom, valor}); };
    // Arrays count from 0 and columns from 1: index 2 of RSTVidrio becomes RSTVidrio3.
    auto num = [](const char* stem, int i) -> QString { return QString::fromUtf8(stem) + QString::number(i + 1); };
    if (taula == 1) {
        add("CargaEfecTotal", g.CargaEfecTotal);
        add("Ubicacion", g.Ubicacion);
        add("Mes", g.Mes);
        add("CalAire", g.CalAire);
        add("HoraSolar", g.HoraSolar);
        add("Superficie", g.Superficie);
        add("Volumen", g.Volumen);
        add("Personas", g.Personas);
        add("Caudal", g.Caudal);
        add("Verano", g.Verano);
        add("TempExterior", g.TempExterior);
        add("TempInterior", g.TempInterior);
        add("HRExterior", g.HRExterior);
        add("HRInterior", g.HRInterior);
        add("HAExterior", g.HAExterior);
        add("HAInterior", g.HAInterior);
        for (int i = 0; i < 7; ++i) {
            add(num("RSTVidrio", i), g.RSTVidrio[i]);
            add(num("RSMetalico", i), g.RSMetalico[i]);
            add(num("RSSupV", i), g.RSSupV[i]);
            add(num("RSRadV", i), g.RSRadV[i]);
            add(num("RSFactorV", i), g.RSFactorV[i]);
        }
        add("RSSupClara", g.RSSupClara);
        add("RSRadClara", g.RSRadClara);
        add("RSFactorClara", g.RSFactorClara);
    } else if (taula == 2) {
        for (int i = 0; i < 7; ++i) {
            add(num("RTDPared", i), g.RTDPared[i]);
            add(num("RTSupPa", i), g.RTSupPa[i]);
            add(num("RTDTEPa", i), g.RTDTEPa[i]);
            add(num("RTUPa", i), g.RTUPa[i]);
        }
        // A loop of its own, because the table holds the four columns of all seven walls before
        // the first of these.
        for (int i = 0; i < 7; ++i) {
            add(num("RTSupPu", i), g.RTSupPu[i]);
            add(num("RTDTEPu", i), g.RTDTEPu[i]);
            add(num("RTUPu", i), g.RTUPu[i]);
        }
        add("RTSolTecho", g.RTSolTecho);
        add("RTDTecho", g.RTDTecho);
        add("RTSupTecho", g.RTSupTecho);
        add("RTDTETecho", g.RTDTETecho);
        add("RTUTecho", g.RTUTecho);
        // These columns end in a name instead of a number, in index order, so TT[3] is stored in
        // TTForjado.
        const char* const sufixos[] = {"Vidrio", "Pared", "Tabique", "Forjado", "Suelo"};
        for (int i = 0; i < 5; ++i) {
            const QString s = QString::fromUtf8(sufixos[i]);
            add("TT" + s, g.TT[i]);
            add("TSup" + s, g.TSup[i]);
            add("TGana" + s, g.TGana[i]);
            add("TU" + s, g.TU[i]);
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            add(num("CIActividad", i), g.CIActividad[i]);
            add(num("CICantidad", i), g.CICantidad[i]);
            add(num("CICalor", i), g.CICalor[i]);
        }
        add("CILucesW", g.CILucesW);
        add("CILucesKcal", g.CILucesKcal);
        add("CIFuerzaKw", g.CIFuerzaKw);
        add("CIFuerzaKcal", g.CIFuerzaKcal);
        add("CIAI", g.CIAI);
        add("CIAV", g.CIAV);
        add("CICalorSensible", g.CICalorSensible);
        add("CIFactSeguridad", g.CIFactSeguridad);
        add("CICalorSensibleEf", g.CICalorSensibleEf);
        for (int i = 0; i < 4; ++i) {
            add(num("CLActividad", i), g.CLActividad[i]);
            add(num("CLCantidad", i), g.CLCantidad[i]);
            add(num("CLCalor", i), g.CLCalor[i]);
        }
        add("CLAI", g.CLAI);
        add("CLAV", g.CLAV);
        add("CLCalorLatente", g.CLCalorLatente);
        add("CLFactSeguridad", g.CLFactSeguridad);
        add("CLCalorLatenteEf", g.CLCalorLatenteEf);
    }
    return c;
}

} // namespace vorlu::test
