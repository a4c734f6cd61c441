// The six maintenance documents (certificate sheets 1 to 4, the contract's
// particular and general conditions) of 100 filled certificates exported to PDF
// through the report engine, against the same text written with a bare
// QPdfWriter in the same run (bench/reports/InformesBench.h). Goal: the six
// documents of a project at most 3 times.
#include "bench/reports/InformesBench.h"
#include "masterdata/Registros.h"
#include "tests/reports/ProyectoMante.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    bench::GrupoInformes mante{"maintenance certificate and contract",
                               {{"frmRptMante"},
                                {"frmRptMante2"},
                                {"frmRptMante3"},
                                {"frmRptMante4"},
                                {"frmRptManteniment"},
                                {"frmRptManteniment2"}},
                               [](db::Connection& cn, int n) {
                                   if (n == 1)
                                       test::omplirProyectoMante(0);
                                   gTitular.Cliente = QStringLiteral("Comunitat de Propietaris Rambla Nova %1").arg(n);
                                   test::guardarMante(cn, qint16(n));
                               }};
    return bench::informesBenchMain(argc, argv, {mante});
}
