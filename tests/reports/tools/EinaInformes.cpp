/*
 * Starts a document tool and writes its documents one at a time. The start-up puts an upgraded
 * copy of the database in a temporary folder, opens it as gConexion and hands the body an
 * environment with the same path, so rows written through the connection and the documents' data
 * share one database. The body then calls the writer once per document, and each call judges its
 * own success.
 */
#include "tests/reports/tools/EinaInformes.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "reports/DocumentoInforme.h"
#include "reports/Informe.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

int ejecutarHerramienta(
    int argc, char** argv,
    const std::function<int(const QString& carpeta, const EntornoInforme& entorno)>& cuerpo)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(carpeta);

    // The folder and the database in it last until this function returns, so the whole body runs
    // inside its lifetime; only the output folder outlives the tool.
    QTemporaryDir home;
    const QString base = home.filePath(QStringLiteral("vorlu.mdb"));
    if (!copyUpgradedDatabase(base))
        return 1;
    gConexion.open(base);

    EntornoInforme entorno;
    entorno.cadenaConexion = base;
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    return cuerpo(carpeta, entorno);
}

bool escribirDocumento(const VentanaInforme& v, qint16 numero, qint16 tipo, const EntornoInforme& entorno,
                       const QString& ruta)
{
    ErrorScope scope;
    auto doc = CargarDocumento(v, numero, tipo, entorno);
    if (doc)
        EscribirPDF(*doc, ruta, v.titulo);
    // Both tests are needed: a failure while writing the PDF comes after loading, when doc is
    // already set, and only the scope can show it.
    if (scope.pending() || !doc) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ruta), qPrintable(scope.failure().description));
        return false;
    }
    std::printf("%s: %d sheet(s), smallest value %.1f pt, smallest text %.1f pt, scale %.3f\n",
                qPrintable(ruta), doc->hojas(), doc->puntosMinimosCampo(), doc->puntosMinimosTexto(),
                doc->escalaMinima());
    return true;
}

} // namespace vorlu::test
