/*
 * Turns a Diari into its text and back. TextDiari writes the header and the moves first, because
 * the sum covers the bytes before its own line. LlegirDiari goes the other way round: it takes off
 * the end, checks the sum, and only then parses the lines. Both use the same two name tables, so a
 * word is written and read alike.
 */
#include "online/Diari.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace vorlu {

namespace {

// These words are the format on disk: with one changed, LlegirDiari refuses the journals already
// written.
const QByteArray kCapcalera = "VORLU-ACTUALITZACIO";
const QByteArray kVersio = "2";
// The format an earlier version wrote: the same lines, without the sum.
const QByteArray kVersioAntiga = "1";
const QByteArray kSuma = "SUMA";
const QByteArray kFi = "FI";

struct NomEstat
{
    Diari::Estat estat;
    const char* nom;
};
// A state without a row here would be written as an empty field, which LlegirDiari refuses.
constexpr NomEstat kNomsEstat[] = {
    {Diari::Estat::Endavant, "ENDAVANT"},
    {Diari::Estat::Enrere, "ENRERE"},
    {Diari::Estat::Acabat, "ACABAT"},
};

struct NomTipus
{
    MovimentDiari::Tipus tipus;
    const char* nom;
};
// A kind without a row here would be left out of the text without any error.
constexpr NomTipus kNomsTipus[] = {
    {MovimentDiari::Tipus::Carpeta, "CARPETA"},
    {MovimentDiari::Tipus::Substitueix, "SUBSTITUEIX"},
    {MovimentDiari::Tipus::Afegeix, "AFEGEIX"},
    {MovimentDiari::Tipus::Executable, "EXECUTABLE"},
};

// The sum line's value for the bytes before it.
QByteArray sumaDe(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray TextDiari(const Diari& diari)
{
    QByteArray estat;
    for (const NomEstat& n : kNomsEstat) {
        if (n.estat == diari.estat)
            estat = n.nom;
    }
    QByteArray text = kCapcalera + '\t' + kVersio + '\t' + estat + '\n';
    for (const MovimentDiari& m : diari.moviments) {
        for (const NomTipus& n : kNomsTipus) {
            if (n.tipus == m.tipus)
                text += QByteArray(n.nom) + '\t' + m.cami.toUtf8() + '\n';
        }
    }
    // The right side is worked out before the append, so the sum does not include its own line.
    text += kSuma + '\t' + sumaDe(text) + '\n';
    return text + kFi + '\n';
}

std::optional<Diari> LlegirDiari(const QByteArray& text)
{
    // The sum line and the end: nothing after them, and the sum of every byte before.
    const QByteArray final = '\n' + kFi + '\n';
    if (!text.endsWith(final))
        return std::nullopt;
    const QByteArray cos = text.left(text.size() - final.size());
    // cos ends with the sum line's last character, so the last newline is the one before that
    // line; with no newline at all this gives 0, which is refused.
    const qsizetype liniaSuma = cos.lastIndexOf('\n') + 1;
    if (liniaSuma <= 0 || cos.mid(liniaSuma) != QByteArray(kSuma + '\t' + sumaDe(cos.left(liniaSuma))))
        return std::nullopt;
    QList<QByteArray> linies = cos.left(liniaSuma).split('\n');
    // The text ends in a newline, so split leaves an empty last piece: "a\nb\n" gives "a", "b" and
    // "". At least the header line remains.
    linies.removeLast();
    const QList<QByteArray> capcalera = linies.first().split('\t');
    if (capcalera.size() != 3 || capcalera[0] != kCapcalera || capcalera[1] != kVersio)
        return std::nullopt;
    Diari diari;
    const NomEstat* estat = nullptr;
    for (const NomEstat& n : kNomsEstat) {
        if (capcalera[2] == n.nom)
            estat = &n;
    }
    if (!estat)
        return std::nullopt;
    diari.estat = estat->estat;
    for (qsizetype i = 1; i < linies.size(); ++i) {
        const QByteArray& linia = linies[i];
        const qsizetype tab = linia.indexOf('\t');
        const QByteArray nom = linia.left(tab);
        // A byte-order mark the path starts with is kept, so that the checks see it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString cami = utf8(linia.mid(tab + 1));
        const NomTipus* trobat = nullptr;
        for (const NomTipus& n : kNomsTipus) {
            if (nom == n.nom)
                trobat = &n;
        }
        // tab is -1 in a line without one and 0 when the kind is empty. One bad line refuses the
        // whole journal, so a caller never gets part of the moves.
        if (tab <= 0 || !trobat || cami.isEmpty())
            return std::nullopt;
        diari.moviments.append({trobat->tipus, cami});
    }
    return diari;
}

bool DiariFormatAntic(const QByteArray& text)
{
    // The closing tab keeps a longer number that begins with the same digit from matching.
    return text.startsWith(QByteArray(kCapcalera + '\t' + kVersioAntiga + '\t'));
}

} // namespace vorlu
