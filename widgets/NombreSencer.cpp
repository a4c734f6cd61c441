#include "widgets/NombreSencer.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>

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

} // namespace vorlu
