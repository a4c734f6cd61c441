/*
 * Checks the rules behind the start-up notice without a remote database. Version texts become
 * comparable numbers, and the notice, its flags and the two versions decide the window's state,
 * whether a message appears and with which icon. The last test runs IniciarPrograma against a
 * recording window with an unreachable web host, and clears the global connection afterwards.
 */
#include <gtest/gtest.h>

#include "core/mSystem.h"
#include "core/Settings.h"
#include "online/AvisInici.h"
#include "platform/error/ErrorScope.h"
#include "tests/support/MariaDbServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

using namespace vorlu;

namespace {

TEST(NumeroVersio, ReadsTheVersionAsADecimalNumberTimesAThousand)
{
    struct Case
    {
        QString text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {QStringLiteral("3.3"), 3300},
        {QStringLiteral("3.24"), 3240},
        {QStringLiteral("4"), 4000},
        {QStringLiteral("3,24"), 3240},
        {QStringLiteral(" 3.5 "), 3500},
        {QStringLiteral("10.01"), 10010},
        {QString(), std::nullopt},
        {QStringLiteral("tres"), std::nullopt},
        {QStringLiteral("3.2.1"), std::nullopt},
        {QStringLiteral("v3.3"), std::nullopt},
    };
    // The comparison is exact, so 3240 must come out as precisely that double and not a near one.
    for (const Case& c : cases)
        EXPECT_EQ(NumeroVersio(c.text), c.number) << c.text.toStdString();
    // Not an ordering of texts: 3.3 is the newer one.
    EXPECT_LT(*NumeroVersio(QStringLiteral("3.24")), *NumeroVersio(QStringLiteral("3.3")));
}

// A blank notice gives nothing. Otherwise an update flag other than 1 gives an information
// message. With the flag at 1 the remote version must be above the local one, and the compulsory
// flag then chooses between Critical and Exclamation. Only 1 counts as set: a 2 in either flag
// acts like 0.
TEST(DecidirAvis, NoticeUpdateFlagCompulsoryFlagAndVersions)
{
    using E = EstatFinestra;
    struct Case
    {
        const char* missatge;
        qint16 actualitzacio, obligatoria;
        double remota, local;
        E estat;
        bool mostrar;
        MsgIcon icona;
    };
    const Case cases[] = {
        // A notice without an update: shown for information, whatever the versions.
        {"Avís", 0, 0, 3300, 3240, E::Normal, true, MsgIcon::Information},
        {"Avís", 0, 1, 3300, 3240, E::Normal, true, MsgIcon::Information},
        {"Avís", 2, 1, 0, 0, E::Normal, true, MsgIcon::Information},
        {"Avís", 0, 0, 3000, 3240, E::Normal, true, MsgIcon::Information},
        // An update to a newer version: offered, or compulsory.
        {"Avís", 1, 0, 3300, 3240, E::ActualitzacioOferta, true, MsgIcon::Exclamation},
        {"Avís", 1, 2, 3300, 3240, E::ActualitzacioOferta, true, MsgIcon::Exclamation},
        {"Avís", 1, 1, 3300, 3240, E::ActualitzacioObligatoria, true, MsgIcon::Critical},
        // No newer version: nothing at all, the notice included.
        {"Avís", 1, 1, 3240, 3240, E::Normal, false, MsgIcon::None},
        {"Avís", 1, 0, 3000, 3240, E::Normal, false, MsgIcon::None},
        {"Avís", 1, 1, 0, 0, E::Normal, false, MsgIcon::None},
        {"Avís", 1, 1, 0, 3240, E::Normal, false, MsgIcon::None},
        // No notice: nothing.
        {"", 1, 1, 3300, 3240, E::Normal, false, MsgIcon::None},
        {"   ", 0, 0, 0, 0, E::Normal, false, MsgIcon::None},
    };
    for (const Case& c : cases) {
        AvisRemot avis;
        // The notice contains an accented letter, so its bytes are read as UTF-8.
        avis.missatge = QString::fromUtf8(c.missatge);
        avis.actualitzacio = c.actualitzacio;
        avis.obligatoria = c.obligatoria;
        avis.versioRemota = c.remota;
        avis.versioLocal = c.local;
        const Decisio d = DecidirAvis(avis);
        // Many cases share the same notice, so the flags and versions are needed to tell which one
        // failed.
        const std::string label = std::string(c.missatge) + " " + std::to_string(c.actualitzacio) + "/" +
                                  std::to_string(c.obligatoria) + " " + std::to_string(c.remota) + " vs " +
                                  std::to_string(c.local);
        EXPECT_EQ(d.estat, c.estat) << label;
        EXPECT_EQ(d.mostrarAvis, c.mostrar) << label;
        EXPECT_EQ(d.icona, c.icona) << label;
    }
}

// A main window that writes down what it is asked.
class RecordingMain final : public MainWindowControl
{
public:
    void Mostrar() override { log.append(QStringLiteral("mostrar")); }
    void MarcarActualitzacio() override { log.append(QStringLiteral("marcar")); }
    void NomesActualitzar() override { log.append(QStringLiteral("obligatoria")); }
    // Calls in the order they arrive, so comparing the whole list also shows what was not called.
    QStringList log;
};

TEST(IniciarPrograma, WithoutInternetOnlyTheWindowIsShown)
{
    test::TempProgramFolder folder;
    test::ScriptedDialogs dialogs;
    // The maker's web host cannot be reached: nothing listens there.
    const QString nowhere = test::freeLoopbackAddress(8080);
    // An empty address would leave just the port in Web, and the test would no longer be about an
    // unreachable host.
    ASSERT_FALSE(nowhere.isEmpty());
    EscriureIni(folder.file(QStringLiteral("vorlu.ini")), kSeccioConfiguracio, QStringLiteral("Web"),
                nowhere + QStringLiteral(":8080"));
    gMysqlConexion = {
        QStringLiteral("DRIVER={ZEVURO ODBC 5.1 Driver};SERVER=") + nowhere + QStringLiteral(";"), QString()};

    RecordingMain main;
    IniciarPrograma(QStringLiteral("Vorlu"), main);
    // A single entry: the window is shown and neither update method is called.
    EXPECT_EQ(main.log, QStringList{QStringLiteral("mostrar")});
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(ErrorScope::current().pending());
    EXPECT_FALSE(gConexionRemota.isOpen());
    gMysqlConexion = {};
}

} // namespace
