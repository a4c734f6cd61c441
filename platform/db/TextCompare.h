#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

namespace vorlu::db {

// The collation every text column is declared with. Other SQLite tools can read
// the file but must register a collation of this name to compare its texts.
inline constexpr char kTextCollation[] = "JETTEXT";

// Jet's comparison of texts: without regard to case, Catalan letters included
// ("À" = "à", "Ç" = "ç", "L·L" = "l·l"); accents count ("a" < "à" < "b").
// Negative, zero or positive.
int compareText(QStringView a, QStringView b);

// The LIKE test, without regard to case: "%" and "*" match any run of
// characters, "_" and "?" one character, "#" one digit; escape, when not null,
// makes the character after it literal.
bool likeMatch(QStringView text, QStringView pattern, QChar escape = QChar());

// The escape character of likeContains' patterns, for the query's ESCAPE clause.
inline constexpr char kLikeEscape = '\\';
// "x LIKE ? ESCAPE '\\'" with this pattern bound keeps the texts that contain the
// text as typed: its wildcards ("%", "*", "_", "?", "#") and the escape itself
// match only themselves; the empty text keeps every text.
QString likeContains(QStringView text);

// Registers on the connection the collation above, like() (so "x LIKE y" follows
// likeMatch), and the text functions UCase and LCase. false when SQLite refuses.
bool registerTextFunctions(sqlite3* db);

} // namespace vorlu::db
