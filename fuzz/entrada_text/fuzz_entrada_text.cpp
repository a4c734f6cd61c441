// The edit rule of the text boxes (widgets/ReglaEntrada.h) over any edit: the
// text there before is never changed but the selection replaced, only the head
// of the cleaned insertion goes in, ending between two whole characters, no
// control character but the tab (and a box of several lines' "\n") gets in, and
// a limit is kept unless the edit does not lengthen the text.
//
// Input: six bytes (flags, limit, line break's count, room, selection's start and
// end), then the text before and the inserted text, apart at a 0xFF byte: UTF-8,
// or UTF-16LE (half surrogate pairs and all) when flag 4 is set. With flag 8 the
// rest is steps played on the boxes themselves (passos.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QTextBoundaryFinder>

#include "fuzz/entrada_text/passos.h"
#include "platform/text/ControlChars.h"
#include "widgets/ReglaEntrada.h"

using namespace vorlu;

namespace {

// A phone as its save keeps it.
QString telefon(const QString& t)
{
    QString n = t.trimmed();
    n.remove(QLatin1Char(' '));
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('.'));
    return n;
}

QString decodificar(const QByteArray& b, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(b);
    QString s;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        s += QChar(char16_t(uchar(b.at(i)) | (uchar(b.at(i + 1)) << 8)));
    return s;
}

[[noreturn]] void falla(const char* que, const QString& abans, const QString& inserit)
{
    std::fprintf(stderr, "%s\nabans: %s\ninserit: %s\n", que, abans.toUtf8().toHex(' ').constData(),
                 inserit.toUtf8().toHex(' ').constData());
    std::abort();
}

bool mitjaParella(const QString& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i).isHighSurrogate() && (i + 1 == t.size() || !t.at(i + 1).isLowSurrogate()))
            return true;
        if (t.at(i).isLowSurrogate() && (i == 0 || !t.at(i - 1).isHighSurrogate()))
            return true;
    }
    return false;
}

// Line breaks as the user sees them: CR LF is one.
int salts(const QString& t)
{
    int n = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!esSaltLinia(t.at(i)))
            continue;
        if (t.at(i) == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
            ++i;
        ++n;
    }
    return n;
}

} // namespace

// Qt's and the system's libraries keep what they allocate once for the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6\nleak:libfontconfig\nleak:libglib\nleak:libdbus\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    iniciarCaixes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    const uint8_t flags = data[0];
    if (flags & 8) {
        jugarPassos(data, size);
        return 0;
    }
    ReglaEntrada regla;
    regla.diversesLinies = flags & 1;
    regla.forma = (flags & 2) ? telefon : nullptr;
    regla.limit = data[1] % 64;
    regla.saltLinia = 1 + data[2] % 2;
    regla.sostre = data[3] % 64;
    const QByteArray resta(reinterpret_cast<const char*>(data + 6), qsizetype(size - 6));
    const qsizetype sep = resta.indexOf('\xff');
    const QString abans = decodificar(sep < 0 ? resta : resta.left(sep), flags & 4);
    const QString inserit = sep < 0 ? QString() : decodificar(resta.mid(sep + 1), flags & 4);
    const int n = int(abans.size());
    const EdicioText edicio{data[4] % (n + 1), data[5] % (n + 1), inserit};

    const TextEditat r = editarText(abans, edicio, regla);

    // The selection, its ends off the middle of a surrogate pair.
    int inici = std::min(edicio.inici, edicio.fi);
    int fi = std::max(edicio.inici, edicio.fi);
    if (inici > 0 && inici < n && abans.at(inici - 1).isHighSurrogate() && abans.at(inici).isLowSurrogate())
        --inici;
    if (fi > 0 && fi < n && abans.at(fi - 1).isHighSurrogate() && abans.at(fi).isLowSurrogate())
        ++fi;
    const QString cap = abans.left(inici);
    const QString cua = abans.mid(fi);
    if (!r.text.startsWith(cap) || !r.text.endsWith(cua) || r.text.size() < cap.size() + cua.size())
        falla("the text there before changed", abans, inserit);
    const QString kept = r.text.mid(cap.size(), r.text.size() - cap.size() - cua.size());
    const QString net = textAdmes(inserit, regla.diversesLinies);
    if (!net.startsWith(kept))
        falla("what went in is not the head of the insertion", abans, inserit);
    if (r.cursor != inici + kept.size())
        falla("the cursor is not after what went in", abans, inserit);
    if (textAdmes(net, regla.diversesLinies) != net)
        falla("the cleaned insertion is not clean", abans, inserit);
    for (const QChar c : net) {
        const bool salt = esSaltLinia(c);
        if (salt && !(regla.diversesLinies && c == QLatin1Char('\n')))
            falla("a line break not the box's own", abans, inserit);
        if (!salt && esControlRefusat(c))
            falla("a control character went in", abans, inserit);
    }
    if (mitjaParella(net))
        falla("half a surrogate pair went in", abans, inserit);
    if (!mitjaParella(abans) && mitjaParella(r.text))
        falla("half a surrogate pair in the text after", abans, inserit);
    if (regla.diversesLinies && salts(net) != salts(inserit))
        falla("line breaks lost or added", abans, inserit);
    if (!regla.diversesLinies && salts(net) != 0)
        falla("a line break in a box of one line", abans, inserit);
    if (kept.size() != 0 && kept.size() != net.size()) {
        // Between two whole characters as the text shows them.
        const QString sencer = cap + net + cua;
        QTextBoundaryFinder limits(QTextBoundaryFinder::Grapheme, sencer);
        limits.setPosition(cap.size() + kept.size());
        if (!limits.isAtBoundary())
            falla("half a character went in", abans, inserit);
    }
    if (regla.limit <= 0 && kept != net)
        falla("a box without a limit lost text", abans, inserit);
    if (regla.limit > 0 && !kept.isEmpty()) {
        const int sostre = std::max({regla.limit, regla.sostre, mesuraText(abans, regla)});
        if (mesuraText(r.text, regla) > sostre)
            falla("past the limit", abans, inserit);
    }
    return 0;
}
