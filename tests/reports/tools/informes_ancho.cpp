// Writes all 21 documents of a project whose every column is filled to its
// limit, of one filled to its limit in the widest letters and accented capitals,
// of one of typical values and of an empty one, as PDF, to look at them; prints
// each document's sheets, the smallest sizes its values and its text were drawn
// at and the scale a sheet took.
// Usage: informes_ancho <output folder>
// (PDFs in <folder>/ample, <folder>/majuscules, <folder>/tipic and <folder>/buit)

#include <cstdio>
#include <QDir>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "tests/reports/ProyectoAncho.h"
#include "tests/reports/tools/EinaInformes.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    return test::ejecutarHerramienta(argc, argv, [](const QString& out, const EntornoInforme& entorno) {
        constexpr qint16 kAmple = 40;
        constexpr qint16 kBuit = 41;
        constexpr qint16 kMajuscules = 42;
        constexpr qint16 kTipic = 43;
        {
            ErrorScope scope;
            if (!test::omplirAlAncho(gConexion, kAmple, false) ||
                !test::omplirAlAncho(gConexion, kBuit, true) || !test::omplirMayusculas(gConexion, kMajuscules) ||
                !test::omplirTipico(gConexion, kTipic)) {
                std::fprintf(stderr, "the rows cannot be written: %s\n",
                             qPrintable(scope.failure().description));
                return 1;
            }
        }
        int fallos = 0;
        for (const auto& [numero, carpeta] : {std::pair{kAmple, "ample"}, std::pair{kBuit, "buit"},
                                              std::pair{kMajuscules, "majuscules"}, std::pair{kTipic, "tipic"}}) {
            const QString dir = out + QLatin1Char('/') + QLatin1String(carpeta);
            QDir().mkpath(dir);
            for (const VentanaInforme& v : catalogoInformes()) {
                const qint16 tipo = v.consulta == ConsultaInforme::Rite ? 1 : test::kTipoAncho;
                const QString ruta = dir + QLatin1Char('/') + v.plantilla.chopped(4) + QStringLiteral(".pdf");
                if (!test::escribirDocumento(v, numero, tipo, entorno, ruta))
                    ++fallos;
            }
        }
        return fallos ? 1 : 0;
    });
}
