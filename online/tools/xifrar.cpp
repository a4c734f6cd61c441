// Enciphers a value for the protected online settings of vorlu.ini, or deciphers
// a stored one.
//
//   vorlu_xifrar [--clau <key>] "<first>;<second>"   prints the hexadecimal text
//   vorlu_xifrar --desxifrar [--clau <key>] <hex>    prints the plain text
//
// The key is the cipher key setting (8 decimal digits); without --clau the
// program's default key is used.

#include <cstdio>
#include <QString>
#include <QStringList>

#include "online/mXifrar.h"
#include "online/RutesOnline.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/Cp1252.h"

namespace {

int usage()
{
    std::fputs("usage: vorlu_xifrar [--desxifrar] [--clau <key>] <text>\n", stderr);
    return 2;
}

// The ini reader gives back at most 254 characters of a value.
constexpr qsizetype kMaxHex = 254;

} // namespace

int main(int argc, char** argv)
{
    bool decipher = false;
    QString key = vorlu::config::kClauPerDefecte;
    QStringList rest;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--desxifrar"))
            decipher = true;
        else if (arg == QLatin1String("--clau") && i + 1 < argc)
            key = QString::fromLocal8Bit(argv[++i]);
        else
            rest.append(arg);
    }
    if (rest.size() != 1 || key.isEmpty())
        return usage();
    const QString text = rest.first();

    if (decipher) {
        vorlu::ErrorScope scope;
        const QString hex = vorlu::HexATexte(text);
        if (scope.pending()) {
            std::fputs("not hexadecimal text\n", stderr);
            return 1;
        }
        std::printf("%s\n", vorlu::Desxifrar(hex, key).toLocal8Bit().constData());
        return 0;
    }

    if (!text.contains(QLatin1Char(';'))) {
        std::fputs("the value needs its two alternatives: \"<first>;<second>\"\n", stderr);
        return 1;
    }
    if (vorlu::decodeCp1252(vorlu::encodeCp1252(text)) != text) {
        std::fputs("the value holds characters outside Windows-1252\n", stderr);
        return 1;
    }
    const QString hex = vorlu::TexteAHex(vorlu::Desxifrar(text, key));
    if (hex.size() > kMaxHex) {
        std::fprintf(stderr, "too long: %lld hexadecimal digits, at most %lld (127 characters)\n",
                     static_cast<long long>(hex.size()), static_cast<long long>(kMaxHex));
        return 1;
    }
    std::printf("%s\n", hex.toLatin1().constData());
    return 0;
}
