#pragma once

#include <optional>
#include <QString>
#include <QStringList>

#include "platform/files/FileCalls.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

// The lines of one ini file, read and changed with the Windows private-profile
// rules: "[section]" lines and "key=value" lines; section and key names compare
// without regard to case and without the blanks around them; the first section
// and the first key of a name win; lines starting with ";" are comments. Changing
// a value rewrites only that key's line, so other keys, comments, blank lines and
// their order stay as they were.
class IniDocument
{
public:
    IniDocument() = default;
    // Text as read from a file; CR LF or LF line ends.
    static IniDocument fromText(const QString& text);
    // Reads a file in the Windows-1252 code page (UTF-8 when it starts with a
    // UTF-8 byte-order mark). nullopt when it cannot be read.
    static std::optional<IniDocument> load(const QString& path);
    // The same through calls: nullopt when the file cannot be opened or read to
    // its end, with the step that failed (Open or Read) and the system's error
    // number (ENOENT for a file that is not there). Nothing half read is kept.
    static std::optional<IniDocument> load(const QString& path, const FileCalls& calls, FileStep& step, int& error);

    // The key's value with the blanks around it removed, or nullopt when the
    // section or the key is absent. A key line without "=" has the empty value.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Sets the key's value: replaces its line, or adds "key=value" at the end of the
    // section, or adds the section with the key at the end of the text.
    void setValue(const QString& section, const QString& key, const QString& value);

    QString text() const;
    // Writes the text in the code page it was read in (Windows-1252 for a new file)
    // with replaceFile (ReplaceFile.h): only over a plain file, through links only
    // where their whole chain ends at one (the links kept), the file keeping its
    // mode, group and owner; a new file of the program folder takes the access the
    // folder gives its files. A file there that is marked
    // read-only or that this user may not write is left as it is (Write fails);
    // a path that leads to anything but a plain file too (Refused). False when it
    // cannot be, with the step that failed and the system's error number in step
    // and error when given, and for Refused why in refusal (the temporary copy is
    // then removed).
    bool save(const QString& path, const FileCalls& calls = systemFileCalls(), FileStep* step = nullptr,
              int* error = nullptr, ReplaceRefusal* refusal = nullptr) const;
    // Removes what saves of the file stopped dead left beside it (and beside the
    // file it leads to, when it is a link): regular files under the name save()
    // writes its copy under (saveCopyPattern). Nothing else of the folder is
    // touched: a user's own copies of the file stay.
    static void removeSaveLeftovers(const QString& path);
    // The names save() writes the new text under before renaming it over the file
    // fileName, as a regular expression: hidden, the file's name, ".desant-" and
    // eight random lower-case letters or digits (".vorlu.ini.desant-k3j9x0qa").
    static QString saveCopyPattern(const QString& fileName);

private:
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line within the section starting at header, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;
    qsizetype sectionEnd(qsizetype header) const;

    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\r\n");
    bool m_utf8 = false;
};

} // namespace vorlu
