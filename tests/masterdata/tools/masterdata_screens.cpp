// Writes pictures of the master-data windows, for looking at them: the company
// window empty and filled (first and third technician slot, the selector with
// the focus) and the technician
// chooser over a certificate hub.
// Usage: masterdata_screens <output folder> [balear]

#include <QApplication>
#include <QPushButton>

#include "core/mVariables.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "tests/support/Screens.h"
#include "widgets/Windows.h"

namespace {

void run(const char* sql)
{
    vorlu::gConexion.execute(QString::fromUtf8(sql));
}

} // namespace

int main(int argc, char** argv)
{
    using vorlu::test::saveScreen;
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    vorlu::test::LocalProgram program(argc > 2 && QByteArray(argv[2]) == "balear");
    vorlu::registrarFrmTecnicos();
    vorlu::registrarFrmEmpresa();
    if (!program.start(QSize(1200, 900)))
        return 1;

    QWidget* empresa = vorlu::openWindow(QStringLiteral("frmEmpresa"));
    saveWindow(empresa, out, QStringLiteral("empresa_empty"));
    empresa->close();

    run("INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Fax, movil, inscrita, especialidad, Email) VALUES "
        "(1, 'Instal·lacions Tèrmiques del Gironès SL', 'B17345678', '000004521', 'IMCA', 'AV', "
        "'Avinguda de Jaume I', '125', '2', '1a', '17190', 'Girona', 'Girona', '972234567', '972234568', "
        "'600123456', 'RASIC 17/1234', 'Calefacció', 'info@itgirones.cat')");
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1, "
        "Identificador, "
        "Expedit2) VALUES (1, 'Joan', 'Puigdemont Soler', '12345678Z', 'IT-17-5521', 'ITE', 'Generalitat', "
        "'PE-2231', 'ICAEN')");
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria, Expedit1) VALUES "
        "(3, 'Anna', 'Ferrer i Roca', '87654321X', 'IT-17-6012', 'IMCL', 'Generalitat')");

    empresa = vorlu::openWindow(QStringLiteral("frmEmpresa"));
    saveWindow(empresa, out, QStringLiteral("empresa_filled"));
    saveScreen(empresa, out, QStringLiteral("screen_with_empresa"));
    static_cast<vorlu::frmEmpresa*>(empresa)->cmdTecnico[2]->click();
    saveWindow(empresa, out, QStringLiteral("empresa_filled_tab3"));
    // The technician selector as Tab finds it: one stop, the chosen one.
    static_cast<vorlu::frmEmpresa*>(empresa)->cmdTecnico[2]->setFocus(Qt::TabFocusReason);
    saveWindow(empresa, out, QStringLiteral("empresa_selector_focus"));
    empresa->close();

    // The chooser of a new maintenance certificate.
    vorlu::gTipoCertificado = 3;
    vorlu::gTecnico.NombreCompleto = QStringLiteral("Anna Ferrer i Roca");
    QWidget* chooser = vorlu::openWindow(QStringLiteral("frmTecnicos"));
    saveWindow(chooser, out, QStringLiteral("chooser"));
    saveScreen(chooser, out, QStringLiteral("screen_with_chooser"));
    return 0;
}
