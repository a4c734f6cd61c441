#include "widgets/AjustAmplada.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "widgets/EntradaText.h"
#include "widgets/NombreSencer.h"

namespace vorlu {

namespace {

// Room kept between a narrowed control and the edge it must end before.
constexpr int kMargeEstret = 8;
// No control is made narrower than this.
constexpr int kAmpladaMinima = 40;
// A box at least this wide holds a line of free text: it narrows as far as it must.
constexpr int kAmpladaAmple = 300;
// On a control narrowed: the width it had before.
const char* const kAmpladaDibuixada = "vorlu_ampladaDibuixada";
// On a caption over columns of controls: the first control of each.
const char* const kColumnesCapcalera = "vorlu_columnesCapcalera";
// On a caption that may wrap though it stays inside the view: its rank (lowest first).
const char* const kRangCedir = "vorlu_rangCedir";
// A layout is narrowed in at most this many rounds (each narrows what still reaches out).
constexpr int kRondesMaximes = 16;
// A box that lets in at most this many characters holds a code or a number
// (a postcode, a registration number): its usual value fills it.
constexpr int kLimitCurt = 12;

// A widget that only holds others where they stand: a plain widget, a plain
// frame (a framed box or none) or a group box, with no layout.
bool esSostenidor(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    return !w->layout() && (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
                            m == &QGroupBox::staticMetaObject);
}

// A caption that wraps: a check box's, an option's, a plain label's.
bool esTextAjustable(const QWidget* w)
{
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return true;
    const auto* etiqueta = qobject_cast<const QLabel*>(w);
    return etiqueta && !etiqueta->text().isEmpty() && etiqueta->textFormat() != Qt::RichText &&
           !(etiqueta->textFormat() == Qt::AutoText && Qt::mightBeRichText(etiqueta->text()));
}

QString textDe(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return qobject_cast<const QLabel*>(w)->text();
}

void posarTextA(QWidget* w, const QString& text)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else
        qobject_cast<QLabel*>(w)->setText(text);
}

// The caption's words in lines no wider than amplada; a line ends only between
// words, so a word wider than amplada stands alone on its line.
QString enLinies(const QString& text, const QFontMetrics& fm, int amplada)
{
    const QStringList paraules = QString(text)
                                     .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList linies;
    QString linia;
    for (const QString& paraula : paraules) {
        const QString mes = linia.isEmpty() ? paraula : linia + QLatin1Char(' ') + paraula;
        if (!linia.isEmpty() && fm.size(Qt::TextShowMnemonic, mes).width() > amplada) {
            linies << linia;
            linia = paraula;
        } else {
            linia = mes;
        }
    }
    if (!linia.isEmpty())
        linies << linia;
    return linies.join(QLatin1Char('\n'));
}

bool hiEs(const QLayout* disposicio, const QWidget* w)
{
    for (int i = 0; i < disposicio->count(); ++i) {
        QLayoutItem* item = disposicio->itemAt(i);
        if (item->widget() == w || (item->layout() && hiEs(item->layout(), w)))
            return true;
    }
    return false;
}

// A control laid out by its parent's layout (or one nested in it), not placed by its parent.
bool enDisposicio(const QWidget* w)
{
    return w->parentWidget() && w->parentWidget()->layout() && hiEs(w->parentWidget()->layout(), w);
}

bool deAmpladaFixa(const QWidget* w)
{
    return w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth();
}

// A short box's usual value: as many digits as it lets in (a postcode's five);
// empty for a box of free text.
QString valorUsual(const QLineEdit* caixa)
{
    const int limit = limitEntrada(caixa);
    return limit > 0 && limit <= kLimitCurt ? QString(limit, QLatin1Char('0')) : QString();
}

// The width the box needs to show text whole in its font: the text, its margins
// and the box's frame.
int ampladaPerText(const QLineEdit* caixa, const QString& text)
{
    return caixa->fontMetrics().horizontalAdvance(text) + caixa->width() - espaiDelText(caixa);
}

// Narrows one control to amplada: a caption wraps to it, as tall as its lines
// need; another control is made that narrow. False where it cannot be narrower.
bool estrenyerControl(QWidget* w, int amplada)
{
    amplada = std::max(amplada, kAmpladaMinima);
    if (amplada >= w->width())
        return false;
    const bool disposat = enDisposicio(w);
    if (esTextAjustable(w)) {
        const QString text = textDe(w);
        const QFontMetrics fm = w->fontMetrics();
        // What the control draws beside its caption: the check's box, the label's margins.
        const int voltant = std::max(0, w->sizeHint().width() - fm.size(Qt::TextShowMnemonic, text).width());
        const QString linies = enLinies(text, fm, amplada - voltant);
        // The room a least height keeps over its line (a heading's, for its capitals' accents).
        const int sobreLinia =
            w->minimumHeight() > 0 ? std::max(0, w->minimumHeight() - w->sizeHint().height()) : 0;
        bool canvi = linies != text;
        if (canvi)
            posarTextA(w, linies);
        if (w->minimumHeight() > 0 && w->minimumHeight() < w->sizeHint().height() + sobreLinia)
            w->setMinimumHeight(w->sizeHint().height() + sobreLinia);
        // As wide as its widest line, where a word is wider than amplada.
        const int fins = std::max(amplada, w->sizeHint().width());
        const int alcada = std::max(w->height(), w->sizeHint().height());
        if (alcada > w->maximumHeight() || w->minimumHeight() == w->maximumHeight())
            w->setFixedHeight(alcada);
        if (disposat) {
            // The layout may stretch it past its lines: it ends where they may.
            if (w->maximumWidth() > fins) {
                w->setMaximumWidth(fins);
                canvi = true;
            }
            if (w->minimumWidth() > fins)
                w->setMinimumWidth(fins);
            return canvi;
        }
        const int nova = std::min(w->width(), fins);
        canvi = canvi || nova < w->width();
        if (w->minimumWidth() > nova)
            w->setMinimumWidth(nova);
        if (w->maximumWidth() < w->minimumWidth())
            w->setMaximumWidth(w->minimumWidth());
        w->resize(nova, alcada);
        return canvi;
    }
    // A control that lays out parts of its own (a bar of buttons, tabs) keeps
    // what they need; a box, a list or a grid scrolls or elides what it holds.
    if (!qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QLineEdit*>(w) &&
        !qobject_cast<const QComboBox*>(w))
        amplada = std::max(amplada, w->minimumSizeHint().width());
    if (!w->property(kAmpladaDibuixada).isValid())
        w->setProperty(kAmpladaDibuixada, w->width());
    const int dibuixada = w->property(kAmpladaDibuixada).toInt();
    const auto* caixa = qobject_cast<const QLineEdit*>(w);
    if (const QString valor = caixa ? valorUsual(caixa) : QString(); !valor.isEmpty()) {
        // A short box shows its usual value whole.
        amplada = std::max(amplada, ampladaPerText(caixa, valor));
    } else if (dibuixada < kAmpladaAmple && !qobject_cast<const QAbstractScrollArea*>(w)) {
        // A small box of free text keeps three quarters of the width it was
        // drawn with: the boxes beside it keep theirs.
        amplada = std::max(amplada, dibuixada * 3 / 4);
    }
    if (amplada >= w->width())
        return false;
    if (!disposat) {
        if (w->minimumWidth() > amplada)
            w->setMinimumWidth(amplada);
        if (w->maximumWidth() < w->minimumWidth())
            w->setMaximumWidth(w->minimumWidth());
        w->resize(amplada, w->height());
        return true;
    }
    bool canvi = false;
    if (deAmpladaFixa(w)) {
        w->setFixedWidth(amplada);
        canvi = true;
    } else if (w->minimumWidth() > amplada || w->minimumSizeHint().width() > amplada) {
        w->setMinimumWidth(amplada);
        canvi = true;
    }
    return canvi;
}

bool estrenyerDisposicio(QWidget* titular, int amplada);

// The width of a caption's widest word with what the control draws beside it.
int paraulaMesAmpla(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QString text = textDe(w);
    const int voltant = std::max(0, w->sizeHint().width() - fm.size(Qt::TextShowMnemonic, text).width());
    int mes = 0;
    for (const QString& paraula : QString(text)
                                      .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts))
        mes = std::max(mes, fm.size(Qt::TextShowMnemonic, paraula).width());
    return mes + voltant;
}

// Wraps the captions of titular's lowest rank that may give way, to the width
// that takes sobra off the widest of them but no narrower than any one's widest
// word. True when one wrapped; the rank is spent either way, and queda tells
// whether there was one.
bool cedirRang(QWidget* titular, int sobra, bool& queda)
{
    QList<QWidget*> rang;
    int minim = 0;
    for (QWidget* w : titular->findChildren<QWidget*>()) {
        const QVariant v = w->property(kRangCedir);
        if (!v.isValid() || v.toInt() < 0 || !esTextAjustable(w) || !enDisposicio(w))
            continue;
        if (rang.isEmpty() || v.toInt() < minim) {
            rang = {w};
            minim = v.toInt();
        } else if (v.toInt() == minim) {
            rang << w;
        }
    }
    queda = !rang.isEmpty();
    int mesAmple = 0;
    int paraula = 0;
    for (const QWidget* w : std::as_const(rang)) {
        mesAmple = std::max(mesAmple, w->width());
        paraula = std::max(paraula, paraulaMesAmpla(w));
    }
    const int amplada = std::max(mesAmple - sobra, paraula);
    bool canvi = false;
    for (QWidget* w : std::as_const(rang)) {
        w->setProperty(kRangCedir, -1);
        canvi = estrenyerControl(w, amplada) || canvi;
    }
    return canvi;
}

// The foot of the lowest child of a holder, in its pixels.
int baixDels(const QWidget* sostenidor)
{
    int baix = 0;
    for (const QWidget* f : sostenidor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!f->isWindow())
            baix = std::max(baix, f->geometry().bottom() + 1);
    return baix;
}

// After the children of a parent that places them narrowed (abans: each with
// the place it had), those that grew taller (a caption wrapped to more lines)
// push the controls under them down by as much; a framed box around one grows
// with it. True when something moved.
bool apartarSota(const QList<QPair<QWidget*, QRect>>& abans)
{
    // By their feet: what lies above a control, or inside a box, comes first.
    QList<QPair<QWidget*, QRect>> perPeu = abans;
    std::sort(perPeu.begin(), perPeu.end(), [](const auto& a, const auto& b) {
        return a.second.bottom() != b.second.bottom() ? a.second.bottom() < b.second.bottom()
                                                      : a.second.height() < b.second.height();
    });
    // Each control's place before, how far its foot went down, and where a
    // control that grew taller ends now.
    struct Peu
    {
        QRect lloc;
        int baixa;
        int fi;
    };
    QList<Peu> peus;
    bool canvi = false;
    for (const auto& [c, lloc] : std::as_const(perPeu)) {
        int empenta = 0;
        int dins = 0;
        for (const Peu& altre : std::as_const(peus)) {
            // Above it: higher, and its foot above its middle (a line or two of
            // overlap is what a window drawn in twips rounds to); one that grew
            // ends above it.
            if (altre.lloc.top() < lloc.top() && altre.lloc.bottom() < lloc.center().y())
                empenta = std::max({empenta, altre.baixa, altre.fi - lloc.top()});
            else if (lloc.contains(altre.lloc))
                dins = std::max(dins, altre.baixa);
        }
        if (empenta > 0) {
            c->move(c->x(), lloc.top() + empenta);
            canvi = true;
        }
        const int creixCaixa = esSostenidor(c) ? std::max(0, dins - empenta) : 0;
        if (creixCaixa > 0) {
            c->resize(c->width(), c->height() + creixCaixa);
            canvi = true;
        }
        const int creix = c->height() - lloc.height();
        const int baixa = empenta + std::max(0, creix);
        if (baixa > 0)
            peus.append({lloc, baixa, creix > 0 && !esSostenidor(c) ? c->geometry().bottom() + 1 : 0});
    }
    return canvi;
}

// Where a child standing at lloc must end: before limit, less the room it kept
// to the right side of a framed box it stands in (marcs) that ends past limit.
int finsDins(const QRect& lloc, int limit, const QList<QRect>& marcs)
{
    int fins = limit;
    for (const QRect& marc : marcs)
        if (marc != lloc && marc.contains(lloc) && marc.right() + 1 > limit)
            fins = std::min(fins, limit - (marc.right() - lloc.right()));
    return fins;
}

// Whether two places stand in one row: the middle of one within the other's height.
bool enFila(const QRect& a, const QRect& b)
{
    return (a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
           (b.center().y() >= a.top() && b.center().y() <= a.bottom());
}

// A child still past its edge once narrowed (a one-word option, a short box
// that keeps its usual value) moves left in its row (abans: the children as
// they stood): into the room the control beside it gave, then by what the
// controls further left give narrowing, those between moving with it. So a
// framed box narrowed keeps each control it held. True when one moved.
bool apropar(const QList<QPair<QWidget*, QRect>>& abans, int limit, const QList<QRect>& marcs)
{
    QList<QPair<QWidget*, QRect>> perEsquerra = abans;
    std::sort(perEsquerra.begin(), perEsquerra.end(),
              [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
    bool canvi = false;
    for (const auto& [control, lloc] : std::as_const(perEsquerra)) {
        QWidget* const c = control; // a name the lambda below can capture
        if (esSostenidor(c))
            continue;
        int sobra = c->geometry().right() + 1 - finsDins(lloc, limit, marcs);
        if (sobra <= 0)
            continue;
        // Its row on its left, the nearest first.
        QList<QPair<QWidget*, QRect>> fila;
        for (const auto& [v, llocV] : std::as_const(abans))
            if (v != c && !esSostenidor(v) && enFila(llocV, lloc) && llocV.right() < lloc.left())
                fila.append({v, llocV});
        std::sort(fila.begin(), fila.end(),
                  [](const auto& a, const auto& b) { return a.second.right() > b.second.right(); });
        const auto moure = [&](int dx, qsizetype fins) {
            for (qsizetype j = 0; j < fins; ++j)
                fila[j].first->move(fila[j].first->x() - dx, fila[j].first->y());
            c->move(c->x() - dx, c->y());
            sobra -= dx;
            canvi = true;
        };
        if (!fila.isEmpty()) {
            // As far from the nearest as they stood.
            const auto& [vei, llocVei] = fila.first();
            const int lliure =
                c->x() - (vei->geometry().right() + 1) - (lloc.left() - (llocVei.right() + 1));
            if (lliure > 0)
                moure(std::min(lliure, sobra), 0);
        }
        for (qsizetype i = 0; i < fila.size() && sobra > 0; ++i) {
            QWidget* vei = fila[i].first;
            const int ample = vei->width();
            estrenyerControl(vei, ample - sobra);
            if (const int dona = ample - vei->width(); dona > 0)
                moure(std::min(dona, sobra), i);
        }
    }
    return canvi;
}

// The captions among pare's children that head columns, placed over them as
// they stand now. True when one moved.
bool sobreLesColumnes(QWidget* pare)
{
    bool canvi = false;
    for (QWidget* c : pare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect columnes;
        for (const QVariant& v : c->property(kColumnesCapcalera).toList())
            if (const auto* columna = qobject_cast<const QWidget*>(v.value<QObject*>()))
                columnes |= QRect(columna->mapTo(pare, QPoint(0, 0)), columna->size());
        if (columnes.isEmpty())
            continue;
        const int ample = std::max(columnes.width(), c->sizeHint().width());
        const QRect lloc(columnes.center().x() - ample / 2, c->y(), ample, c->height());
        if (lloc != c->geometry()) {
            if (c->minimumWidth() > ample)
                c->setMinimumWidth(ample);
            c->setGeometry(lloc);
            canvi = true;
        }
    }
    return canvi;
}

// The children of a parent that places them, each ending before limit (in the
// parent's pixels): a holder narrows with what it holds, and grows to hold what
// grew taller in it.
bool estrenyerLlocs(QWidget* pare, int limit)
{
    bool canvi = false;
    QList<QPair<QWidget*, QRect>> abans;
    for (QWidget* c : pare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->layout())
            abans.append({c, c->geometry()});
    // A control drawn inside a framed box beside it keeps its room to the box's
    // right side: it ends that far before the limit.
    QList<QRect> marcs;
    for (const QWidget* c : pare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* marc = qobject_cast<const QFrame*>(c);
        if (!c->isWindow() && esSostenidor(c) &&
            (qobject_cast<const QGroupBox*>(c) || (marc && marc->frameShape() != QFrame::NoFrame)))
            marcs << c->geometry();
    }
    for (QWidget* c : pare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow())
            continue;
        const QRect lloc = c->geometry();
        const int fins = finsDins(lloc, limit, marcs);
        const int amplada = fins - lloc.x();
        if (lloc.right() + 1 <= fins || amplada < kAmpladaMinima)
            continue;
        if (c->layout()) {
            if (estrenyerDisposicio(c, amplada)) {
                c->resize(std::max(amplada, c->minimumSizeHint().width()), c->height());
                canvi = true;
            }
        } else if (esSostenidor(c)) {
            const auto* marc = qobject_cast<const QFrame*>(c);
            const bool ambVora =
                qobject_cast<const QGroupBox*>(c) || (marc && marc->frameShape() != QFrame::NoFrame);
            const int vora = ambVora ? kMargeEstret : 0;
            const int baixAbans = baixDels(c);
            canvi = estrenyerLlocs(c, amplada - vora) || canvi;
            // Taller by what grew in it.
            if (const int creix = baixDels(c) - baixAbans; creix > 0) {
                c->resize(c->width(), c->height() + creix);
                canvi = true;
            }
            // No narrower than what it holds now ends: a control that stays is not cut.
            int dreta = 0;
            for (const QWidget* f : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!f->isWindow())
                    dreta = std::max(dreta, f->geometry().right() + 1 + vora);
            const int nova = std::max(amplada, dreta);
            if (nova < lloc.width()) {
                if (c->minimumWidth() > nova)
                    c->setMinimumWidth(nova);
                c->resize(nova, c->height());
                canvi = true;
            }
        } else {
            canvi = estrenyerControl(c, amplada) || canvi;
        }
    }
    canvi = apropar(abans, limit, marcs) || canvi;
    canvi = apartarSota(abans) || canvi;
    return sobreLesColumnes(pare) || canvi;
}

// Lays every layout under titular out again at its widget's present size,
// hidden widgets' too (a view that shows later).
void redisposar(QWidget* titular)
{
    QList<QWidget*> amb{titular};
    amb << titular->findChildren<QWidget*>();
    for (QWidget* w : amb) {
        if (w->layout() && (w == titular || !w->isWindow())) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
    }
}

// The controls of titular's layout, through the widgets that hold others by a
// layout or where they stand, each with its parent placing it or not.
void controlsDe(QWidget* w, QList<QWidget*>& controls)
{
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow())
            continue;
        if (c->layout() || esSostenidor(c)) {
            // A holder with a width of its own narrows too.
            if (c->minimumWidth() > 0)
                controls << c;
            controlsDe(c, controls);
        } else {
            controls << c;
        }
    }
}

// The control beside c on its left in the same row of the same parent, the
// nearest; nullptr for none.
QWidget* alCostat(const QWidget* c)
{
    QWidget* vei = nullptr;
    const QRect lloc = c->geometry();
    for (QWidget* w : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        if (w == c || w->isWindow() || w->isHidden() != c->isHidden() || r.right() >= lloc.left() ||
            r.center().y() < lloc.top() || r.center().y() > lloc.bottom() || !enDisposicio(w))
            continue;
        if (!vei || r.right() > vei->geometry().right())
            vei = w;
    }
    return vei;
}

// A control that reaches past the edge by sobra and cannot narrow (a unit
// after a box, a one-word option) is pushed in by the nearest control on its
// left in its row that can give that room (a caption let give way waits for
// its rank).
bool cedirAlCostat(const QWidget* c, int sobra)
{
    for (QWidget* vei = alCostat(c); vei; vei = alCostat(vei))
        if (!vei->layout() && !esSostenidor(vei) && !vei->property(kRangCedir).isValid() &&
            estrenyerControl(vei, vei->width() - sobra))
            return true;
    return false;
}

// Narrows the controls of titular's layout that reach past amplada, round after
// round, until its layout fits amplada or nothing narrows further.
bool estrenyerDisposicio(QWidget* titular, int amplada)
{
    bool canvi = false;
    QLayout* disposicio = titular->layout();
    int limit = amplada - std::max(disposicio->contentsMargins().right(), 0);
    for (int ronda = 0; ronda < kRondesMaximes; ++ronda) {
        redisposar(titular);
        const int minim = disposicio->totalMinimumSize().width();
        if (minim <= amplada)
            break;
        titular->resize(minim, titular->height());
        redisposar(titular);
        QList<QWidget*> controls;
        controlsDe(titular, controls);
        bool ara = false;
        bool creua = false;
        int mesADreta = 0;
        // Controls past the edge that could not narrow, with how far they reach past it.
        QList<QPair<QWidget*, int>> encallats;
        for (QWidget* c : controls) {
            const int dreta = c->mapTo(titular, QPoint(c->width(), 0)).x();
            // Where the least width of a control the layout stretches ends.
            const int dretaMinima =
                dreta - c->width() + std::max(c->minimumWidth(), c->minimumSizeHint().width());
            if (!c->layout() && !esSostenidor(c))
                mesADreta = std::max(mesADreta, std::min(dreta, dretaMinima));
            if (dreta <= limit)
                continue;
            creua = creua || (!c->layout() && !esSostenidor(c) && dretaMinima > limit);
            const int nova = c->width() - (dreta - limit);
            bool estret = false;
            if (c->layout() || esSostenidor(c)) {
                if (c->minimumWidth() > nova) {
                    c->setMinimumWidth(std::max(nova, 0));
                    estret = true;
                }
                if (!c->layout() && c->width() > nova && !enDisposicio(c))
                    estret = estrenyerLlocs(c, nova) || estret;
            } else {
                estret = estrenyerControl(c, nova);
                if (!estret && enDisposicio(c))
                    encallats.append({c, dreta - limit});
            }
            ara = ara || estret;
        }
        // Nothing that reaches past it narrows further: the captions let give way wrap, a rank at a time.
        for (bool queda = true; !ara && queda;)
            ara = cedirRang(titular, minim - amplada, queda);
        // Then the controls beside those that could not narrow give the room.
        if (!ara) {
            for (const auto& [c, sobra] : encallats)
                ara = cedirAlCostat(c, sobra) || ara;
        }
        // Nothing reaches past it, yet the layout is wider than amplada (the
        // margins of the frames its controls stand in): the edge moves in by
        // what is left over.
        if (!ara && !creua && mesADreta > 0) {
            limit = std::min(limit, mesADreta) - (minim - amplada);
            continue;
        }
        if (!ara)
            break;
        canvi = true;
    }
    // Where the layout still does not fit, the view scrolls sideways: a control
    // the layout stretches wider than the view is made no wider, so that it can
    // come whole into it.
    redisposar(titular);
    if (disposicio->totalMinimumSize().width() > amplada) {
        const int vista = amplada - 2 * kMargeEstret;
        QList<QWidget*> controls;
        controlsDe(titular, controls);
        for (QWidget* c : controls) {
            const int minim = c->minimumWidth() > 0 ? c->minimumWidth() : c->minimumSizeHint().width();
            if (!c->layout() && !esSostenidor(c) && enDisposicio(c) && c->width() > vista &&
                c->maximumWidth() > vista && minim <= vista) {
                c->setMaximumWidth(vista);
                canvi = true;
            }
        }
    }
    return canvi;
}

} // namespace

bool estrenyerAAmplada(QWidget* contingut, int amplada)
{
    if (contingut->layout()) {
        const int abans = contingut->minimumWidth();
        contingut->setMinimumWidth(0);
        const bool canvi = estrenyerDisposicio(contingut, amplada);
        // Never narrower than its layout needs: the layout would squeeze its controls.
        contingut->setMinimumWidth(
            std::max(std::min(abans, amplada), contingut->layout()->totalMinimumSize().width()));
        contingut->resize(contingut->minimumWidth(), contingut->height());
        return canvi;
    }
    const bool canvi = estrenyerLlocs(contingut, amplada - kMargeEstret);
    int dreta = amplada;
    for (const QWidget* c : contingut->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow())
            dreta = std::max(dreta, c->geometry().right() + 1);
    contingut->setMinimumWidth(std::min(contingut->minimumWidth(), dreta));
    return canvi;
}

void encapcalar(QWidget* caption, const QList<QWidget*>& columnes)
{
    QVariantList llista;
    for (QWidget* c : columnes)
        llista << QVariant::fromValue<QObject*>(c);
    caption->setProperty(kColumnesCapcalera, llista);
}

void cedirSiNoHiCap(QWidget* caption, int rank)
{
    caption->setProperty(kRangCedir, rank);
}

bool escurcarALaVista(QWidget* contingut, int alcada)
{
    const int maxima = alcada - 2 * kMargeEstret;
    bool canvi = false;
    for (QAbstractScrollArea* llista : contingut->findChildren<QAbstractScrollArea*>()) {
        if (llista->minimumHeight() > maxima && maxima >= kAmpladaMinima && enDisposicio(llista) &&
            !qobject_cast<QAbstractScrollArea*>(llista->parentWidget())) {
            llista->setMinimumHeight(maxima);
            canvi = true;
        }
    }
    return canvi;
}

} // namespace vorlu
