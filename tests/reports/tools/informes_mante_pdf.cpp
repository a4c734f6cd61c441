// Writes the six maintenance documents of a fully filled certificate as PDF, to
// look at them; the contract of a titular with no client linked too.
// Usage: informes_mante_pdf <output folder>

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "reports/Informe.h"
#include "shell/mVariables.h"
#include "tests/reports/ProyectoMante.h"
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
    gConexion.execute(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('RBLA', 'Rambla')"));
    gConexion.execute(QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (7, "
                                     "'Comunitat de Propietaris Rambla Nova 40', 'H43123456', '699112233')"));
    test::omplirProyectoMante(7);
    test::guardarMante(gConexion, 21);
    test::omplirProyectoMante(0);
    test::guardarMante(gConexion, 22);

    EntornoInforme entorno;
    entorno.cadenaConexion = base;
    entorno.carpetaPlantillas = QStringLiteral(VORLU_RPT_SOURCE);
    struct Caso
    {
        const char* ventana;
        qint16 numero;
        const char* archivo;
    };
    const Caso casos[] = {
        {"frmRptMante", 21, "Mante1"},
        {"frmRptMante2", 21, "Mante2"},
        {"frmRptMante3", 21, "Mante3"},
        {"frmRptMante4", 21, "Mante4"},
        {"frmRptManteniment", 21, "Manteniment1"},
        {"frmRptManteniment2", 21, "Manteniment2"},
        {"frmRptManteniment", 22, "Manteniment1-senseclient"},
    };
    int fallos = 0;
    for (const Caso& c : casos) {
        ErrorScope scope;
        const VentanaInforme* v = ventanaInforme(QString::fromLatin1(c.ventana));
        auto doc = CargarDocumento(*v, c.numero, 0, entorno);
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
