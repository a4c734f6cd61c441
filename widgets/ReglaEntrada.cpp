#include "widgets/ReglaEntrada.h"

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "platform/text/ControlChars.h"

namespace vorlu {

namespace {

// Whether pos falls inside a surrogate pair.
bool dinsParella(const QString& text, qsizetype pos)
{
    return pos > 0 && pos < text.size() && text.at(pos - 1).isHighSurrogate() && text.at(pos).isLowSurrogate();
}

// The next boundary between two characters; Qt's finder also gives some inside
// a surrogate pair (an emoji after a Devanagari letter), which are none.
qsizetype limitSeguent(QTextBoundaryFinder& limits, const QString& text)
{
    qsizetype p = limits.toNextBoundary();
    while (p != -1 && dinsParella(text, p))
        p = limits.toNextBoundary();
    return p;
}

// Moves a position off the middle of a surrogate pair: back for a start, on for
// an end.
int foraDeParella(const QString& text, int pos, bool enrere)
{
    if (dinsParella(text, pos))
        return enrere ? pos - 1 : pos + 1;
    return pos;
}

int prefixComu(const QString& a, const QString& b, int maxim)
{
    int k = 0;
    while (k < maxim && a.at(k) == b.at(k))
        ++k;
    return k;
}

int sufixComu(const QString& a, const QString& b, int maxim)
{
    int s = 0;
    while (s < maxim && a.at(a.size() - 1 - s) == b.at(b.size() - 1 - s))
        ++s;
    return s;
}

// The edit whose unchanged start is k characters and unchanged end s, with k
// and s moved off the middle of a surrogate pair.
EdicioText edicioAmb(const QString& abans, const QString& despres, int k, int s)
{
    if (k > 0 && QChar::isHighSurrogate(abans.at(k - 1).unicode()))
        --k;
    if (s > 0 && QChar::isLowSurrogate(abans.at(abans.size() - s).unicode()))
        --s;
    const int fiDespres = int(despres.size()) - s;
    return {k, int(abans.size()) - s, despres.mid(k, fiDespres - k)};
}

} // namespace

bool esSaltLinia(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x0B: // VT
    case 0x0C: // FF
    case 0x85: // NEL
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString textAdmes(const QString& text, bool diversesLinies)
{
    QString out;
    out.reserve(text.size());
    bool enSalts = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (esSaltLinia(c)) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            if (diversesLinies) {
                out += QLatin1Char('\n');
            } else if (!enSalts) {
                // One blank for the run, so pasted lines keep their words apart.
                out += QLatin1Char(' ');
                enSalts = true;
            }
            continue;
        }
        if (esControlRefusat(c))
            continue;
        if (c.isSurrogate()) {
            // Half a pair is no character: only whole pairs pass.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
                enSalts = false;
            }
            continue;
        }
        out += c;
        enSalts = false;
    }
    return out;
}

int mesuraText(const QString& text, const ReglaEntrada& regla)
{
    const QString desat = regla.forma ? regla.forma(text) : text;
    if (desat.isEmpty())
        return 0;
    const int salt = regla.diversesLinies ? std::max(1, regla.saltLinia) : 1;
    QTextBoundaryFinder limits(QTextBoundaryFinder::Grapheme, desat);
    int n = 0;
    qsizetype inici = 0;
    for (qsizetype p = limitSeguent(limits, desat); p > inici; p = limitSeguent(limits, desat)) {
        n += esSaltLinia(desat.at(inici)) ? salt : 1;
        inici = p;
    }
    return n;
}

EdicioText edicioEntre(const QString& abans, const QString& despres, int cursor)
{
    const int na = int(abans.size());
    const int nd = int(despres.size());
    if (cursor >= 0 && cursor <= nd) {
        // What follows the cursor was there before: the insertion ends at it.
        const int s = nd - cursor;
        if (s <= na && QStringView(despres).mid(cursor) == QStringView(abans).right(s))
            return edicioAmb(abans, despres, prefixComu(abans, despres, std::min(cursor, na - s)), s);
    }
    const int k = prefixComu(abans, despres, std::min(na, nd));
    return edicioAmb(abans, despres, k, sufixComu(abans, despres, std::min(na, nd) - k));
}

TextEditat editarText(const QString& abans, const EdicioText& edicio, const ReglaEntrada& regla)
{
    const int n = int(abans.size());
    int inici = std::clamp(edicio.inici, 0, n);
    int fi = std::clamp(edicio.fi, 0, n);
    if (fi < inici)
        std::swap(inici, fi);
    inici = foraDeParella(abans, inici, true);
    fi = foraDeParella(abans, fi, false);

    const QString net = textAdmes(edicio.inserit, regla.diversesLinies);
    const QString cap = abans.left(inici);
    const QString cua = abans.mid(fi);
    const QString sencer = cap + net + cua;
    // What only takes text away is taken.
    if (regla.limit <= 0 || net.isEmpty())
        return {sencer, inici + int(net.size()), net};
    const int sostre = std::max({regla.limit, regla.sostre, mesuraText(abans, regla)});
    if (mesuraText(sencer, regla) <= sostre)
        return {sencer, inici + int(net.size()), net};

    // Where the insertion may end: the boundaries between its characters as
    // they stand in the text.
    QList<int> talls{0};
    QTextBoundaryFinder limits(QTextBoundaryFinder::Grapheme, sencer);
    limits.setPosition(inici);
    for (qsizetype p = limitSeguent(limits, sencer); p != -1 && p < inici + net.size();
         p = limitSeguent(limits, sencer))
        talls.append(int(p - inici));
    const auto amb = [&](int tall) -> QString { return cap + net.left(tall) + cua; };
    // The most of the insertion that fits, by halves: none of it is taken (what
    // only takes away is), the whole of it is not.
    qsizetype dins = 0;
    qsizetype fora = talls.size();
    while (fora - dins > 1) {
        const qsizetype mig = (dins + fora) / 2;
        if (mesuraText(amb(talls.at(mig)), regla) <= sostre)
            dins = mig;
        else
            fora = mig;
    }
    const int tall = talls.at(dins);
    return {amb(tall), inici + tall, net.left(tall)};
}

} // namespace vorlu
