#include "reports/signing/Segell.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace vorlu {

namespace {

constexpr double kMidaSegell = 10;
constexpr double kMidaMinima = 6;
// Baseline to baseline, in sizes: Tahoma's accented capitals rise 1.02 sizes
// above the baseline and the line above descends 0.21 below its own.
constexpr double kInterlineat = 1.3;
constexpr double kAltAccents = 1.05;
// Where the text starts: 10 points in, its top 60 points above the stamp's bottom.
constexpr double kEsquerraSegell = 10;
constexpr double kDaltText = 60;
// Room kept clear at the stamp's right, top and bottom edges.
constexpr double kMargeDreta = 10;
constexpr double kMargeDalt = 2;
constexpr double kMargeBaix = 4;

QFont aMida(const QFont& lletra, double mida)
{
    QFont f(lletra);
    f.setPointSizeF(mida);
    return f;
}

double ample(const QString& text, const QFont& lletra, const QPaintDevice* device)
{
    return QFontMetricsF(lletra, device).horizontalAdvance(text);
}

// The parts of the text that fit `amplada` at that font, broken at blanks where
// it has them.
QStringList partir(const QString& text, const QFont& lletra, const QPaintDevice* device, double amplada)
{
    QTextLayout layout(text, lletra, const_cast<QPaintDevice*>(device));
    QTextOption opcio;
    opcio.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcio);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine linia = layout.createLine(); linia.isValid(); linia = layout.createLine()) {
        linia.setLineWidth(amplada);
        parts << text.mid(linia.textStart(), linia.textLength()).trimmed();
    }
    layout.endLayout();
    parts.removeAll(QString());
    return parts.isEmpty() ? QStringList{QString()} : parts;
}

// One line of the text as set: its size and its parts, one per printed line.
struct Bloc
{
    double mida;
    QStringList parts;
};

Bloc ajustar(const QString& text, const QFont& lletra, const QPaintDevice* device, double amplada)
{
    double mida = kMidaSegell;
    const double natural = ample(text, aMida(lletra, mida), device);
    if (natural > amplada) {
        // Smaller in tenths of a point until it fits, the font's widths not
        // scaling quite linearly.
        mida = std::max(kMidaMinima, std::floor(kMidaSegell * amplada / natural * 10) / 10);
        while (mida > kMidaMinima && ample(text, aMida(lletra, mida), device) > amplada)
            mida = std::max(kMidaMinima, mida - 0.1);
    }
    const QFont f = aMida(lletra, mida);
    if (ample(text, f, device) <= amplada)
        return {mida, {text}};
    return {mida, partir(text, f, device, amplada)};
}

// Baselines for the lines from the text's top; the bottom of the last line's
// descent in *fons.
QList<LiniaSegell> posar(const QList<Bloc>& blocs, const QFont& lletra, const QPaintDevice* device, double dalt,
                         double* fons)
{
    QList<LiniaSegell> linies;
    double base = dalt;
    double anterior = 0;
    for (const Bloc& b : blocs) {
        for (const QString& part : b.parts) {
            base += linies.isEmpty() ? QFontMetricsF(aMida(lletra, b.mida), device).ascent()
                                     : kInterlineat * std::max(anterior, b.mida);
            linies.append({part, b.mida, base});
            anterior = b.mida;
        }
    }
    *fons = linies.isEmpty() ? dalt : base + QFontMetricsF(aMida(lletra, anterior), device).descent();
    return linies;
}

} // namespace

QList<LiniaSegell> DisposarSegell(const QString& text, const QFont& lletra, const QPaintDevice* device)
{
    const double amplada = kRectSegell.width() - kEsquerraSegell - kMargeDreta;
    QList<Bloc> blocs;
    for (const QString& linia : text.split(QChar(10)))
        blocs.append(ajustar(linia, lletra, device, amplada));

    const double limit = kRectSegell.height() - kMargeBaix;
    double dalt = kRectSegell.height() - kDaltText;
    double fons = 0;
    QList<LiniaSegell> linies = posar(blocs, lletra, device, dalt, &fons);
    // Up as far as the stamp's top when it reaches below the bottom margin.
    const double primera = blocs.first().mida;
    const double sostre = kMargeDalt + kAltAccents * primera - QFontMetricsF(aMida(lletra, primera), device).ascent();
    while (fons > limit + 1e-6) {
        const double pujada = std::min(fons - limit, dalt - sostre);
        if (pujada > 0.001) {
            dalt -= pujada;
            linies = posar(blocs, lletra, device, dalt, &fons);
            continue;
        }
        // Still too tall: the block wrapped into most lines gives up its last one.
        auto mes = std::max_element(blocs.begin(), blocs.end(),
                                    [](const Bloc& a, const Bloc& b) { return a.parts.size() < b.parts.size(); });
        if (mes == blocs.end() || mes->parts.size() < 2)
            break;
        mes->parts.removeLast();
        mes->parts.last() = QFontMetricsF(aMida(lletra, mes->mida), device)
                                .elidedText(mes->parts.last() + QStringLiteral(" …"), Qt::ElideRight, amplada);
        linies = posar(blocs, lletra, device, dalt, &fons);
    }
    return linies;
}

void DibuixarSegell(QPainter& painter, const QString& text, const QFont& lletra)
{
    painter.setPen(Qt::black);
    for (const LiniaSegell& l : DisposarSegell(text, lletra, painter.device())) {
        painter.setFont(aMida(lletra, l.mida));
        painter.drawText(QPointF(kEsquerraSegell, l.base), l.text);
    }
}

} // namespace vorlu
