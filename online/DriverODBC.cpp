#include "online/DriverODBC.h"

#include <QDir>
#include <QFile>

#include "core/mSystem.h"
#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/KnownFolders.h"
#include "platform/files/ProgramFolder.h"
#include "platform/odbc/OdbcConfig.h"

namespace vorlu {

namespace {

const QString kDriverLibrary = QStringLiteral("kmoodbc5.so");

QString inFolder(const QString& folder, const QString& name)
{
    return nativePath(folder + QLatin1Char('\\') + name);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

const QStringList& fitxersDriverODBC()
{
    static const QStringList files = {kDriverLibrary};
    return files;
}

QString ordreRegistrarDriver(const QString& systemFolder)
{
    // The attribute is quoted: the folder may hold blanks.
    return QStringLiteral("kmoinstaller -d -a -n ") + quoted(kNomDriverODBC) + QStringLiteral(" -t ") +
           quoted(QStringLiteral("DRIVER=") + inFolder(systemFolder, kDriverLibrary));
}

QString ordreDesregistrarDriver()
{
    return QStringLiteral("kmoinstaller -d -r -n ") + quoted(kNomDriverODBC);
}

qint16 DesinstallarDriverODBC(const QString& systemFolder)
{
    ErrorScope scope;
    const qint16 result = ExecutarIEsperar(ordreDesregistrarDriver(), kFinestraOculta);
    for (const QString& file : fitxersDriverODBC())
        QFile::remove(inFolder(systemFolder, file));
    scope.clear();
    return result;
}

qint16 InstallarDriverODBC(const QString& systemFolder)
{
    ErrorScope scope;
    odbc::setConfigFolder(systemFolder);
    qint16 result = 0;
    if (ExisteixFitxer(inFolder(systemFolder, kDriverLibrary)))
        result = DesinstallarDriverODBC(CarpetaEspecial(csidl::System).trimmed());

    if (result == 0) {
        QDir().mkpath(systemFolder);
        for (const QString& file : fitxersDriverODBC()) {
            const QString source = inProgramFolder(QStringLiteral("\\System\\") + file);
            const QString target = inFolder(systemFolder, file);
            // A missing source leaves the file there as it is.
            if (QFile::exists(source)) {
                QFile::remove(target);
                QFile::copy(source, target);
            }
        }
        for (const QString& file : fitxersDriverODBC())
            if (!ExisteixFitxer(inFolder(systemFolder, file)))
                result = -1;
        if (result == 0)
            result = ExecutarIEsperar(ordreRegistrarDriver(systemFolder), kFinestraOculta);
    }
    scope.clear();
    return result;
}

} // namespace vorlu
