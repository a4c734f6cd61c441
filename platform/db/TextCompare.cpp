#include "platform/db/TextCompare.h"

#include <algorithm>
#include <array>
#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>
#include <sqlite3.h>

namespace vorlu::db {

namespace {

// The collator is not shared between threads.
const QCollator& collator()
{
    thread_local const QCollator c = [] {
        QCollator made(QLocale(QLocale::Catalan, QLocale::Spain));
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return c;
}

// Printable ASCII characters ranked as the collator orders them (case variants
// share a rank), so pure-ASCII texts compare without the collator and agree with it.
struct AsciiRanks
{
    std::array<quint8, 128> rank{};
    AsciiRanks()
    {
        std::array<char16_t, 95> chars{};
        for (int i = 0; i < 95; ++i)
            chars[i] = char16_t(0x20 + i);
        const QCollator& c = collator();
        auto cmp = [&c](char16_t a, char16_t b) { return c.compare(QStringView(&a, 1), QStringView(&b, 1)); };
        std::stable_sort(chars.begin(), chars.end(), [&](char16_t a, char16_t b) { return cmp(a, b) < 0; });
        quint8 r = 0;
        for (int i = 0; i < 95; ++i) {
            if (i > 0 && cmp(chars[i - 1], chars[i]) != 0)
                ++r;
            rank[chars[i]] = r;
        }
    }
};

const AsciiRanks& asciiRanks()
{
    thread_local const AsciiRanks ranks;
    return ranks;
}

bool printableAscii(const unsigned char* s, int n)
{
    for (int i = 0; i < n; ++i)
        if (s[i] < 0x20 || s[i] > 0x7e)
            return false;
    return true;
}

int compareUtf8(const unsigned char* a, int na, const unsigned char* b, int nb)
{
    if (printableAscii(a, na) && printableAscii(b, nb)) {
        const auto& rank = asciiRanks().rank;
        const int n = std::min(na, nb);
        for (int i = 0; i < n; ++i) {
            if (rank[a[i]] != rank[b[i]])
                return rank[a[i]] < rank[b[i]] ? -1 : 1;
        }
        return na == nb ? 0 : (na < nb ? -1 : 1);
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), na);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), nb);
    return collator().compare(sa, sb);
}

int collate(void*, int na, const void* a, int nb, const void* b)
{
    return compareUtf8(static_cast<const unsigned char*>(a), na, static_cast<const unsigned char*>(b), nb);
}

char32_t fold(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// Whole code points of a text, for matching one character at a time.
using CodePoints = QVarLengthArray<char32_t, 128>;

void toCodePoints(QStringView s, CodePoints& out)
{
    out.clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(c, s[i + 1]));
            ++i;
        } else {
            out.append(c.unicode());
        }
    }
}

bool isAnyRun(char32_t c)
{
    return c == U'%' || c == U'*';
}

bool isOneChar(char32_t c)
{
    return c == U'_' || c == U'?';
}

// Greedy match with one backtrack point per run wildcard.
bool likeCodePoints(const CodePoints& t, const CodePoints& p, char32_t escape)
{
    qsizetype ti = 0;
    qsizetype pi = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    while (ti < t.size()) {
        if (pi < p.size()) {
            char32_t pc = p[pi];
            bool literal = false;
            qsizetype step = 1;
            if (escape && pc == escape && pi + 1 < p.size()) {
                pc = p[pi + 1];
                literal = true;
                step = 2;
            }
            if (!literal && isAnyRun(pc)) {
                starP = pi++;
                starT = ti;
                continue;
            }
            bool ok;
            if (!literal && isOneChar(pc))
                ok = true;
            else if (!literal && pc == U'#')
                ok = t[ti] >= U'0' && t[ti] <= U'9';
            else
                ok = fold(pc) == fold(t[ti]);
            if (ok) {
                pi += step;
                ++ti;
                continue;
            }
        }
        if (starP < 0)
            return false;
        pi = starP + 1;
        ti = ++starT;
    }
    while (pi < p.size() && isAnyRun(p[pi]) && !(escape && p[pi] == escape))
        ++pi;
    return pi == p.size();
}

QString textArg(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // x LIKE y [ESCAPE z] calls like(y, x [, z]).
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    QChar escape;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(ctx, likeMatch(textArg(argv[1]), textArg(argv[0]), escape) ? 1 : 0);
}

void caseFunction(sqlite3_context* ctx, sqlite3_value* v, bool upper)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textArg(v);
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void ucaseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    caseFunction(ctx, argv[0], true);
}

void lcaseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    caseFunction(ctx, argv[0], false);
}

} // namespace

int compareText(QStringView a, QStringView b)
{
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    const int r = compareUtf8(reinterpret_cast<const unsigned char*>(ua.constData()), int(ua.size()),
                              reinterpret_cast<const unsigned char*>(ub.constData()), int(ub.size()));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool likeMatch(QStringView text, QStringView pattern, QChar escape)
{
    CodePoints t;
    CodePoints p;
    toCodePoints(text, t);
    toCodePoints(pattern, p);
    return likeCodePoints(t, p, escape.unicode());
}

bool registerTextFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation(db, kTextCollation, SQLITE_UTF8, nullptr, collate) == SQLITE_OK &&
           sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(db, "ucase", 1, flags, nullptr, ucaseFunction, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(db, "lcase", 1, flags, nullptr, lcaseFunction, nullptr, nullptr) ==
               SQLITE_OK;
}

} // namespace vorlu::db
