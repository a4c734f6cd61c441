#include "platform/error/ErrorWords.h"

#include <cstring>
#include <QRegularExpression>

namespace vorlu {

QString withoutErrorNumbers(const QString& text)
{
    static const QRegularExpression numbers(
        QStringLiteral("(,\\s*)?\\berrno\\s*=?\\s*-?\\d+(\\s*:)?\\s*|\\berror:[0-9A-Fa-f]{6,}:|"
                       "(?<=Unknown error)\\s+-?\\d+"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t]{2,}"));
    QString words = text;
    words.replace(numbers, QString());
    words.replace(blanks, QStringLiteral(" "));
    return words.trimmed();
}

QString systemWords(int error)
{
    return withoutErrorNumbers(QString::fromLocal8Bit(std::strerror(error)));
}

QString detailLine(const QString& text)
{
    const QString words = withoutErrorNumbers(text);
    return words.isEmpty() ? QString() : QStringLiteral("\nDetall: ") + words;
}

} // namespace vorlu
