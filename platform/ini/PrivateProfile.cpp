#include "platform/ini/PrivateProfile.h"

#include <cerrno>
#include <QFileInfo>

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
} // namespace

QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue)
{
    const std::optional<IniDocument> doc = IniDocument::load(nativePath(file));
    const std::optional<QString> value = doc ? doc->value(section, key) : std::nullopt;
    if (value)
        return cutToBuffer(withoutQuotes(*value));
    QString def = defaultValue;
    while (def.endsWith(QLatin1Char(' ')))
        def.chop(1);
    return cutToBuffer(def);
}

bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        const FileCalls& calls, FileStep* step, int* error)
{
    const QString path = nativePath(file);
    std::optional<IniDocument> doc = IniDocument::load(path);
    if (!doc) {
        // An existing file that cannot be read is left alone.
        if (QFileInfo::exists(path)) {
            if (step)
                *step = FileStep::Open;
            if (error)
                *error = QFileInfo(path).isReadable() ? EIO : EACCES;
            return false;
        }
        doc.emplace();
    }
    doc->setValue(section, key, value);
    return doc->save(path, calls, step, error);
}

} // namespace vorlu
