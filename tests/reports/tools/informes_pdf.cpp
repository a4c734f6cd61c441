// Writes every ITE document of a fully filled project as PDF, to look at them:
// the current format with and without solar collectors, the earlier format, and
// the responsible declaration of both.
// Usage: informes_pdf <output folder>

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "ite/store/Registros.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "shell/mVariables.h"
#include "tests/reports/ProyectoCompleto.h"
#include "tests/support/UpgradedDatabase.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QTemporaryDir home;
    const QString base = home.filePath(QStringLiteral("vorlu.mdb"));
    if (!test::copyUpgradedDatabase(base))
        return 1;
    gConexion.open(base);
    test::omplirProyectoITE();
    test::guardarRiteES(gConexion, 12);
    test::guardarRite(gConexion, 12);
    gITE.GeneradorCaptador = 0;
    gITE.EsTitulat = 0;
    gITE.CliePersonaFisica = true;
    test::guardarRiteES(gConexion, 13);

    EntornoInforme entorno;
    entorno.cadenaConexion = base;
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    struct Caso
    {
        const char* ventana;
        qint16 numero;
        qint16 tipo;
        const char* archivo;
    };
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
    };
    int fallos = 0;
    for (const Caso& c : casos) {
        ErrorScope scope;
        const VentanaInforme* v = ventanaInforme(QString::fromLatin1(c.ventana));
        auto doc = CargarDocumento(*v, c.numero, c.tipo, entorno);
        const QString ruta = out + QLatin1Char('/') + QString::fromLatin1(c.archivo) + QStringLiteral(".pdf");
        if (doc)
            EscribirPDF(*doc, ruta, v->titulo);
        if (scope.pending()) {
            std::fprintf(stderr, "%s: %s\n", c.archivo, qPrintable(scope.failure().description));
            ++fallos;
        } else {
            std::printf("%s: %d sheet(s)\n", qPrintable(ruta), doc->hojas());
        }
    }
    return fallos ? 1 : 0;
}
