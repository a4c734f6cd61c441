#include "online/DriverODBC.h"

#include <cerrno>
#include <optional>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "core/mSystem.h"
#include "online/MotiuDisc.h"
#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/FileReader.h"
#include "platform/files/KnownFolders.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReplaceFile.h"
#include "platform/odbc/OdbcConfig.h"
#include "platform/process/CommandLine.h"
#include "platform/process/Process.h"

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

namespace {

// Runs the installer's command line hidden and waits for its end: 0 when it
// ran, -1 when it could not start. When it ran and did not do it, the cause
// is in causa: what it wrote on its error output, or that it said none.
qint16 executarInstallador(const QString& commandLine, QString& causa)
{
    const QStringList parts = splitCommandLine(commandLine);
    QByteArray errors;
    RunOptions options;
    options.errors = &errors;
    options.keepLast = 16 * 1024;
    const int status = runProgramAndWait(parts.value(0), parts.mid(1), options);
    if (status == kNotStarted)
        return -1;
    if (status != 0) {
        causa = QString::fromUtf8(errors).trimmed();
        if (causa.isEmpty())
            causa = status == kCrashed
                        ? QStringLiteral("L'instal·lador de controladors s'ha aturat de cop.")
                        : QStringLiteral("L'instal·lador de controladors ha acabat amb un error sense "
                                         "dir-ne la causa.");
    }
    return 0;
}

} // namespace

qint16 DesinstallarDriverODBC(const QString& systemFolder)
{
    ErrorScope scope;
    // A removal refused leaves the registration to the one that follows, which says why.
    QString causa;
    const qint16 result = executarInstallador(ordreDesregistrarDriver(), causa);
    for (const QString& file : fitxersDriverODBC())
        QFile::remove(inFolder(systemFolder, file));
    scope.clear();
    return result;
}

namespace {

// The largest driver file copied: a shipped library is far smaller.
constexpr qint64 kMidaMaximaDriver = 64 * 1024 * 1024;

// Copies source over target through calls; the cause when it cannot.
std::optional<QString> copiar(const QString& source, const QString& target, const FileCalls& calls)
{
    QByteArray bytes;
    FileStep step = FileStep::None;
    int error = 0;
    if (!readWholeFile(source, calls, kMidaMaximaDriver, bytes, step, error))
        return MotiuFitxer(step, error, source);
    // The program's own copy: a new one takes the program folder's access.
    ReplaceFault fault;
    if (replaceFile(target, bytes, &fault, calls))
        return std::nullopt;
    return MotiuFitxer(fault.step, fault.error, target, fault.refusal);
}

} // namespace

qint16 InstallarDriverODBC(const QString& systemFolder, const FileCalls& calls)
{
    std::optional<QString> motiu;
    QString refus;
    qint16 result = 0;
    {
        ErrorScope scope;
        odbc::setConfigFolder(systemFolder);
        if (ExisteixFitxer(inFolder(systemFolder, kDriverLibrary)))
            result = DesinstallarDriverODBC(CarpetaEspecial(csidl::System).trimmed());

        if (result == 0) {
            const QString folder = nativePath(systemFolder);
            // Inside the program folder with its access, as what else it makes there.
            const QString program = programFolder();
            const bool inside = folder.startsWith(program + QLatin1Char('/'));
            if (!(inside ? makeFoldersInside(program, folder.mid(program.size() + 1))
                         : QDir().mkpath(folder))) {
                // The last level again, for the system's reason.
                const int error =
                    inside || ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 ? errno : 0;
                motiu = MotiuFallada(QStringLiteral("crear la carpeta %1").arg(folder), error,
                                     inside ? program : QString());
            }
            for (const QString& file : fitxersDriverODBC()) {
                const QString source = inProgramFolder(QStringLiteral("\\System\\") + file);
                const QString target = inFolder(systemFolder, file);
                // A missing source leaves the file there as it is.
                if (!motiu && QFile::exists(source))
                    motiu = copiar(source, target, calls);
            }
            for (const QString& file : fitxersDriverODBC())
                if (!ExisteixFitxer(inFolder(systemFolder, file)))
                    result = -1;
            if (result == 0)
                result = executarInstallador(ordreRegistrarDriver(systemFolder), refus);
        }
        scope.clear();
    }
    // A file that could not be written is the cause the start-up names.
    if (motiu && result == -1)
        raiseError(err::PathFileAccess, *motiu);
    else if (result == 0 && !refus.isEmpty())
        raiseError(err::PathFileAccess,
                   QStringLiteral("El controlador de la base de dades remota no s'ha pogut registrar.\n") +
                       refus);
    return result;
}

} // namespace vorlu
