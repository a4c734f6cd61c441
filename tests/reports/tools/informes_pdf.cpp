// Writes every ITE document of a fully filled project as PDF, to look at them:
// the current format with and without solar collectors, the earlier format, the
// responsible declaration of both, the air-conditioning load justification, the
// petroleum-products certificate, the refrigeration certificate with three
// systems and with one, the solar hot-water and heating calculations and the
// installation-changes certificate.
// Usage: informes_pdf <output folder>

#include "calc/solar_heating/CalculoCalefaccion.h"
#include "calc/thermal_store/Generadores.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "reports/Informe.h"
#include "tests/reports/ProyectoCompleto.h"
#include "tests/reports/tools/EinaInformes.h"

using namespace vorlu;

namespace {

// An office of 80 m² in Girona in July, every page filled as the window leaves it.
void omplirCalculGeneradores()
{
    // Fills the shared gGeneradores; nothing is stored until main calls the three
    // GrabarGeneradores functions. The figures are typed in, not calculated, so a change to one
    // input has to be carried by hand to those that depend on it.
    CalculoGeneradores& g = gGeneradores;
    g.Ubicacion = QStringLiteral("Girona");
    g.Mes = QStringLiteral("Juliol");
    g.CalAire = QStringLiteral("IDA 2");
    g.HoraSolar = 15;
    g.Superficie = 80;
    g.Volumen = 216;
    g.Personas = 8;
    g.Caudal = 45;
    g.Verano = -1;
    g.TempExterior = 31;
    g.TempInterior = 24;
    g.HRExterior = 55;
    g.HRInterior = 50;
    g.HAExterior = 15.83;
    g.HAInterior = 9.3;
    // One pass fills the seven rows of windows, walls and partitions. The window columns grow with
    // the row: row 3 gets an area of 1.5 + 0.5 × 3 = 3 and a radiation of 20 + 25 × 3 = 95. Single
    // rows differ on purpose of variety: row 2 alone has the metal flag, row 3 another glass, row
    // 6 a wall density of 0, and row 1 the only partition.
    for (size_t i = 0; i < 7; ++i) {
        g.RSTVidrio[i] = i == 3 ? QStringLiteral("Vidre absorbent 56-70%") : QStringLiteral("Vidre doble ordinari");
        g.RSMetalico[i] = i == 2 ? -1 : 0;
        g.RSSupV[i] = 1.5 + 0.5 * double(i);
        g.RSRadV[i] = 20 + 25 * double(i);
        g.RSFactorV[i] = 0.9;
        g.RTDPared[i] = i == 6 ? 0 : 300;
        g.RTSupPa[i] = 12 + double(i);
        g.RTDTEPa[i] = 8.5;
        g.RTUPa[i] = 1.5;
        g.RTSupPu[i] = i == 1 ? 4 : 0;
        g.RTDTEPu[i] = i == 1 ? 10 : 0;
        g.RTUPu[i] = i == 1 ? 2 : 0;
    }
    g.RSSupClara = 1.5;
    g.RSRadClara = 463;
    g.RSFactorClara = 1;
    g.RTSolTecho = -1;
    g.RTDTecho = 200;
    g.RTSupTecho = 80;
    g.RTDTETecho = 12.4;
    g.RTUTecho = 0.45;
    // The five descriptions go by position with the areas, gains and coefficients below: the
    // third, a partition, has area 18, gain 4 and coefficient 1.6.
    g.TT = {QStringLiteral("Vidres dobles (sombra) amb càmara d'aire"),
            QStringLiteral("Paret de mamposteria e=0,30 interior"),
            QStringLiteral("Tabic divisori armat,doble espessor,cares de fusta i espai aire"),
            QStringLiteral("Sostre de llosa amb contrapis, rajoles i celobert suspès aïllat 25mm"),
            QStringLiteral("Terra o sostre a local no acondicionat amb celobert suspès")};
    g.TSup = {6, 24, 18, 80, 80};
    g.TGana = {7, 4, 4, 3, 3};
    g.TU = {2.9, 1.2, 1.6, 0.9, 0.8};
    // Two of the four activity rows are used and the others stay empty with zeros. Their
    // quantities, 6 and 2, add up to the 8 people set above, and the latent rows copy the same
    // activities and quantities.
    g.CIActividad = {QStringLiteral("Oficinista amb activitat moderada"), QStringLiteral("Persona de peu"),
                     QString(), QString()};
    g.CICantidad = {6, 2, 0, 0};
    g.CICalor = {54, 58, 0, 0};
    g.CLActividad = g.CIActividad;
    g.CLCantidad = g.CICantidad;
    g.CLCalor = {59, 70, 0, 0};
    // The two units of each load agree: 1200 W × 0.86 = 1032 kcal/h, and 2.5 kW × 860 = 2150
    // kcal/h.
    g.CILucesW = 1200;
    g.CILucesKcal = 1032;
    g.CIFuerzaKw = 2.5;
    g.CIFuerzaKcal = 2150;
    // The air figures equal the 8 people times the flow of 45 set above, 360.
    g.CIAI = 360;
    g.CIAV = 360;
    // The totals are consistent with each other. The safety amount is 4 % of the sensible heat,
    // 9876.54 × 0.04 = 395.06, and their sum is 10271.60; the latent side gives 2876.5 + 115.06 =
    // 2991.56. The two sums make the 13263.16 of the total.
    g.CICalorSensible = 9876.54;
    g.CIFactSeguridad = 395.06;
    g.CICalorSensibleEf = 10271.6;
    g.CLAI = 360;
    g.CLAV = 360;
    g.CLCalorLatente = 2876.5;
    g.CLFactSeguridad = 115.06;
    g.CLCalorLatenteEf = 2991.56;
    g.CargaEfecTotal = 13263.16;
}

// Solar hot water for 24 dwellings in Girona: 28 litres a person, 62 % solar.
void guardarACSSolar(qint16 numero, qint16 tipo)
{
    // The row goes straight into the table, with results typed in beside the inputs. They agree
    // where they depend on each other: 15.2 × 31 days = 471.2 of monthly radiation, and a demand
    // of 2150.6 × 0.62 = 1333.4 of production. Only the project number and type vary, so the
    // document must be loaded with the same pair.
    gConexion.execute(
        QStringLiteral("INSERT INTO ACSSolar (IdProyecto, TipoP, Ubicacion, Mes, Orientacion, Inclinacion, Marca, "
                       "Modelo, Radiacion, RadiacionMensual, Ganancia, Unidades, Consumo, Temperatura, Captadores, "
                       "Superficie, Eficiencia, TAmbiente, VolumAcum, Demanda, EAbsorbida, EPerdida, D1, D2, K1, K2, "
                       "Fraccion, Produccion) VALUES (%1, %2, 'Girona', 'Anual', 0, 45, 'Termicol', 'T25PS', 15.2, "
                       "471.2, 0.78, 24, 28, 60, 6, 12.5, 0.94, 14.5, 800, 2150.6, 3021.4, 8921.2, 1.405, 4.148, "
                       "1.05, 1.12, 0.62, 1333.4)")
            .arg(numero)
            .arg(tipo));
}

// Heating of a dwelling of zone 3: four rooms.
void guardarCalefaccio(qint16 numero, qint16 tipo)
{
    // The values travel through the shared gCalefaccion, since GrabarCalefaccion receives only the
    // connection, the key and a flag; they must all be set before that call.
    CalculoCalefaccion& c = gCalefaccion;
    c.Zona = 3;
    c.Tipo = QStringLiteral("B1");
    c.Aislamiento = -1;
    const char* const sales[] = {"Menjador", "Dormitori principal", "Dormitori", "Cuina"};
    const qint16 tipus[] = {1, 2, 2, 4};
    const double superficies[] = {24.5, 14.2, 9.8, 8.6};
    // The three arrays are read in parallel, so a new room needs an entry in each and a higher
    // limit here. Power is a tenth of the area: the 24.5 m² dining room gets 2.45.
    for (size_t i = 0; i < 4; ++i) {
        c.Descrip[i] = QString::fromUtf8(sales[i]);
        c.TipoN[i] = tipus[i];
        c.Superf[i] = superficies[i];
        c.PotenciaN[i] = 0.1 * superficies[i];
    }
    // Set directly, not added up from the room powers above.
    c.Potencia = 4944;
    GrabarCalefaccion(gConexion, numero, tipo, false);
}

} // namespace

int main(int argc, char** argv)
{
    return test::ejecutarHerramienta(argc, argv, [](const QString& out, const EntornoInforme& entorno) {
        // The order of the steps below matters: the fills leave their data in shared state and
        // each save takes what is there at that moment. Both formats of project 12 are therefore
        // saved from the first fill before anything is changed.
        test::omplirProyectoITE();
        test::guardarRiteES(gConexion, 12);
        test::guardarRite(gConexion, 12);
        // Turns the filled project into the variant without solar collectors, saved as 13. These
        // assignments must stay after the saves of 12, or they would change its documents too.
        gITE.GeneradorCaptador = 0;
        gITE.EsTitulat = 0;
        gITE.CliePersonaFisica = true;
        test::guardarRiteES(gConexion, 13);
        // The fill has to come before the three saves, which take no calculation argument. All
        // three use the key 12, 2, the one the Generadors case loads.
        omplirCalculGeneradores();
        GrabarGeneradores(gConexion, 12, 2);
        GrabarGeneradores2(gConexion, 12, 2);
        GrabarGeneradores3(gConexion, 12, 2);
        gConexion.execute(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('AV', 'Avinguda')"));
        test::omplirProyectoPetroleos();
        test::guardarPetroleos(gConexion, 12);
        // Each refrigeration fill is saved before the next one: 31 holds three systems and 33
        // holds one.
        test::omplirProyectoFrigo(gConexion, 3);
        test::guardarFrigo(gConexion, 31);
        test::omplirProyectoFrigo(gConexion, 1);
        test::guardarFrigo(gConexion, 33);
        guardarACSSolar(12, 2);
        guardarCalefaccio(12, 2);
        gConexion.execute(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('7', 'Passeig')"));
        test::guardarSiete(gConexion, 12);

        struct Caso
        {
            const char* ventana;
            qint16 numero;
            qint16 tipo;
            // File name without folder or extension. It must be unique in the table, because
            // several cases share a window and a repeated name would overwrite an earlier PDF.
            const char* archivo;
        };
        // Number and type together pick the stored data, and must match a save above. For example,
        // frmRptRiteES with 12, 2 gives RiteES1.pdf, while the same window with 13, -2 gives
        // RiteES1-nosolar.pdf.
        const Caso casos[] = {
            {"frmRptRiteES", 12, 2, "RiteES1"},
            {"frmRptRiteES2", 12, 2, "RiteES2"},
            {"frmRptRiteES3", 12, 2, "RiteES3"},
            {"frmRptRiteES", 13, -2, "RiteES1-nosolar"},
            {"frmRptRiteES2", 13, -2, "RiteES2-nosolar"},
            {"frmRptRiteES3", 13, -2, "RiteES3-nosolar"},
            {"frmRptRite", 12, 1, "Rite1"},
            {"frmRptRite2", 12, 1, "Rite2"},
            {"frmRptRite3", 12, 1, "Rite3"},
            {"frmRptResponsable", 12, 2, "Responsable1"},
            {"frmRptResponsable2", 12, 2, "Responsable2"},
            {"frmRptResponsable", 12, 1, "Responsable1-antic"},
            {"frmRptResponsable2", 12, 1, "Responsable2-antic"},
            {"frmRptGeneradors", 12, 2, "Generadors"},
            {"frmRptPetrolis", 12, 0, "Petro"},
            {"frmRptFrigo1", 31, 0, "Frigo1"},
            {"frmRptFrigo2", 31, 0, "Frigo2"},
            {"frmRptFrigo1", 33, 0, "Frigo1-unsistema"},
            {"frmRptACSSolar", 12, 2, "ACSSolar"},
            {"frmRptCalefaccio", 12, 2, "Calefaccio"},
            {"frmRptSiete", 12, 0, "Siete"},
        };
        // Failures are only counted, so the remaining documents are still written and the exit
        // code tells whether any failed.
        int fallos = 0;
        for (const Caso& c : casos) {
            const QString ruta =
                out + QLatin1Char('/') + QString::fromLatin1(c.archivo) + QStringLiteral(".pdf");
            // The result of ventanaInforme is dereferenced unchecked, so a misspelt window name in
            // the table would crash the tool instead of counting as a failure.
            if (!test::escribirDocumento(*ventanaInforme(QString::fromLatin1(c.ventana)), c.numero, c.tipo,
                                         entorno, ruta))
                ++fallos;
        }
        return fallos ? 1 : 0;
    });
}
