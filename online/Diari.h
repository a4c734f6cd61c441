#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

// The journal of an update's replacement of the program's files, as text, and
// the names of the update's folder it lies in.
namespace vorlu {

// The update's folder in the program folder, and its parts: the package as
// unpacked, the old files set aside, the journal.
inline const QString kCarpetaActualitzacio = QStringLiteral(".actualitzacio");
inline const QString kSubcarpetaNou = QStringLiteral("nou");
inline const QString kSubcarpetaAntic = QStringLiteral("antic");
inline const QString kFitxerDiari = QStringLiteral("diari");

// One line of the journal, in the order they are carried out.
struct MovimentDiari
{
    enum class Tipus
    {
        Carpeta,     // a folder the update creates
        Substitueix, // a file the update replaces; the old one goes to antic/
        Afegeix,     // a file the update adds
        Executable   // the executable; the old one stays as Backup.exe
    };
    Tipus tipus = Tipus::Afegeix;
    QString cami; // relative to the program folder, "/" between folders

    bool operator==(const MovimentDiari&) const = default;
};

struct Diari
{
    enum class Estat
    {
        Endavant, // the replacement goes forward
        Enrere,   // it is being rolled back
        Acabat    // every move is settled, one way or the other: only cleaning is left
    };
    Estat estat = Estat::Endavant;
    QList<MovimentDiari> moviments;

    bool operator==(const Diari&) const = default;
};

// The journal's text: UTF-8, one line each, a tab between the fields:
//   VORLU-ACTUALITZACIO <tab> 2 <tab> ENDAVANT, ENRERE or ACABAT
//   CARPETA | SUBSTITUEIX | AFEGEIX | EXECUTABLE <tab> relative path
//   SUMA <tab> the SHA-256 of every byte before this line, 64 lower-case hexadecimal digits
//   FI
QByteArray TextDiari(const Diari& diari);
// nullopt for a text that is not a whole journal of this format whose sum holds:
// any byte changed, lost or added fails.
std::optional<Diari> LlegirDiari(const QByteArray& text);
// True for a journal of the format an earlier version wrote (format 1, without
// its sum): nothing in it can be checked.
bool DiariFormatAntic(const QByteArray& text);

} // namespace vorlu
