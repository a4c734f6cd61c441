#pragma once

#include <QString>

// The edit rule of the text boxes as a plain function on text (QtCore only):
// what an edit by the user (typed, pasted, dropped, an input method's text)
// leaves in a box. The boxes' hooks (widgets/EntradaText.h) call it.
//
// What is inserted loses its control characters but the tab, and what is not a
// character at all (half a surrogate pair). Every kind of line break (LF, CR LF,
// CR, VT, FF, NEL, U+2028, U+2029) is one break: a box of several lines keeps it
// as "\n", a box of one line turns a run of them into one blank. A limit counts
// what the user sees as one character (a grapheme cluster), a line break
// counting as the box says, in the text's stored form when the box has one; an
// edit that takes the text past the limit loses the end of what it inserts,
// whole characters only, and nothing of the text already there. An edit that
// leaves the text no longer than it was, or than the text the program put in,
// is taken as it is.
namespace vorlu {

// A text's stored form: what the save keeps of what the box shows (a phone
// without its blanks, "-" and "."). nullptr: the text itself.
using FormaDesada = QString (*)(const QString&);

struct ReglaEntrada
{
    bool diversesLinies = false;
    // The most characters; 0 (or below) for none.
    int limit = 0;
    // What one line break counts toward the limit (two where CR LF is stored).
    int saltLinia = 1;
    FormaDesada forma = nullptr;
    // The measure of the text the program put in: the user may always edit back
    // up to it (a value stored longer than the limit keeps its room).
    int sostre = 0;
};

// One edit: [inici, fi) of the text replaced by inserit.
struct EdicioText
{
    int inici = 0;
    int fi = 0;
    QString inserit;
};

struct TextEditat
{
    QString text;
    int cursor = 0;  // after what was kept of the insertion
    QString inserit; // what was kept of the insertion
};

// What the box holds after the edit. inici and fi are bounded to the text, and
// moved off the middle of a surrogate pair.
TextEditat editarText(const QString& abans, const EdicioText& edicio, const ReglaEntrada& regla);

// The text's measure against a limit: its characters (grapheme clusters) in its
// stored form, a line break counting saltLinia.
int mesuraText(const QString& text, const ReglaEntrada& regla);

// The edit that turned abans into despres, the box's cursor being at cursor
// after it (at the end of what was inserted, where an edit leaves it; another
// place is ignored). The smallest such edit, never splitting a surrogate pair.
EdicioText edicioEntre(const QString& abans, const QString& despres, int cursor);

// The text as such a box takes it: controls left out, line breaks made the box's.
QString textAdmes(const QString& text, bool diversesLinies);

// A line break of any kind (CR LF is two of these that count as one).
bool esSaltLinia(QChar c);

} // namespace vorlu
