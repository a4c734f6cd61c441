/*
 * Measures what a shown window draws and words what does not fit: text larger than its box,
 * controls crossing a frame's line, and content or button rows reaching past the view. The
 * readings share a few helpers, which decide what counts as a control, where it really draws, and
 * which scroll area is the window's own rather than a list's. Hidden widgets and those of other
 * windows are left out, so the window must be shown and laid out first. Readings that depend on
 * the sideways scroll position move the content to its left and then put it back.
 */
#include "tests/shell/pantalla/LecturaVista.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <QtMath>

#include "widgets/Windows.h"

namespace vorlu::test {

QString enParaules(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

namespace {

QString nomDe(const QWidget* w)
{
    // Falls back on the class name, so that a fault about an unnamed widget still says what kind
    // it is.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The lines a plain text takes at amplada pixels wide, wrapped at spaces as a
// text box wraps it (a word wider than that stands alone on its line), and the
// widest of them.
QSize midaTextPla(const QString& text, const QFontMetrics& fm, int amplada, bool ajusta)
{
    int linies = 0;
    int ampla = 0;
    // Empty lines are kept by the split and count towards the height.
    for (const QString& linia : text.split(QLatin1Char('\n'))) {
        if (!ajusta) {
            ++linies;
            ampla = std::max(ampla, fm.horizontalAdvance(linia));
            continue;
        }
        QString fila;
        const auto tancar = [&] {
            ++linies;
            ampla = std::max(ampla, fm.horizontalAdvance(fila.trimmed()));
        };
        for (const QString& paraula : linia.split(QLatin1Char(' '))) {
            const QString mes = fila.isEmpty() ? paraula : fila + QLatin1Char(' ') + paraula;
            // With words 30 px wide, spaces of 5 and a width of 70, "aa bb" takes 65 and fits,
            // while "aa bb cc" would take 100: the line closes at 65 and "cc" starts the next. The
            // test for an empty fila keeps a word wider than the box from leaving a blank line
            // before it.
            if (!fila.isEmpty() && fm.horizontalAdvance(mes.trimmed()) > amplada) {
                tancar();
                fila = paraula;
            } else {
                fila = mes;
            }
        }
        // Closes the line still being filled; for an empty paragraph this is what counts its one
        // line.
        tancar();
    }
    return QSize(ampla, linies * fm.lineSpacing());
}

// Whether the box's scroll bar shows and moves: the user can reach the rest.
bool esPotDesplacar(const QScrollBar* barra)
{
    // Both tests are needed: a bar shown permanently may have no range, and a bar switched off can
    // have a range the user cannot use.
    return barra->isVisible() && barra->maximum() > barra->minimum();
}

// A framed box: a frame with a line or a group box, not a list's or a box's own frame.
bool esMarcAmbLinia(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    // The class must be QFrame itself, since labels, lists and text boxes also derive from QFrame
    // and would pass the cast. Separator lines are frames too, but enclose nothing.
    return f && w->metaObject() == &QFrame::staticMetaObject && f->frameShape() != QFrame::NoFrame &&
           f->frameShape() != QFrame::HLine && f->frameShape() != QFrame::VLine && f->frameWidth() > 0;
}

// The room inside the box's line, in its own pixels.
QRect dinsDeLaLinia(const QWidget* marc)
{
    if (const auto* f = qobject_cast<const QFrame*>(marc)) {
        const int vora = f->frameWidth();
        return f->frameRect().adjusted(vora, vora, -vora, -vora);
    }
    // A group box's line runs along its sides and foot; its caption stands on the top one.
    return marc->rect().adjusted(1, 0, -1, -1);
}

// Whether a lies beneath b, both children of one parent: drawn first.
bool esSota(const QWidget* a, const QWidget* b)
{
    // Qt keeps sibling widgets in stacking order, the last one on top. Both widgets must have the
    // same, non-null parent, or the indexes mean nothing.
    const QObjectList& germans = a->parentWidget()->children();
    return germans.indexOf(a) < germans.indexOf(b);
}

// The scroll area's content scrolled to its left while fer runs.
template <class F> void aLEsquerra(QScrollArea* area, F fer)
{
    // Without an area fer simply runs. With one, the move takes effect at once, so positions
    // mapped inside fer already show the content at its left.
    QScrollBar* barra = area ? area->horizontalScrollBar() : nullptr;
    const int abans = barra ? barra->value() : 0;
    if (barra)
        barra->setValue(barra->minimum());
    fer();
    if (barra)
        barra->setValue(abans);
}

// The push buttons shown of the window, not those of a list's or a bar's own.
QList<QPushButton*> botonsDeFila(QWidget* finestra)
{
    const QScrollArea* ajust = fittingScrollArea(finestra);
    QList<QPushButton*> botons;
    for (QPushButton* b : finestra->findChildren<QPushButton*>()) {
        bool propi = b->window() == finestra && b->isVisible();
        // Climbs from the button to the window and gives up at the first tool bar, tab bar or
        // scroll area. The window's own fitting area is excepted, because the form's buttons lie
        // inside it.
        for (const QWidget* p = b->parentWidget(); propi && p != finestra; p = p->parentWidget())
            propi = !qobject_cast<const QToolBar*>(p) && !qobject_cast<const QTabBar*>(p) &&
                    !(qobject_cast<const QAbstractScrollArea*>(p) && p != ajust);
        if (propi)
            botons << b;
    }
    return botons;
}

// The buttons grouped in rows: one parent, their heights overlapping by more than
// half the shorter's.
QList<QList<QPushButton*>> enFiles(const QList<QPushButton*>& botons)
{
    QList<QList<QPushButton*>> files;
    for (QPushButton* b : botons) {
        const auto mateixa = [b](const QList<QPushButton*>& fila) {
            const QPushButton* primer = fila.first();
            const QRect r = b->geometry();
            const QRect p = primer->geometry();
            // Rows shared by the two buttons, negative when they are apart. For 30 px buttons at
            // tops 10 and 20 it is 39 - 20 + 1 = 20, and 40 > 30 puts them in one row; at tops 10
            // and 25 it is 15, and 30 > 30 fails.
            const int comu = std::min(r.bottom(), p.bottom()) - std::max(r.top(), p.top()) + 1;
            return primer->parentWidget() == b->parentWidget() && comu * 2 > std::min(r.height(), p.height());
        };
        // A button is compared with the first of each row, not the last, so a staircase of buttons
        // does not drift into one long row.
        const auto fila = std::find_if(files.begin(), files.end(), mateixa);
        if (fila == files.end())
            files.append({b});
        else
            fila->append(b);
    }
    return files;
}

} // namespace

bool esControl(const QWidget* c, const QWidget* finestra)
{
    // Anything inside a list, combo box, spin box or tab bar is a part of that control. The
    // window's fitting area is let through, or nothing in a scrolled form would count.
    for (const QWidget* p = c->parentWidget(); p && p != finestra; p = p->parentWidget())
        if ((qobject_cast<const QAbstractScrollArea*>(p) && p != fittingScrollArea(finestra)) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return false;
    if (c == fittingScrollArea(finestra))
        return false;
    // A label without text, or one showing a picture, is not a caption.
    if (const auto* etiqueta = qobject_cast<const QLabel*>(c))
        return !etiqueta->text().isEmpty() && etiqueta->pixmap().isNull();
    // Lists and text boxes are scroll areas that count as one control; a plain QScrollArea only
    // holds others.
    return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           (qobject_cast<const QAbstractScrollArea*>(c) && !qobject_cast<const QScrollArea*>(c));
}

bool esRic(const QLabel* etiqueta)
{
    // AutoText leaves the choice to the text, so the same test that Qt offers for it is applied
    // here.
    return etiqueta->textFormat() == Qt::RichText ||
           (etiqueta->textFormat() == Qt::AutoText && Qt::mightBeRichText(etiqueta->text()));
}

QRect llocDibuixat(const QWidget* c, const QWidget* dins)
{
    // mapTo needs dins to be an ancestor of c.
    const QRect r(c->mapTo(dins, QPoint(0, 0)), c->size());
    if (const auto* etiqueta = qobject_cast<const QLabel*>(c); etiqueta && !esRic(etiqueta)) {
        const QRect contingut = etiqueta->contentsRect().adjusted(etiqueta->margin(), etiqueta->margin(),
                                                                  -etiqueta->margin(), -etiqueta->margin());
        // Makes the ampersand of a shortcut be measured as the underline it draws, not as a
        // character.
        int opcions = int(etiqueta->alignment()) | Qt::TextShowMnemonic;
        if (etiqueta->wordWrap())
            opcions |= Qt::TextWordWrap;
        const QRect text = etiqueta->fontMetrics().boundingRect(contingut, opcions, etiqueta->text());
        // Text larger than the label is cut to the label, as painting cuts it, then moved into the
        // pixels of dins. In a label 200 px wide at x 100, a centred text of 60 starts at 70
        // inside it, so at 170.
        return text.intersected(etiqueta->rect()).translated(r.topLeft());
    }
    if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) {
        // The size hint stands for the box and its text: with a hint 20 px high in a control of
        // 30, the rectangle starts 5 px down.
        const QSize mida = c->sizeHint();
        return QRect(0, (c->height() - mida.height()) / 2, mida.width(), mida.height())
            .intersected(c->rect())
            .translated(r.topLeft());
    }
    return r;
}

int ampladaDelText(const QLineEdit* caixa)
{
    // Filled by hand because QLineEdit keeps its own initStyleOption protected. The style reads
    // the frame width and state from it to work out the contents rectangle.
    QStyleOptionFrame opcio;
    opcio.initFrom(caixa);
    opcio.rect = caixa->rect();
    opcio.lineWidth =
        caixa->hasFrame() ? caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcio, caixa) : 0;
    opcio.state |= QStyle::State_Sunken;
    const QRect dins = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcio, caixa);
    // A contents rectangle 100 px wide without text margins leaves 96.
    return dins.width() - caixa->textMargins().left() - caixa->textMargins().right() - 2 * 2;
}

QStringList textosSenseLectura(const QWidget* finestra)
{
    QStringList faltes;
    // The common base of both kinds of text box is searched, so one loop serves them; lists and
    // other areas drop out at the casts.
    for (const QAbstractScrollArea* caixa : finestra->findChildren<QAbstractScrollArea*>()) {
        const auto* pla = qobject_cast<const QPlainTextEdit*>(caixa);
        const auto* ric = qobject_cast<const QTextEdit*>(caixa);
        if ((!pla && !ric) || caixa->window() != finestra || !caixa->isVisible())
            continue;
        const QTextDocument* document = pla ? pla->document() : ric->document();
        if (document->toPlainText().trimmed().isEmpty())
            continue;
        const QSize vista = caixa->viewport()->size();
        const int marge = qCeil(document->documentMargin());
        QSize text;
        // A plain text box's layout gives its document height in lines, not pixels, so the size is
        // worked out from the font. The margins are taken off before wrapping and added back
        // afterwards, to compare with the whole view.
        if (pla) {
            const bool ajusta = pla->lineWrapMode() != QPlainTextEdit::NoWrap;
            text = midaTextPla(document->toPlainText(), QFontMetrics(document->defaultFont()),
                               vista.width() - 2 * marge, ajusta) +
                   QSize(2 * marge, 2 * marge);
        } else {
            // Laid out again apart from the box, at the width the box gives it.
            QTextDocument copia;
            copia.setDefaultFont(document->defaultFont());
            copia.setDocumentMargin(document->documentMargin());
            copia.setHtml(ric->toHtml());
            // A width of -1 lifts the limit, so the longest line sets the width.
            copia.setTextWidth(ric->lineWrapMode() == QTextEdit::NoWrap ? -1 : vista.width());
            text = copia.size().toSize();
        }
        // A pixel either way is what the layout rounds.
        if (text.width() > vista.width() + 1 && !esPotDesplacar(caixa->horizontalScrollBar()))
            faltes << QStringLiteral("%1: its text is %2 px wide in a view %3 px wide, no scroll bar")
                          .arg(nomDe(caixa))
                          .arg(text.width())
                          .arg(vista.width());
        // In a view 80 px tall a text of 81 passes and one of 82 is reported, unless the bar can
        // reach the rest.
        if (text.height() > vista.height() + 1 && !esPotDesplacar(caixa->verticalScrollBar()))
            faltes << QStringLiteral("%1: its text is %2 px tall in a view %3 px tall, no scroll bar")
                          .arg(nomDe(caixa))
                          .arg(text.height())
                          .arg(vista.height());
    }
    return faltes;
}

QStringList foraDelMarc(QWidget* finestra)
{
    QStringList faltes;
    QList<const QWidget*> marcs;
    QList<const QWidget*> controls;
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->window() != finestra || !w->isVisible())
            continue;
        // A framed box is put among the frames only, so boxes are not themselves checked against
        // one another.
        if (esMarcAmbLinia(w))
            marcs << w;
        else if (esControl(w, finestra))
            controls << w;
    }
    for (const QWidget* c : std::as_const(controls)) {
        for (const QWidget* marc : std::as_const(marcs)) {
            QRect lloc;
            QRect dins;
            // For a box that holds the control, both rectangles are in the box's own pixels; for a
            // box lying beneath it, in those of their common parent. The two must match for
            // contains to mean anything.
            if (marc->isAncestorOf(c)) {
                lloc = llocDibuixat(c, marc);
                dins = dinsDeLaLinia(marc);
            } else if (marc->parentWidget() == c->parentWidget() && esSota(marc, c)) {
                lloc = llocDibuixat(c, marc->parentWidget());
                dins = dinsDeLaLinia(marc).translated(marc->pos());
                const QRect comu = lloc.intersected(marc->geometry());
                // Over the box: more than a line's rounding of it. A box beneath
                // controls may be drawn shorter than they are (a strip under a row of
                // picture buttons): its sides are what must hold them.
                if (comu.width() <= 2 || comu.height() <= 2)
                    continue;
                // Stretching the top and bottom to the control leaves only the sides to fail: a
                // strip from 20 to 39 under a button from 10 to 49 is taken as 10 to 49.
                dins.setTop(std::min(dins.top(), lloc.top()));
                dins.setBottom(std::max(dins.bottom(), lloc.bottom()));
            } else {
                continue;
            }
            if (!dins.contains(lloc))
                faltes << QStringLiteral("%1 %2 crosses the line of %3 %4")
                              .arg(nomDe(c), enParaules(lloc), nomDe(marc), enParaules(dins));
        }
    }
    QScrollArea* area = fittingScrollArea(finestra);
    if (!area)
        return faltes;
    if (const QScrollBar* barra = area->horizontalScrollBar(); esPotDesplacar(barra))
        faltes << QStringLiteral("the content scrolls %1 px sideways").arg(barra->maximum() - barra->minimum());
    aLEsquerra(area, [&] {
        const int dreta = area->viewport()->width();
        for (const QWidget* c : std::as_const(controls)) {
            // Controls outside the scrolled content, such as those beside the area, have no place
            // in its viewport and cannot be mapped to it.
            if (!area->widget()->isAncestorOf(c))
                continue;
            const QRect lloc = llocDibuixat(c, area->viewport());
            // right() is the last pixel inside, hence the 1: a control at 290, 20 px wide, ends at
            // 309 and reaches 10 px past a view of 300.
            if (lloc.right() + 1 > dreta)
                faltes << QStringLiteral("%1 %2 reaches %3 px past the right side of the view, %4 px wide")
                              .arg(nomDe(c), enParaules(lloc))
                              .arg(lloc.right() + 1 - dreta)
                              .arg(dreta);
        }
    });
    return faltes;
}

QStringList filesMassaAmples(QWidget* finestra)
{
    QStringList faltes;
    QScrollArea* area = fittingScrollArea(finestra);
    aLEsquerra(area, [&] {
        for (const QList<QPushButton*>& fila : enFiles(botonsDeFila(finestra))) {
            // A lone button is not a row.
            if (fila.size() < 2)
                continue;
            // Buttons in the scrolled content are measured against the viewport, others against
            // the whole window. The first button can speak for its row because a row has one
            // parent.
            const QWidget* vista = area && area->widget()->isAncestorOf(fila.first()) ? area->viewport() : finestra;
            QRect lloc;
            QStringList noms;
            for (const QPushButton* b : fila) {
                lloc |= QRect(b->mapTo(vista, QPoint(0, 0)), b->size());
                noms << nomDe(b);
            }
            // The width is tested first, since a row wider than the view must also reach past it;
            // this way it gives one fault, not two.
            if (lloc.width() > vista->width())
                faltes << QStringLiteral("the row %1 is %2 px wide in a view %3 px wide")
                              .arg(noms.join(QLatin1Char(' ')))
                              .arg(lloc.width())
                              .arg(vista->width());
            else if (lloc.left() < 0 || lloc.right() >= vista->width())
                faltes << QStringLiteral("the row %1 %2 reaches past the view, %3 px wide")
                              .arg(noms.join(QLatin1Char(' ')), enParaules(lloc))
                              .arg(vista->width());
        }
    });
    return faltes;
}

} // namespace vorlu::test
