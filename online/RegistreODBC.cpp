/*
 * Edits the registration file by way of a private copy: the original is read whole into memory,
 * written out to a temporary folder, handed to canvi there and read back. The file at path is
 * touched only by the replaceFile at the end, so a failure in an earlier step leaves it as it was.
 * The temporary folder goes with its object, on whichever return is taken.
 */
#include "online/RegistreODBC.h"

#include <cerrno>
#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "online/MotiuDisc.h"
#include "platform/files/FileReader.h"
#include "platform/files/FileWriter.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

namespace {

// A registration file is a few lines a driver.
constexpr qint64 kMidaMaximaRegistre = 4 * 1024 * 1024;

// A folder of this user's alone in the system's temporary folder, removed with
// what it holds when it goes.
class CarpetaPrivada
{
public:
    CarpetaPrivada()
    {
        // mkdtemp overwrites the X's in this buffer with the name it made, so the path is taken
        // from the buffer afterwards.
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vorlu-odbc-XXXXXX"));
        if (::mkdtemp(name.data()))
            m_path = QFile::decodeName(name);
        else
            m_error = errno;
    }
    ~CarpetaPrivada()
    {
        // An empty path means no folder was made; QDir would take it for the working directory and
        // remove that.
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }
    CarpetaPrivada(const CarpetaPrivada&) = delete;
    CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;

    const QString& path() const { return m_path; }
    int error() const { return m_error; }

private:
    QString m_path;
    int m_error = 0;
};

} // namespace

bool CanviarRegistreODBC(const QString& path, const CanviRegistre& canvi, QString& causa)
{
    const FileCalls calls = systemFileCalls();
    const ReplaceTarget target = replaceTarget(path);
    if (target.error != 0) {
        causa = MotiuFitxer(FileStep::Lookup, target.error, path);
        return false;
    }
    if (!target.usable()) {
        causa = MotiuFitxer(FileStep::Refused, 0, path);
        return false;
    }
    QByteArray abans;
    FileStep step = FileStep::None;
    int error = 0;
    // A file not there yet is no failure: abans stays empty and no copy is made for canvi.
    if (target.exists && !readWholeFile(target.path, calls, kMidaMaximaRegistre, abans, step, error)) {
        causa = MotiuFitxer(step, error, path);
        return false;
    }

    const CarpetaPrivada carpeta;
    if (carpeta.path().isEmpty()) {
        causa = MotiuFallada(QStringLiteral("crear una carpeta temporal a %1").arg(QDir::tempPath()),
                             carpeta.error());
        return false;
    }
    const QString copia = carpeta.path() + QLatin1Char('/') + QFileInfo(path).fileName();
    if (target.exists) {
        FileWriter writer(calls);
        if (!writer.create(copia, mode_t(0600)) || !writer.write(abans.constData(), abans.size()) ||
            !writer.commit()) {
            causa = MotiuFitxer(writer.failedStep(), writer.error(), copia);
            return false;
        }
    }

    causa = canvi(copia);
    if (!causa.isEmpty())
        return false;

    QByteArray despres;
    if (!QFileInfo::exists(copia)) {
        // Nothing written: the file stays as it is.
        if (!target.exists)
            return true;
    } else if (!readWholeFile(copia, calls, kMidaMaximaRegistre, despres, step, error)) {
        causa = MotiuFitxer(step, error, copia);
        return false;
    }
    // Without target.exists, a new file left empty would equal the empty abans and never be
    // created.
    if (target.exists && despres == abans)
        return true;
    ReplaceFault fault;
    if (!replaceFile(path, despres, &fault)) {
        causa = MotiuFitxer(fault.step, fault.error, path, fault.refusal);
        return false;
    }
    return true;
}

} // namespace vorlu
