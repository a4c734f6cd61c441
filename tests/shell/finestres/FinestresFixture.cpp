/*
 * Opens the program's windows by name for the tests, each together with the windows it is opened
 * from. A table maps a name to a closure that builds that chain when called, so nothing exists
 * until a test asks for it. The closures work through globals: the open connection, and the action
 * and certificate type the hubs start from. SetUp must therefore have opened the database and
 * registered the master data windows before a lookup is run, and TearDown undoes this in reverse.
 */
#include "tests/shell/finestres/FinestresFixture.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/frmMmax.h"
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "database/BaseDatabase.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "tests/support/TancarFinestres.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/Windows.h"

namespace vorlu::test {

namespace {

// Both globals are set before the hub is constructed and loaded, so whatever it reads from them
// describes a new certificate of this type.
template <class Hub> Hub* hubNou(qint16 tipus)
{
    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus;
    auto* hub = new Hub;
    hub->Form_Load();
    showOnce(hub);
    return hub;
}

// Returns a closure that makes a fresh hub on each call. The page is constructed on a reference to
// that hub, so the hub has to exist first. The type is captured by value because the closure
// outlives this call.
template <class Pagina, class Hub> ObrirFinestra pagina(qint16 tipus)
{
    return [tipus] {
        Hub* hub = hubNou<Hub>(tipus);
        auto* page = new Pagina(*hub);
        page->Form_Load();
        page->show();
        return static_cast<QWidget*>(page);
    };
}

// The calculation menu over ITE page 2, as page 2's "Càlcul" opens it.
frmCalcul* menuCalcul()
{
    // The closure is made and run at once; the downcast holds because it returns the very page
    // type named in its template arguments.
    auto* page = static_cast<frmRiteESP2*>(pagina<frmRiteESP2, frmRiteES>(tipus::ITE)());
    auto* menu = new frmCalcul(page, *page);
    menu->Form_Load();
    menu->show();
    return menu;
}

// For example, running calcul<frmGeneradors>() shows frmRiteES, frmRiteESP2, frmCalcul and then
// frmGeneradors, and returns only the last.
template <class W> ObrirFinestra calcul()
{
    return [] {
        frmCalcul* menu = menuCalcul();
        auto* w = new W(menu, *menu, gConexion);
        w->Form_Load();
        w->show();
        return static_cast<QWidget*>(w);
    };
}

// The closure keeps the pointer, not a copy of the text, so the name must be a string literal or
// live as long as the table.
ObrirFinestra registrada(const char* nom)
{
    return [nom] {
        QWidget* w = openWindow(QString::fromLatin1(nom));
        showOnce(w);
        return w;
    };
}

const QHash<QString, ObrirFinestra>& finestres()
{
    // Built once, on the first lookup, and shared by the tests that follow; the entries hold no
    // window, so nothing is carried over.
    static const QHash<QString, ObrirFinestra> totes = {
        {QStringLiteral("frmEmpresa"), registrada("frmEmpresa")},
        {QStringLiteral("frmClientes"), registrada("frmClientes")},
        {QStringLiteral("frmTecnicos"),
         [] {
             // The hub is opened for its effect: it leaves the action and certificate type set
             // before the technicians' window opens.
             hubNou<frmPetrolis>(tipus::Petrolis);
             return registrada("frmTecnicos")();
         }},
        {QStringLiteral("frmRiteES"), [] { return static_cast<QWidget*>(hubNou<frmRiteES>(tipus::ITE)); }},
        {QStringLiteral("frmRiteESP1"), pagina<frmRiteESP1, frmRiteES>(tipus::ITE)},
        {QStringLiteral("frmRiteESP2"), pagina<frmRiteESP2, frmRiteES>(tipus::ITE)},
        {QStringLiteral("frmRiteESP4"), pagina<frmRiteESP4, frmRiteES>(tipus::ITE)},
        {QStringLiteral("frmRiteESP5"), pagina<frmRiteESP5, frmRiteES>(tipus::ITE)},
        {QStringLiteral("frmRiteESP6"), pagina<frmRiteESP6, frmRiteES>(tipus::ITE)},
        {QStringLiteral("frmMante1"), pagina<frmMante1, frmManteniment>(tipus::Manteniment)},
        {QStringLiteral("frmMante2"), pagina<frmMante2, frmManteniment>(tipus::Manteniment)},
        {QStringLiteral("frmMante3"), pagina<frmMante3, frmManteniment>(tipus::Manteniment)},
        {QStringLiteral("frmMante4"), pagina<frmMante4, frmManteniment>(tipus::Manteniment)},
        {QStringLiteral("frmPetro1"), pagina<frmPetro1, frmPetrolis>(tipus::Petrolis)},
        {QStringLiteral("frmPetro2"), pagina<frmPetro2, frmPetrolis>(tipus::Petrolis)},
        {QStringLiteral("frmFrigo2"), pagina<frmFrigo2, frmFrigorifica>(tipus::Frigo)},
        {QStringLiteral("frmFrigo3"), pagina<frmFrigo3, frmFrigorifica>(tipus::Frigo)},
        {QStringLiteral("frmGeneradors"), calcul<frmGeneradors>()},
        {QStringLiteral("frmACSSolar"), calcul<frmACSSolar>()},
        {QStringLiteral("frmCalefaccio"), calcul<frmCalefaccio>()},
        {QStringLiteral("frmMmax"),
         [] {
             frmCalcul* menu = menuCalcul();
             // Takes no connection, unlike the windows calcul() builds, hence an entry of its own.
             auto* w = new frmMmax(menu, *menu);
             showOnce(w, menu);
             // The menu's activation, asked for before, comes after the calculator's: asked again.
             QApplication::processEvents();
             w->activateWindow();
             return static_cast<QWidget*>(w);
         }},
    };
    return totes;
}

} // namespace

QWidget* obrirFinestra(const QString& nom)
{
    const auto it = finestres().constFind(nom);
    // A non-fatal check, since ASSERT_NE cannot be used in a function that returns a value; an
    // unknown name then yields null, which callers must test for.
    EXPECT_NE(it, finestres().constEnd()) << nom.toStdString();
    return it == finestres().constEnd() ? nullptr : (*it)();
}

void FinestresTest::SetUp()
{
    InstalarTeclesFinestres();
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    QString error;
    // A failed ASSERT leaves SetUp here; googletest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(createBaseDatabase(path, &error)) << error.toStdString();
    ASSERT_TRUE(gConexion.open(path));
    // Tests select this client by its id, 1, and change its town from GIRONA to see a new value
    // arrive.
    ASSERT_TRUE(gConexion.execute(
        QStringLiteral("INSERT INTO Clientes (IdCliente, Titular, Dni, Poblacion) VALUES (1, 'NOSTRA', "
                       "'12345678Z', 'GIRONA')")));
    gEsBal = QStringLiteral("0");
    registrarFrmEmpresa();
    registrarFrmClientes();
    registrarFrmTecnicos();
}

void FinestresTest::TearDown()
{
    // Windows go before the connection, which the calculation windows were given when constructed.
    tancarFinestres();
    gConexion.close();
    gTipoAccion = 0;
    gTipoCertificado = 0;
}

// A focused QLineEdit named txtData gives "txtData (QLineEdit)"; with no focus the result is
// "nothing".
std::string nomFocus()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() + " (" + f->metaObject()->className() + ")" : "nothing";
}

} // namespace vorlu::test
