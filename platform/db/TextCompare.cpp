/*
 * Gives SQLite the text rules of the application: a Catalan collation without regard to case, a
 * LIKE with Jet's wildcards beside the standard ones, and ucase and lcase for all of Unicode.
 * registerTextFunctions installs them on a connection, and compareText and likeMatch offer the
 * same comparison and matching to C++ code. Comparison ranks plain ASCII by a table and hands
 * other texts to the collator. Matching turns text and pattern into code points first, then runs a
 * pattern parsed into parts. The collator and the table are built once per thread, on first use.
 */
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
        // "a" and "A" compare as equal, so wherever SQL uses the collation, = and GROUP BY treat
        // them as one value too.
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return c;
}

// Printable ASCII characters ranked as the collator orders them (case variants
// share a rank), so pure-ASCII texts compare without the collator and agree with it.
struct AsciiRanks
{
    // Only 0x20 to 0x7e receive a rank and the rest stay 0, so a text must pass printableAscii
    // before it is looked up here.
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
            // After the sort, equal characters are neighbours, and the rank grows only where two
            // neighbours differ. So "a" and "A" get one number, and the highest possible rank, 94,
            // fits a quint8.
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
    // One character outside printable ASCII in either text sends both to the collator.
    if (printableAscii(a, na) && printableAscii(b, nb)) {
        const auto& rank = asciiRanks().rank;
        const int n = std::min(na, nb);
        for (int i = 0; i < n; ++i) {
            if (rank[a[i]] != rank[b[i]])
                return rank[a[i]] < rank[b[i]] ? -1 : 1;
        }
        // With equal ranks up to the shorter length, the shorter text comes first: "ab" before
        // "ABC".
        return na == nb ? 0 : (na < nb ? -1 : 1);
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), na);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), nb);
    return collator().compare(sa, sb);
}

int collate(void*, int na, const void* a, int nb, const void* b)
{
    // SQLite gives lengths in bytes and does not promise a closing zero, so the lengths must be
    // carried along.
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
        // A surrogate pair becomes one code point, so "_" matches an emoji once and not twice. A
        // surrogate without its partner is kept as a unit of its own.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(c, s[i + 1]));
            ++i;
        } else {
            out.append(c.unicode());
        }
    }
}

// Code points of well-formed UTF-8 without a leading byte-order mark; false
// otherwise, and the caller goes through QString, which replaces bad bytes.
bool utf8CodePoints(const unsigned char* s, qsizetype n, CodePoints& out)
{
    out.clear();
    if (n >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF)
        return false;
    // Each code point takes at least one byte, so n is enough room.
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.append(b);
            ++i;
            continue;
        }
        char32_t c;
        // The smallest code point that needs this many bytes. E0 80 AF decodes to 0x2F, below
        // 0x800, and is refused as an overlong form.
        char32_t least;
        int length;
        // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
        if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F;
            least = 0x80;
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F;
            least = 0x800;
            length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07;
            least = 0x10000;
            length = 4;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text must be refused here, before the loop reads
        // beyond it.
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = s[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: C3 A9 starts as 3, and 3 * 64 + 41 gives 233,
            // which is é.
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.append(c);
        i += length;
    }
    return true;
}

QString textArg(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void textCodePoints(sqlite3_value* v, CodePoints& out)
{
    const auto* bytes = sqlite3_value_text(v);
    // Asked after the text, because fetching a number as text converts it and the size must be
    // that of the result.
    const int n = sqlite3_value_bytes(v);
    if (!utf8CodePoints(bytes, n, out))
        toCodePoints(QString::fromUtf8(reinterpret_cast<const char*>(bytes), n), out);
}

// A LIKE pattern read once into its parts: "%" and "*" any run of characters,
// "_" and "?" one character, "#" one digit, anything else (or escaped) one
// character without regard to case.
struct LikePattern
{
    enum Kind : quint8
    {
        AnyRun,
        One,
        Digit,
        Literal
    };
    struct Part
    {
        char32_t folded; // the literal's character, case folded
        Kind kind;
        bool endsFree; // a run that may stay empty at the end of the text
    };

    LikePattern(const CodePoints& p, char32_t escape) : escape(escape)
    {
        parts.reserve(p.size());
        for (qsizetype i = 0; i < p.size(); ++i) {
            char32_t c = p[i];
            // Tested before the wildcards, so an escaped one becomes a literal: with escape "!",
            // "5!%*" gives 5, % and a run. An escape at the very end has nothing to protect and is
            // read as an ordinary character below.
            if (escape && c == escape && i + 1 < p.size()) {
                parts.append({fold(p[++i]), Literal, false});
            } else if (c == U'%' || c == U'*') {
                // An escape character at the very end is a run here but never
                // an empty tail.
                parts.append({0, AnyRun, !(escape && c == escape)});
            } else if (c == U'_' || c == U'?') {
                parts.append({0, One, false});
            } else if (c == U'#') {
                parts.append({0, Digit, false});
            } else {
                parts.append({fold(c), Literal, false});
            }
        }
    }

    // Greedy match with one backtrack point per run.
    bool matches(const CodePoints& t) const
    {
        const qsizetype count = parts.size();
        qsizetype ti = 0;
        qsizetype pi = 0;
        qsizetype starP = -1;
        qsizetype starT = 0;
        // "a*bc" against "abbc": a matches and the run starts out empty. b matches, but c meets
        // the second b, so the run takes in the first b and matching resumes behind it, where b
        // and c fit and both sides end together.
        while (ti < t.size()) {
            if (pi < count) {
                const Part& part = parts[pi];
                if (part.kind == AnyRun) {
                    // A later run replaces the earlier one as the point to return to. That loses
                    // no match, as the later run can take in whatever the earlier one would have.
                    starP = pi++;
                    starT = ti;
                    continue;
                }
                bool ok;
                switch (part.kind) {
                case One:
                    ok = true;
                    break;
                case Digit:
                    ok = t[ti] >= U'0' && t[ti] <= U'9';
                    break;
                default:
                    ok = part.folded == fold(t[ti]);
                    break;
                }
                if (ok) {
                    ++pi;
                    ++ti;
                    continue;
                }
            }
            // Reached on a mismatch or when the pattern ends before the text. Without a run behind
            // it nothing can be stretched, so the match fails.
            if (starP < 0)
                return false;
            // The run takes one more character and the parts after it start over. starT only
            // grows, so the loop ends.
            pi = starP + 1;
            ti = ++starT;
        }
        // The text is used up, so the parts left over must all be runs: "ab*" matches "ab", and
        // "*" matches an empty text.
        while (pi < count && parts[pi].endsFree)
            ++pi;
        return pi == count;
    }

    QVarLengthArray<Part, 32> parts;
    char32_t escape;
};

void dropPattern(void* p)
{
    // SQLite calls this when it discards the stored pattern, which likeFunction made with new.
    delete static_cast<LikePattern*>(p);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // x LIKE y [ESCAPE z] calls like(y, x [, z]).
    for (int i = 0; i < argc; ++i) {
        // A Null in any argument makes the result Null, neither true nor false, so a WHERE does
        // not let the row through.
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    // 0 stands for no escape character, and LikePattern then skips its escape test.
    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        if (sqlite3_value_bytes(argv[2]) == 1 && e[0] < 0x80) {
            escape = e[0];
        } else {
            const QString text = textArg(argv[2]);
            if (text.size() != 1) {
                sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
                return;
            }
            escape = text[0].unicode();
        }
    }
    // The pattern is read once per statement while it stays the same (a bound
    // parameter), not once per row.
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    LikePattern* made = nullptr;
    // The stored pattern is tied to the first argument alone. The escape is another argument and
    // decides how the pattern is split, so a different one forces a new reading.
    if (!pattern || pattern->escape != escape) {
        CodePoints p;
        textCodePoints(argv[0], p);
        pattern = made = new LikePattern(p, escape);
    }
    CodePoints t;
    textCodePoints(argv[1], t);
    sqlite3_result_int(ctx, pattern->matches(t) ? 1 : 0);
    // SQLite may drop it at once, so it is handed over last.
    if (made)
        sqlite3_set_auxdata(ctx, 0, made, dropPattern);
}

void caseFunction(sqlite3_context* ctx, sqlite3_value* v, bool upper)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textArg(v);
    // The size is taken after the change, because case mapping can alter the length: "ß" becomes
    // "SS" in upper case.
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
    // Uses the function behind the SQL collation, so lists sorted in C++ and by the database
    // follow one order. The result is then narrowed to -1, 0 or 1.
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
    // A null QChar as escape means none. The pattern is parsed on each call, without the reuse
    // that likeFunction gets from SQLite.
    return LikePattern(p, escape.unicode()).matches(t);
}

QString likeContains(QStringView text)
{
    QString pattern;
    pattern.reserve(text.size() + 8);
    pattern += QLatin1Char('%');
    for (const QChar c : text) {
        // Each wildcard of LikePattern gets the escape before it, so it is matched as itself. The
        // result works only with kLikeEscape as the escape character, in SQL by an ESCAPE clause.
        // An empty text gives "%%", which matches any text.
        if (QStringView(u"%*_?#\\").contains(c))
            pattern += QLatin1Char(kLikeEscape);
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

bool registerTextFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Registration holds for this one connection, so each connection needs its own call before SQL
    // uses the collation or these functions. Taking the name "like" with 2 and 3 arguments
    // replaces what the LIKE operator runs, without and with ESCAPE. The chain stops at the first
    // failure.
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
