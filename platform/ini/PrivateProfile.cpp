#include "platform/ini/PrivateProfile.h"

#include <cerrno>
#include <optional>

#include "platform/files/ProgramFolder.h"
#include "platform/ini/IniDocument.h"

namespace vorlu {

namespace {
QString cutToBuffer(const QString& s)
{
    return s.left(kProfileBufferSize - 1);
}

QString withoutQuotes(const QString& v)
{
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

std::optional<FileCalls>& profileCallsInPlace()
{
    static std::optional<FileCalls> calls;
    return calls;
}

// The file's lines, nullopt when it cannot be read; a file that is not there
// (nor a link that leads nowhere) reads as an empty file with nothing failed.
// The settings are trusted: reached through links only as a save would reach
// them (replaceTarget), a link the program does not follow refused (Open, its
// refusal in fault).
std::optional<IniDocument> loadProfile(const QString& path, const FileCalls& calls, ProfileFault& fault)
{
    fault = {};
    const ReplaceTarget target = replaceTarget(path);
    if (target.error == 0 && target.refusal == ReplaceRefusal::ForeignLink) {
        fault.step = FileStep::Open;
        fault.refusal = target.refusal;
        return std::nullopt;
    }
    const QString read = target.usable() && target.exists ? target.path : path;
    std::optional<IniDocument> doc = IniDocument::load(read, calls, fault.step, fault.error);
    if (!doc && fault.step == FileStep::Open && fault.error == ENOENT) {
        fault = {};
        return IniDocument();
    }
    return doc;
}
} // namespace

FileCalls profileFileCalls()
{
    const std::optional<FileCalls>& inPlace = profileCallsInPlace();
    return inPlace ? *inPlace : systemFileCalls();
}

ProfileFileCalls::ProfileFileCalls(FileCalls calls)
{
    profileCallsInPlace() = std::move(calls);
}

ProfileFileCalls::~ProfileFileCalls()
{
    profileCallsInPlace().reset();
}

QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, ProfileFault* fault, const FileCalls& calls)
{
    ProfileFault met;
    const std::optional<IniDocument> doc = loadProfile(nativePath(file), calls, met);
    if (fault)
        *fault = met;
    const std::optional<QString> value = doc ? doc->value(section, key) : std::nullopt;
    if (value)
        return cutToBuffer(withoutQuotes(*value));
    QString def = defaultValue;
    while (def.endsWith(QLatin1Char(' ')))
        def.chop(1);
    return cutToBuffer(def);
}

bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        const FileCalls& calls, FileStep* step, int* error, ReplaceRefusal* refusal)
{
    const QString path = nativePath(file);
    ProfileFault met;
    std::optional<IniDocument> doc = loadProfile(path, calls, met);
    if (!doc) {
        // What could not be read is never written over; a link not followed would
        // refuse the save the same.
        if (step)
            *step = met.refusal != ReplaceRefusal::None ? FileStep::Refused : met.step;
        if (error)
            *error = met.error;
        if (refusal)
            *refusal = met.refusal;
        return false;
    }
    // A key that already reads as the value is not written again: the file, its
    // owner and its group stay as they are.
    const std::optional<QString> before = doc->value(section, key);
    doc->setValue(section, key, value);
    if (before && *before == doc->value(section, key))
        return true;
    return doc->save(path, calls, step, error, refusal);
}

} // namespace vorlu
