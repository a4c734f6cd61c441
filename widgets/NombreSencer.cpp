#include "widgets/NombreSencer.h"

#include <algorithm>
#include <array>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QModelIndex>
#include <QObject>
#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTreeView>
#include <QVariant>

namespace vorlu {

namespace {

// What a box keeps on either side of its text, inside its contents.
constexpr int kMargeText = 2;
// The step the text's size goes down by, in points.
constexpr qreal kPas = 0.25;
// No text is drawn smaller than this, in points: past it the box has no room
// for any reading.
constexpr qreal kMidaMinima = 1;

QString textDe(const QWidget* caixa)
{
    if (const auto* l = qobject_cast<const QLabel*>(caixa))
        return l->text();
    return qobject_cast<const QLineEdit*>(caixa)->text();
}

// The width a label leaves its text: its contents less its margin and indent.
int espaiDeLEtiqueta(const QLabel* l)
{
    const int sagnat = l->indent() > 0 ? l->indent() : 0;
    return l->contentsRect().width() - 2 * l->margin() - sagnat;
}

int espaiDe(const QWidget* caixa)
{
    if (const auto* l = qobject_cast<const QLabel*>(caixa))
        return espaiDeLEtiqueta(l);
    return espaiDelText(qobject_cast<const QLineEdit*>(caixa));
}

// Keeps the box's text in a size that fits, at every drawing.
class AjustarNombre final : public QObject
{
public:
    explicit AjustarNombre(QWidget* caixa) : QObject(caixa), m_propia(caixa->font())
    {
        caixa->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* caixa = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FontChange && !m_posant)
            m_propia = caixa->font();
        else if (e->type() == QEvent::Paint)
            ajustar(caixa);
        return false;
    }

private:
    void ajustar(QWidget* caixa)
    {
        const QString text = textDe(caixa);
        const int espai = espaiDe(caixa);
        QFont f = m_propia;
        while (f.pointSizeF() - kPas >= kMidaMinima && QFontMetrics(f, caixa).horizontalAdvance(text) > espai)
            f.setPointSizeF(f.pointSizeF() - kPas);
        if (f == caixa->font())
            return;
        m_posant = true;
        caixa->setFont(f);
        m_posant = false;
    }

    QFont m_propia;
    bool m_posant = false;
};

// The widths of the characters a number is written with, in one font, each
// measured once: a long list's numbers are weighed without laying out each text.
class AmpladesDeXifres
{
public:
    AmpladesDeXifres(const QFont& lletra, const QPaintDevice* dispositiu) : m_mesura(lletra, dispositiu)
    {
        m_ascii.fill(-1);
    }

    // The sum of a cell's characters' widths when its text is a number (digits,
    // with thousands points, a decimal comma, a sign, a percent or blanks
    // between them); -1 for any other text.
    qreal de(const QString& text)
    {
        qreal suma = 0;
        bool xifra = false;
        for (const QChar c : text) {
            if (c.isDigit())
                xifra = true;
            else if (!QStringView(u"+-.,% ").contains(c))
                return -1;
            suma += amplada(c);
        }
        return xifra ? suma : -1;
    }

private:
    qreal amplada(QChar c)
    {
        if (c.unicode() >= m_ascii.size())
            return m_mesura.horizontalAdvance(c);
        qreal& a = m_ascii[c.unicode()];
        if (a < 0)
            a = m_mesura.horizontalAdvance(c);
        return a;
    }

    QFontMetricsF m_mesura;
    std::array<qreal, 128> m_ascii{};
};

QHeaderView* capcaleraDeColumnes(const QAbstractItemView* vista)
{
    if (const auto* arbre = qobject_cast<const QTreeView*>(vista))
        return arbre->header();
    if (const auto* taula = qobject_cast<const QTableView*>(vista))
        return taula->horizontalHeader();
    return nullptr;
}

} // namespace

void nombreSencer(QWidget* caixa)
{
    new AjustarNombre(caixa);
}

int espaiDelText(const QLineEdit* caixa)
{
    QStyleOptionFrame opcio;
    opcio.initFrom(caixa);
    opcio.rect = caixa->rect();
    opcio.lineWidth =
        caixa->hasFrame() ? caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcio, caixa) : 0;
    opcio.state |= QStyle::State_Sunken;
    const QRect dins = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcio, caixa);
    const QMargins marges = caixa->textMargins();
    return dins.width() - marges.left() - marges.right() - 2 * kMargeText;
}

void columnesAmbNombresSencers(QAbstractItemView* vista)
{
    QHeaderView* capcalera = capcaleraDeColumnes(vista);
    const QAbstractItemModel* model = vista->model();
    if (!capcalera || !model)
        return;
    const QModelIndex arrel = vista->rootIndex();
    const int files = model->rowCount(arrel);
    AmpladesDeXifres deLaVista(vista->font(), vista->viewport());
    int creixement = 0;
    int perCedir = -1;
    for (int columna = 0; columna < model->columnCount(arrel); ++columna) {
        // The widest number of the column in the font it is drawn in.
        QModelIndex mesAmple;
        qreal amplada = -1;
        for (int fila = 0; fila < files; ++fila) {
            const QModelIndex cella = model->index(fila, columna, arrel);
            const QString text = cella.data(Qt::DisplayRole).toString();
            const QVariant lletra = cella.data(Qt::FontRole);
            const qreal a = lletra.isValid() ? AmpladesDeXifres(lletra.value<QFont>(), vista->viewport()).de(text)
                                             : deLaVista.de(text);
            if (a > amplada) {
                amplada = a;
                mesAmple = cella;
            }
        }
        if (!mesAmple.isValid()) {
            if (perCedir < 0 || capcalera->sectionSize(columna) > capcalera->sectionSize(perCedir))
                perCedir = columna;
            continue;
        }
        // That cell's need as the view draws it, margins included, and what the
        // view keeps of the column besides the cell (a grid's line, a tree's
        // indentation).
        const int te = capcalera->sectionSize(columna);
        const int cal = vista->sizeHintForIndex(mesAmple).width() + te - vista->visualRect(mesAmple).width();
        if (cal > te) {
            capcalera->resizeSection(columna, cal);
            creixement += cal - te;
        }
    }
    // The widest column of other text gives that room back, down to its
    // heading's width: the list keeps the width it had.
    if (creixement > 0 && perCedir >= 0)
        capcalera->resizeSection(perCedir, std::max(capcalera->sectionSize(perCedir) - creixement,
                                                    capcalera->sectionSizeHint(perCedir)));
}

} // namespace vorlu
