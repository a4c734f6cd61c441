/*
 * Holds an ini file as a plain list of lines and answers each question by scanning that list
 * again, so no index can fall out of step after a change. Loading picks the decoding by the
 * byte-order mark and passes the text to fromText, which splits it and remembers the kind of line
 * end. Reading and changing a value both find the header first and then the key below it, so they
 * agree on which line counts. Changes stay in memory until save joins the lines and encodes them
 * the way they were read.
 */
#include "platform/ini/IniDocument.h"

#include <QByteArray>

#include "platform/files/Cp1252.h"
#include "platform/files/FileReader.h"
#include "platform/files/ReplaceFile.h"

namespace vorlu {

namespace {

// load cuts the mark off before splitting, since a first line starting with it would not be seen
// as a header; save puts it back.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// More than any settings file holds: a bigger one is not read into memory.
constexpr qint64 kMostBytes = 16 << 20;

// The profile functions' blanks: white space, and the DOS end-of-file mark.
bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x1A);
}

QString trimmed(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    // Stops at b, so text made only of blanks gives an empty result and not a negative length.
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// The section name of a header line, or nullopt for another line.
std::optional<QString> headerName(const QString& line)
{
    const QString t = trimmed(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // The last bracket closes the name, and what follows it is ignored: "[Main] x" has close at 5,
    // and mid(1, 4) gives "Main".
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed(t.mid(1, close - 1));
}

bool isComment(const QString& t)
{
    return t.startsWith(QLatin1Char(';'));
}

// Key name of a trimmed line: the text before "=", or the whole line.
QString keyName(const QString& t)
{
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    return eq < 0 ? t : trimmed(t.left(eq));
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDocument IniDocument::fromText(const QString& text)
{
    IniDocument doc;
    // Leaves the default CR LF for a document without lines.
    if (text.isEmpty())
        return doc;
    // One CR LF anywhere decides for the whole text, so a file with mixed ends gets a single kind
    // from text().
    doc.m_lineEnd = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    doc.m_lines = body.split(QLatin1Char('\n'));
    // A final line end does not open another line.
    if (!doc.m_lines.isEmpty() && doc.m_lines.last().isEmpty())
        doc.m_lines.removeLast();
    return doc;
}

std::optional<IniDocument> IniDocument::load(const QString& path)
{
    FileStep step = FileStep::None;
    int error = 0;
    return load(path, systemFileCalls(), step, error);
}

std::optional<IniDocument> IniDocument::load(const QString& path, const FileCalls& calls, FileStep& step, int& error)
{
    QByteArray bytes;
    if (!readWholeFile(path, calls, kMostBytes, bytes, step, error))
        return std::nullopt;
    if (bytes.startsWith(kUtf8Bom)) {
        IniDocument doc = fromText(QString::fromUtf8(bytes.mid(kUtf8Bom.size())));
        doc.m_utf8 = true;
        return doc;
    }
    return fromText(decodeCp1252(bytes));
}

qsizetype IniDocument::findSection(const QString& section) const
{
    const QString wanted = trimmed(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = headerName(m_lines[i]);
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

// One past the section's last line, or the line count for the last section. A later header of the
// same name also ends it, so repeated sections are not merged.
qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i]))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(qsizetype header, const QString& key) const
{
    const QString wanted = trimmed(key);
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString t = trimmed(m_lines[i]);
        // Without this, ";a=1" would count as a key named ";a".
        if (t.isEmpty() || isComment(t))
            continue;
        if (sameName(keyName(t), wanted))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    const QString t = trimmed(m_lines[line]);
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : trimmed(t.mid(eq + 1));
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString keyText = trimmed(key);
    qsizetype header = findSection(section);
    if (header < 0) {
        if (!m_lines.isEmpty() && !trimmed(m_lines.last()).isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + trimmed(section) + QLatin1Char(']');
        m_lines << keyText + QLatin1Char('=') + value;
        return;
    }
    // The found line is rebuilt, not patched: "  Name = old" set to "new" becomes "Name=new",
    // without its indent.
    const qsizetype line = findKey(header, keyText);
    if (line >= 0) {
        // Keep the key as the file spells it.
        m_lines[line] = keyName(trimmed(m_lines[line])) + QLatin1Char('=') + value;
        return;
    }
    // After the section's last line that is not blank.
    qsizetype at = sectionEnd(header);
    // Blank lines before the next header stay there: with "[A]", "a=1", "", "[B]", at goes from 3
    // to 2 and the key lands under "a=1". The bound keeps it below the header.
    while (at > header + 1 && trimmed(m_lines[at - 1]).isEmpty())
        --at;
    m_lines.insert(at, keyText + QLatin1Char('=') + value);
}

QString IniDocument::text() const
{
    // The last line gets a line end too, even if the file had none.
    QString out;
    for (const QString& line : m_lines)
        out += line + m_lineEnd;
    return out;
}

bool IniDocument::save(const QString& file, const FileCalls& calls, FileStep* step, int* error,
                       ReplaceRefusal* refusal) const
{
    const QByteArray bytes = m_utf8 ? kUtf8Bom + text().toUtf8() : encodeCp1252(text());
    ReplaceFault fault;
    if (replaceFile(file, bytes, &fault, calls))
        return true;
    // The out values are set only on failure; after a success they hold what the caller put there.
    if (step)
        *step = fault.step;
    if (error)
        *error = fault.error;
    if (refusal)
        *refusal = fault.refusal;
    return false;
}

QString IniDocument::saveCopyPattern(const QString& fileName)
{
    return replaceCopyPattern(fileName);
}

void IniDocument::removeSaveLeftovers(const QString& path)
{
    removeReplaceLeftovers(path);
}

} // namespace vorlu
