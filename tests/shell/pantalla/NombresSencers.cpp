#include "tests/shell/pantalla/NombresSencers.h"

#include <algorithm>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QtGlobal>
#include <QVariant>
#include <QWidget>

#include "tests/shell/pantalla/LecturaVista.h"
#include "widgets/CaixaNumero.h"
#include "widgets/NombreSencer.h"
#include "widgets/Windows.h"

namespace vorlu::test {

namespace {

// A number as the program writes it: digits with thousands points and a
// decimal comma, a sign, a percent.
bool esNombre(const QString& text)
{
    static const QRegularExpression kNombre(QStringLiteral(R"(^[-+]?[\d.]*\d(,\d+)?\s*%?$)"));
    return kNombre.match(text.trimmed()).hasMatch();
}

// The part of r (in c's pixels) left whole by c and what holds it, up to the
// window or to the content a view scrolls (scrolled to, it shows whole).
QRect partVisible(const QWidget* c, QRect r)
{
    r = r.intersected(c->rect());
    for (const QWidget* p = c; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()->parentWidget()))
            break;
        r = r.translated(p->pos()).intersected(p->parentWidget()->rect());
    }
    return r;
}

QString nombreTallat(const QWidget* c, const QString& text, int cal, int te)
{
    return QStringLiteral("%1 shows \"%2\" in %3 px where it needs %4")
        .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName(), text)
        .arg(te)
        .arg(cal);
}

// The text's width in the label's font, as drawn, against the room its contents leave and
// what of it the holders show; a number drawn in lines: each line's width and the lines' height.
void mirarEtiqueta(const QLabel* l, QStringList& faltes)
{
    const QString text = l->text();
    const int sagnat = l->indent() > 0 ? l->indent() : 0;
    const QRect dins = l->contentsRect().adjusted(l->margin() + sagnat, l->margin(), -l->margin(), -l->margin());
    const QStringList linies = liniesDelNombre(l);
    if (!linies.isEmpty()) {
        if (linies.join(QString()) != text)
            faltes
                << QStringLiteral("%1 draws \"%2\" as \"%3\"").arg(l->objectName(), text, linies.join(u'|'));
        if (linies.size() * l->fontMetrics().height() > partVisible(l, dins).height())
            faltes << QStringLiteral("%1 draws \"%2\" in %3 lines in %4 px of height")
                          .arg(l->objectName(), text)
                          .arg(linies.size())
                          .arg(partVisible(l, dins).height());
        for (const QString& linia : linies)
            if (l->fontMetrics().horizontalAdvance(linia) > partVisible(l, dins).width())
                faltes << nombreTallat(l, linia, l->fontMetrics().horizontalAdvance(linia),
                                       partVisible(l, dins).width());
        return;
    }
    const int cal = l->fontMetrics().horizontalAdvance(text);
    const QRect text0 = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(cal, dins.height()), dins);
    const int te = std::min(dins.width(), partVisible(l, text0).width());
    if (cal > te)
        faltes << nombreTallat(l, text, cal, te);
}

void mirarCaixa(const QLineEdit* e, QStringList& faltes)
{
    const QString text = e->text();
    const int cal = e->fontMetrics().horizontalAdvance(text);
    const int te = std::min(ampladaDelText(e), partVisible(e, e->rect()).width());
    if (cal > te)
        faltes << nombreTallat(e, text, cal, te);
}

// Each cell of the view's rows shown: its text within its rectangle less the
// margin the style keeps on either side of an item's text.
void mirarCelles(const QAbstractItemView* v, QStringList& faltes)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const int marge = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    for (int fila = 0; fila < m->rowCount(v->rootIndex()); ++fila)
        for (int col = 0; col < m->columnCount(v->rootIndex()); ++col) {
            const QModelIndex i = m->index(fila, col, v->rootIndex());
            const QString text = i.data(Qt::DisplayRole).toString();
            const QRect r = v->visualRect(i);
            if (!columnaDeNombres(v, col, esNombre(text)) || !r.intersects(v->viewport()->rect()))
                continue;
            const QVariant lletra = i.data(Qt::FontRole);
            const QFontMetrics fm(lletra.isValid() ? lletra.value<QFont>() : v->font(), v->viewport());
            const int cal = fm.horizontalAdvance(text);
            const int te = r.width() - 2 * marge;
            if (cal > te)
                faltes << QStringLiteral("%1 row %2 column %3 shows \"%4\" in %5 px where it needs %6")
                              .arg(v->objectName())
                              .arg(fila + 1)
                              .arg(col + 1)
                              .arg(text)
                              .arg(te)
                              .arg(cal);
        }
}

} // namespace

void valorsMaxims(QWidget* finestra)
{
    const QString kMaxim = QStringLiteral("9999");
    // The calculation windows' lists left empty (a location, a collector) take their first entry.
    static const QStringList kCalculs = {QStringLiteral("frmACSSolar"), QStringLiteral("frmGeneradors"),
                                         QStringLiteral("frmCalefaccio"), QStringLiteral("frmMmax")};
    if (kCalculs.contains(finestra->objectName()))
        for (QComboBox* c : finestra->findChildren<QComboBox*>())
            if (c->isEnabled() && c->count() > 0 && c->currentText().isEmpty()) {
                c->setCurrentIndex(0);
                Q_EMIT c->activated(0);
            }
    for (QLineEdit* e : finestra->findChildren<QLineEdit*>())
        if (esCaixaNumero(e) && e->isEnabled() && !e->isReadOnly() && e->window() == finestra &&
            !qobject_cast<QComboBox*>(e->parentWidget()))
            e->setText(kMaxim);
    if (finestra->objectName() != QLatin1String("frmCalefaccio"))
        return;
    for (int i = 0; i < 15; ++i) {
        auto* descripcio = finestra->findChild<QLineEdit*>(QStringLiteral("txtDescrip_%1").arg(i));
        auto* necessitat = finestra->findChild<QLineEdit*>(QStringLiteral("txtNecess_%1").arg(i));
        if (!descripcio || !necessitat)
            return;
        descripcio->setText(QStringLiteral("Estança %1").arg(i + 1));
        // The text written again: the rooms' totals follow their last change.
        necessitat->setText(QString());
        necessitat->setText(kMaxim);
    }
}

QStringList nombresTallats(QWidget* finestra)
{
    QStringList faltes;
    for (QWidget* c : finestra->findChildren<QWidget*>()) {
        if (c->window() != finestra || !c->isVisible())
            continue;
        // Drawn first, wherever the content is scrolled: what is cut is what it draws.
        if (const auto* l = qobject_cast<const QLabel*>(c); l && !esRic(l) && esNombre(l->text())) {
            c->grab();
            mirarEtiqueta(l, faltes);
        } else if (const auto* e = qobject_cast<const QLineEdit*>(c); e && esNombre(e->text())) {
            c->grab();
            mirarCaixa(e, faltes);
        } else if (const auto* v = qobject_cast<const QAbstractItemView*>(c)) {
            mirarCelles(v, faltes);
        }
    }
    return faltes;
}

QStringList nombresAlMaxim(QWidget* finestra)
{
    // Each box's size with the window's usual values: a number at its largest
    // is drawn at three quarters of it at least, else it is hard to read.
    QHash<const QWidget*, qreal> mides;
    for (const QWidget* c : finestra->findChildren<QWidget*>())
        if (qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c))
            mides.insert(c, c->font().pointSizeF());
    valorsMaxims(finestra);
    QStringList faltes = nombresTallats(finestra);
    for (const QWidget* c : finestra->findChildren<QWidget*>()) {
        const auto* l = qobject_cast<const QLabel*>(c);
        const auto* e = qobject_cast<const QLineEdit*>(c);
        if (c->window() != finestra || !c->isVisible() || !mides.contains(c) || !(l || e) ||
            !esNombre(l ? l->text() : e->text()))
            continue;
        if (c->font().pointSizeF() < 0.75 * mides.value(c))
            faltes << QStringLiteral("%1 draws \"%2\" at %3 pt where its own size is %4 pt")
                          .arg(c->objectName(), l ? l->text() : e->text())
                          .arg(c->font().pointSizeF())
                          .arg(mides.value(c));
    }
    // With VORLU_PANTALLA_FOTOS naming a folder, the window at its largest values, for looking at it.
    if (const QString carpeta = qEnvironmentVariable("VORLU_PANTALLA_FOTOS"); !carpeta.isEmpty())
        (fittingScrollArea(finestra) ? fittingScrollArea(finestra)->widget() : finestra)
            ->grab()
            .save(carpeta + QLatin1Char('/') + finestra->objectName() + QStringLiteral("_maxim.png"));
    return faltes;
}

} // namespace vorlu::test
