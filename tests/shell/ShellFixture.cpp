#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QFile>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "database/BaseDatabase.h"
#include "platform/process/SystemOpener.h"
#include "shell/mPrincipal.h"
#include "tests/shell/PendingWindow.h"
#include "tests/support/TancarFinestres.h"
#include "widgets/Windows.h"

namespace vorlu::test {

namespace {
void resetGlobals()
{
    gFechaVersion.clear();
    gVersion.clear();
    gRutaIni.clear();
    gEsBal.clear();
    gRutaBD.clear();
    gCadenaConexion.clear();
    gConexion.close();
    gTipoAccion = 0;
    gTipoCertificado = 0;
}
} // namespace

void ShellFixture::SetUp()
{
    resetGlobals();
    installPendingWindows();
}

void ShellFixture::TearDown()
{
    // The fixture owns the main window, so it goes before the sweep of leftover windows, which
    // might otherwise delete it a second time. The connection closes after them, while the folder
    // still exists.
    main.reset();
    tancarFinestres();
    setOpener({});
    installPendingWindows(false);
    resetGlobals();
}

void ShellFixture::writeEdition(const std::optional<QString>& esBal)
{
    const QString path = folder.file(QStringLiteral("config.ini"));
    QFile::remove(path);
    if (esBal)
        folder.write(QStringLiteral("config.ini"), "[PLAVERDA]\r\nEsBal=" + esBal->toLatin1() + "\r\n");
}

void ShellFixture::writeSetting(const QString& key, const QString& value)
{
    EscriureIni(folder.file(QStringLiteral("vorlu.ini")), kSeccioConfiguracio, key, value);
}

void ShellFixture::openBaseDatabase()
{
    const QString path = folder.file(QStringLiteral("vorlu.mdb"));
    QString error;
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE(createBaseDatabase(path, &error)) << error.toStdString();
    ASSERT_TRUE(gConexion.open(path));
}

MDIfrmMain* ShellFixture::makeMainWindow(const QString& esBal)
{
    gEsBal = esBal;
    gVersion = kVersion;
    gFechaVersion = kFechaVersion;
    // On a second call the new window is built before the old one is deleted, which ends the
    // earlier pointer.
    main = std::make_unique<MDIfrmMain>();
    return main.get();
}

QWidget* ShellFixture::window(const QString& objectName)
{
    return findOpenWindow(objectName);
}

} // namespace vorlu::test
