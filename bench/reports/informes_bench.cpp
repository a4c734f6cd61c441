// The certificate documents of 100 filled projects of each kind exported to PDF
// through the report engine, against the same text written with a bare
// QPdfWriter in the same run (bench/reports/InformesBench.h): the three ITE
// certificate sheets, the petroleum-products certificate and the two sheets of
// the refrigeration certificate with three systems. Goal: at most 3 times.
#include "bench/reports/InformesBench.h"
#include "masterdata/Registros.h"
#include "tests/reports/ProyectoCompleto.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    bench::GrupoInformes ite{"ITE certificate",
                             {{"frmRptRiteES", 2}, {"frmRptRiteES2", 2}, {"frmRptRiteES3", 2}},
                             [](db::Connection& cn, int n) {
                                 if (n == 1)
                                     test::omplirProyectoITE();
                                 gTitular.Cliente = QStringLiteral("Comunitat de Propietaris Carrer Major %1").arg(n);
                                 test::guardarRiteES(cn, qint16(n));
                             }};
    bench::GrupoInformes petroleos{"petroleum-products certificate",
                                   {{"frmRptPetrolis"}},
                                   [](db::Connection& cn, int n) {
                                       if (n == 1)
                                           test::omplirProyectoPetroleos();
                                       gTitular.Cliente = QStringLiteral("Mas Can Ribes %1, SCP").arg(n);
                                       test::guardarPetroleos(cn, qint16(n));
                                   }};
    bench::GrupoInformes frigo{"refrigeration certificate",
                               {{"frmRptFrigo1"}, {"frmRptFrigo2"}},
                               [](db::Connection& cn, int n) {
                                   test::omplirProyectoFrigo(cn, 3);
                                   gTitular.Cliente = QStringLiteral("Fruites del Segrià %1, SA").arg(n);
                                   test::guardarFrigo(cn, qint16(n));
                               }};
    return bench::informesBenchMain(argc, argv, {ite, petroleos, frigo});
}
