// Writes all 21 documents of a project whose every column is filled to its
// limit, and of an empty one, as PDF, to look at them; prints each document's
// sheets, the smallest size a value was set at and the scale a sheet took.
// Usage: informes_ancho <output folder>   (PDFs in <folder>/ample and <folder>/buit)

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "shell/mVariables.h"
#include "tests/reports/ProyectoAncho.h"
#include "tests/support/UpgradedDatabase.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);

    QTemporaryDir home;
    const QString base = home.filePath(QStringLiteral("vorlu.mdb"));
    if (!test::copyUpgradedDatabase(base))
        return 1;
    gConexion.open(base);
    constexpr qint16 kAmple = 40;
    constexpr qint16 kBuit = 41;
    {
        ErrorScope scope;
        if (!test::omplirAlAncho(gConexion, kAmple, false) || !test::omplirAlAncho(gConexion, kBuit, true)) {
            std::fprintf(stderr, "the rows cannot be written: %s\n", qPrintable(scope.failure().description));
            return 1;
        }
    }

    EntornoInforme entorno;
    entorno.cadenaConexion = base;
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    int fallos = 0;
    for (const auto& [numero, carpeta] : {std::pair{kAmple, "ample"}, std::pair{kBuit, "buit"}}) {
        const QString dir = out + QLatin1Char('/') + QLatin1String(carpeta);
        QDir().mkpath(dir);
        for (const VentanaInforme& v : catalogoInformes()) {
            const qint16 tipo = v.consulta == ConsultaInforme::Rite ? 1 : test::kTipoAncho;
            ErrorScope scope;
            auto doc = CargarDocumento(v, numero, tipo, entorno);
            const QString ruta = dir + QLatin1Char('/') + v.plantilla.chopped(4) + QStringLiteral(".pdf");
            if (doc)
                EscribirPDF(*doc, ruta, v.titulo);
            if (scope.pending() || !doc) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(ruta), qPrintable(scope.failure().description));
                ++fallos;
            } else {
                std::printf("%s: %d sheet(s), smallest value %.1f pt, scale %.3f\n", qPrintable(ruta),
                            doc->hojas(), doc->puntosMinimosCampo(), doc->escalaMinima());
            }
        }
    }
    return fallos ? 1 : 0;
}
