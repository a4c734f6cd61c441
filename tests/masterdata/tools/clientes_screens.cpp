// Writes pictures of the client register over the main window, for looking at
// them: browse mode with a client chosen, edit mode modifying it, and adding. The register holds a few hundred made-up clients.
// Usage: clientes_screens <output folder> [clients]

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/support/Screens.h"
#include "widgets/Windows.h"

namespace {

// The rows depend on i alone, through remainders and fixed steps, so the same n gives the same
// register on every run. An n of zero or less inserts nothing.
void addClients(int n)
{
    // The lengths of this table and the ones below are repeated as literal moduli in the loop, so
    // shortening one without changing its modulus would read past its end.
    const char* const noms[] = {"Anna", "Jordi", "Montserrat", "Joan",   "Núria", "Pere",  "Mercè", "Xavier",
                                "Laia", "Àlex",  "Marta",      "Ferran", "Roser", "Oriol", "Gemma", "Iñaki"};
    const char* const cognoms[] = {"Puig", "Vidal", "Ferrer", "Soler", "Roca",  "Serra", "Casas",  "Martí",
                                   "Font", "Pujol", "Vilà",   "Bosch", "Riera", "Comas", "Cortès", "Sala"};
    const char* const empreses[] = {"Calefaccions del Vallès SL", "Comunitat de Propietaris Gran Via 5",
                                    "Escola Bressol l'Esquirol", "Hotel Mirador de l'Estany SA"};
    const char* const carrers[] = {"Major", "de la Riera", "Sant Antoni", "Diagonal", "del Mar", "de Gràcia"};
    const char* const pobles[][2] = {{"BARCELONA", "08001"}, {"GIRONA", "17001"}, {"SALT", "17190"},
                                     {"LLEIDA", "25001"},    {"REUS", "43201"},   {"SABADELL", "08201"}};
    const char* const vies[] = {"Carrer", "Avinguda", "Passeig", "Plaça", "Ronda"};
    const char letters[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 1; i <= n; ++i) {
        const int dniNumber = 10000000 + i * 7919;
        // The letter is picked by the number's remainder by 23: for i = 1, 10007919 leaves 21,
        // which gives 10007919K.
        const QString dni = QString::number(dniNumber) + QLatin1Char(letters[dniNumber % 23]);
        // Each ninth client is a company, the rest are people: i = 9 takes empreses[1], i = 1
        // becomes JORDI MARTÍ SOLER. Decoding from UTF-8 comes before toUpper so that accented
        // letters are raised too.
        const QString titular = i % 9 == 0 ? QString::fromUtf8(empreses[i / 9 % 4]).toUpper()
                                           : (QString::fromUtf8(noms[i % 16]) + QLatin1Char(' ') +
                                              QString::fromUtf8(cognoms[i * 7 % 16]) + QLatin1Char(' ') +
                                              QString::fromUtf8(cognoms[i * 3 % 16]))
                                                 .toUpper();
        const auto& poble = pobles[i % 6];
        // Floor is a null QString at multiples of 4 and door at multiples of 3, so client 12 has
        // neither.
        vorlu::gConexion.execute(
            QStringLiteral(
                "INSERT INTO Clientes (IdCliente, titular, dni, tipusvia, direccion, numero, piso, "
                "puerta, poblacion, codigopostal, provincia, telefono, fax, movil) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {i, titular, dni, QString::fromUtf8(vies[i % 5]), QString::fromUtf8(carrers[i % 6]),
             QString::number(i % 120 + 1), i % 4 ? QString::number(i % 6) : QString(),
             i % 3 ? QStringLiteral("%1a").arg(i % 4 + 1) : QString(), QString::fromUtf8(poble[0]),
             QString::fromUtf8(poble[1]),
             i % 6 == 1 || i % 6 == 2 ? QStringLiteral("GIRONA") : QStringLiteral("BARCELONA"),
             QStringLiteral("93%1").arg(1000000 + i * 37), QString(),
             QStringLiteral("6%1").arg(10000000 + i * 53)});
    }
}

} // namespace

int main(int argc, char** argv)
{
    using vorlu::test::saveWindow;
    QApplication app(argc, argv);
    const QString out = vorlu::test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    // Text that is not a number turns into 0, which leaves the register empty.
    const int n = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    vorlu::test::LocalProgram program;
    vorlu::registrarFrmClientes();
    if (!program.start(QSize(1280, 900)))
        return 1;
    MDIfrmMain* main = program.main();
    // The clients go in before the register is opened, so that it finds them when it loads.
    addClients(n);

    main->Clientes_Click();
    auto* w = dynamic_cast<vorlu::frmClientes*>(vorlu::findOpenWindow(QStringLiteral("frmClientes")));
    if (!w)
        return 1;
    saveWindow(w, out, QStringLiteral("clientes_load"));
    w->MSHFlexGrid1->setCurrentCell(4, 0);
    // Moving the current cell is not a mouse click, so the click handler is called directly.
    w->MSHFlexGrid1_Click();
    saveWindow(w, out, QStringLiteral("clientes_browse"));
    // Puig comes into a titular only when i is a multiple of 16 but not of 9, so fewer than 16
    // clients leave no such name to find.
    w->txtBusqueda->setText(QStringLiteral("puig"));
    saveWindow(w, out, QStringLiteral("clientes_search"));
    // Searching drops the earlier choice and disables Modificar, whose click() would then do
    // nothing; a client is chosen again first. Row 1 is the first match.
    w->MSHFlexGrid1->setCurrentCell(1, 0);
    w->MSHFlexGrid1_Click();
    w->cmdModificar->click();
    saveWindow(w, out, QStringLiteral("clientes_edit"));
    vorlu::test::saveScreen(main, out, QStringLiteral("screen_with_clientes"));
    // Edit mode is left only after both pictures of it are taken, and before adding starts.
    w->cmdDescartar->click();
    w->cmdAñadir->click();
    saveWindow(w, out, QStringLiteral("clientes_add"));
    w->cmdDescartar->click();
    w->cmdCancelar->click();
    return 0;
}
