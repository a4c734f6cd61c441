// Writes the six maintenance documents of a fully filled certificate as PDF, to
// look at them; the contract of a titular with no client linked too.
// Usage: informes_mante_pdf <output folder>

#include "core/mVariables.h"
#include "reports/Informe.h"
#include "tests/reports/ProyectoMante.h"
#include "tests/reports/tools/EinaInformes.h"

using namespace vorlu;

int main(int argc, char** argv)
{
    // The body first writes the rows through gConexion and only then loads documents, which are
    // found again by their certificate number.
    return test::ejecutarHerramienta(argc, argv, [](const QString& out, const EntornoInforme& entorno) {
        gConexion.execute(QStringLiteral("INSERT INTO Vias (Id, Nombre) VALUES ('RBLA', 'Rambla')"));
        gConexion.execute(
            QStringLiteral("INSERT INTO Clientes (IdCliente, titular, dni, movil) VALUES (7, "
                           "'Comunitat de Propietaris Rambla Nova 40', 'H43123456', '699112233')"));
        // The fill and the save work in pairs: each save follows its own fill, so 21 is stored
        // with client 7, inserted above, and 22 with client 0, the case with no client linked.
        test::omplirProyectoMante(7);
        test::guardarMante(gConexion, 21);
        test::omplirProyectoMante(0);
        test::guardarMante(gConexion, 22);

        struct Caso
        {
            const char* ventana;
            qint16 numero;
            const char* archivo;
        };
        // The last row reuses the window of Manteniment1 with number 22, so it needs a file name
        // of its own to keep both PDFs.
        const Caso casos[] = {
            {"frmRptMante", 21, "Mante1"},
            {"frmRptMante2", 21, "Mante2"},
            {"frmRptMante3", 21, "Mante3"},
            {"frmRptMante4", 21, "Mante4"},
            {"frmRptManteniment", 21, "Manteniment1"},
            {"frmRptManteniment2", 21, "Manteniment2"},
            {"frmRptManteniment", 22, "Manteniment1-senseclient"},
        };
        // A failed document is counted and the loop goes on, so one run reports every failure; the
        // exit code is 1 whether one failed or several.
        int fallos = 0;
        for (const Caso& c : casos) {
            const QString ruta =
                out + QLatin1Char('/') + QString::fromLatin1(c.archivo) + QStringLiteral(".pdf");
            // The looked-up window is dereferenced at once, so each name in the table must be one
            // that ventanaInforme finds.
            if (!test::escribirDocumento(*ventanaInforme(QString::fromLatin1(c.ventana)), c.numero, 0,
                                         entorno, ruta))
                ++fallos;
        }
        return fallos ? 1 : 0;
    });
}
