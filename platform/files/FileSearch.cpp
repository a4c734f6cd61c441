/*
 * Tells whether a path, with wild cards in its last part, matches a file: the path is made native,
 * split at its last slash, and the folder's listing is tested name by name against a regular
 * expression.
 */
#include "platform/files/FileSearch.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {
// "*" any run, "?" one character, everything else literal; whole name, any case.
QRegularExpression wildcardPattern(const QString& name)
{
    // "inf?.t*" becomes "inf..\.t.*", which matches "INFO.TXT" but, being anchored, not
    // "xinfo.txt".
    QString rx;
    for (const QChar c : name) {
        if (c == QLatin1Char('*'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption);
}
} // namespace

bool fileExists(const QString& path)
{
    const QString native = nativePath(path);
    if (native.isEmpty() || native.endsWith(QLatin1Char('/')))
        return false;
    const qsizetype slash = native.lastIndexOf(QLatin1Char('/'));
    // Without a slash the current folder is searched. For "/a.txt" the slash is at 0 and left(0)
    // would be empty, so the root is named outright.
    const QString folder =
        slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : native.left(slash));
    const QString name = native.mid(slash + 1);
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    // QDir's own name filters would read "[" as the start of a set; here it stays literal.
    const QRegularExpression pattern = wildcardPattern(name);
    // Without QDir::Hidden and QDir::System: hidden files and special files are left out.
    const QStringList entries = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (pattern.match(entry).hasMatch())
            return true;
    }
    return false;
}

} // namespace vorlu
