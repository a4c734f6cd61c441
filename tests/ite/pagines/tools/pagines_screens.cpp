// Writes pictures of the ITE pages 3 to 6 over the ITE hub, for looking at
// them: page 3 new, filled and with texts typed in its cells, page 4 prefilled for an installer and for a
// titled technician, pages 5 and 6 filled.
// Usage: ite_pagines_screens <output folder>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "widgets/hub/SelectorSubpagines.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Cargar.h"
#include "masterdata/gui/frmTecnicos.h"
#include "masterdata/Registros.h"
#include "tests/support/HubScreens.h"
#include "widgets/Windows.h"

namespace {

// Decodes the statement as UTF-8, so accented text in the rows below, such as Tèrmiques, reaches
// the database as written. It goes through the program's global connection, so main calls it only
// after the program has started.
void run(const char* sql)
{
    vorlu::gConexion.execute(QString::fromUtf8(sql));
}

} // namespace

// The order carries the result: rows first, then the hub, then one picture after another while the
// globals fill up step by step. Each picture shows what had been set by the time its page was
// opened. Exits with 2 without an output folder, 1 when the program does not start and 0 once the
// last picture has been handed over.
int main(int argc, char** argv)
{
    using namespace vorlu;
    using test::saveWindow;
    QApplication app(argc, argv);
    const QString out = test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    test::LocalProgram program;
    registrarFrmTecnicos();
    if (!program.start(QSize(1200, 900)))
        return 1;

    run("INSERT INTO Empresa (IdEmpresa, nombre, Dni, registro, categoria, via, calle, numero, piso, puerta, "
        "codigopostal, poblacion, provincia, Telefono, Email, especialidad) VALUES "
        "(1, 'Instal·lacions Tèrmiques del Gironès SL', 'B17345678', '000004521', 'IMCA', 'AV', "
        "'Avinguda de Jaume I', '125', '2', '1a', '17190', 'Salt', 'Girona', '972 23 45 67', "
        "'info@itgirones.cat', 'Calefacció')");
    // IdTecnico 1 is the number that CargarDatosTecnico(1) asks for below, so the two must change
    // together.
    run("INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria) VALUES "
        "(1, 'Joan', 'Puigdemont Soler', '12345678Z', 'IT-17-5521', 'IMCA')");

    auto* hub = test::openHub<frmRiteES>(accio::Crear, tipus::ITE);
    showOnce(hub);
    // Comes after both inserts, as it looks up the technician by the number given there, and
    // before page 4 is opened for its prefilled picture.
    CargarDatosTecnico(1);

    // Has to stay ahead of the assignments to gITE below: the new page is the one opened before
    // any of them.
    saveWindow(test::openPage<frmRiteESP3>(hub), out, QStringLiteral("p3_new"));
    // Flags are numbers here, with -1 for yes, the same value a true YESNO column holds.
    gITE.SolAcs = gITE.SolCalefaccio = -1;
    gITE.MarcaCaptador = QStringLiteral("Termicol");
    gITE.ModelCaptador = QStringLiteral("T20US");
    gITE.SuperfObertura = QStringLiteral("1,87");
    gITE.PotEquivalent = QStringLiteral("1,31");
    gITE.NumCaptadors = QStringLiteral("4");
    gITE.MarcaCaptador2 = QStringLiteral("Salvador Escoda");
    gITE.ModelCaptador2 = QStringLiteral("ES2V-2.0");
    gITE.SuperfObertura2 = QStringLiteral("0");
    gITE.PotEquivalent2 = QStringLiteral("1,40");
    gITE.NumCaptadors2 = QStringLiteral("2");
    // Set before the page is opened for its filled picture and absent for the new one; Pagina5 and
    // Pagina6 are set in the same way further down.
    gITE.Pagina3 = -1;
    gITE.CirculaForcada = -1;
    // Amounts are text in the local notation, with a point for thousands and a comma for decimals:
    // 4.838,37 is four thousand eight hundred and some.
    gITE.DemandaAnual = QStringLiteral("4.838,37");
    gITE.CoberturaAnual = QStringLiteral("65,50");
    gITE.PotNominal = QStringLiteral("24");
    gITE.CaptaColectiva = -1;
    gITE.GrausDesvia1 = QStringLiteral("-15");
    gITE.GrausInclina1 = QStringLiteral("45");
    gITE.CaptaPlaVidrat = -1;
    gITE.HomoCaptador = QStringLiteral("NPS-8713");
    gITE.GrupsCaptador = QStringLiteral("2");
    gITE.CaptaParalel = -1;
    gITE.Serpenti = -1;
    gITE.SuperfIntercanvi = QStringLiteral("1,2");
    gITE.AcumColectiva = -1;
    gITE.VolumAcumulacio = QStringLiteral("300");
    gITE.UnitsAcumulacio = QStringLiteral("1");
    gITE.LitresAcumulacio = QStringLiteral("40,1");
    gITE.MarcaAcumulacio = QStringLiteral("Lapesa Coral Vitro CV-300-M1");
    gITE.CtrlDiferencial = -1;
    gITE.CtrlComptador = -1;
    gITE.CtrlComptaUnits = QStringLiteral("1");
    gITE.CtrlComptaMarca = QStringLiteral("Kamstrup Multical 403");
    gITE.ProtAnticongelant = -1;
    gITE.GrausProtAnticong = QStringLiteral("-20");
    gITE.Centrals = QStringLiteral("1");
    gITE.MarcaCentrals = QStringLiteral("Vaillant ecoTEC plus");
    gITE.SolCaldera = -1;
    // Opens the page again now that gITE is filled, instead of reusing the one pictured as new,
    // which was opened before these values existed.
    auto* plena = test::openPage<frmRiteESP3>(hub);
    saveWindow(plena, out, QStringLiteral("p3_filled"));
    // Switches the same open page to another subpage, so both filled pictures come from one set of
    // values.
    plena->subpagines->seleccionar(2);
    saveWindow(plena, out, QStringLiteral("p3_filled_sub2"));
    // Texts the cells keep as typed, none marked.
    auto* escrita = test::openPage<frmRiteESP3>(hub);
    // These go straight into the cells instead of through gITE. None is a number with a decimal
    // comma: a lone sign, a decimal point, and two commas in one text.
    escrita->txtNumCaptadors2->setText(QStringLiteral("-"));
    escrita->txtSuperficieObertura3->setText(QStringLiteral("1.5"));
    escrita->txtPotEquivalent3->setText(QStringLiteral("2,5,1"));
    saveWindow(escrita, out, QStringLiteral("p3_typed"));

    // Taken while EsTitulat has not yet been set here; the two lines after it change the
    // technician to a titled one, so this picture cannot move below them.
    saveWindow(test::openPage<frmRiteESP4>(hub), out, QStringLiteral("p4_prefilled"));
    gITE.EsTitulat = -1;
    gITE.ColegiTec = QStringLiteral("COEIC");
    saveWindow(test::openPage<frmRiteESP4>(hub), out, QStringLiteral("p4_titled"));

    // Only some of the tests get a value, so the picture shows filled and unfilled ones together.
    // Proves10 takes words instead of a date.
    gITE.Proves1 = QStringLiteral("12/03/2024");
    gITE.Proves2 = QStringLiteral("12/03/2024");
    gITE.Proves7 = QStringLiteral("15/03/2024");
    gITE.Proves10 = QStringLiteral("no escau");
    gITE.ObservacionsProves = QStringLiteral("Proves fetes amb el titular present");
    gITE.Pagina5 = -1;
    saveWindow(test::openPage<frmRiteESP5>(hub), out, QStringLiteral("p5_filled"));

    // The remarks belong to gProyecto, not gITE. The line break inside the text lets the picture
    // show how the page lays out more than one line.
    gProyecto.ObservacionsRite = QStringLiteral("Instal·lació solar per a ACS amb suport de caldera de "
                                                "condensació.\nEl dipòsit d'acumulació queda a la "
                                                "coberta, protegit de la intempèrie.");
    gITE.Pagina6 = -1;
    // Changed only now, so the earlier pages are pictured under the type the hub was opened with,
    // and page 6 alone under this one.
    gTipoCertificado = tipus::ITESenseSolar;
    saveWindow(test::openPage<frmRiteESP6>(hub), out, QStringLiteral("p6_filled"));
    return 0;
}
