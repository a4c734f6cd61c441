/*
 * Builds the widgets of a certificate page with their fonts, names and Enter behaviour already
 * set, each owned by the parent passed in. A page makes its controls first, arranges them in a
 * layout with filaBotons at the foot, and last hands that layout to marcRedimensionable, which
 * moves the controls onto a block of their own and sizes and centres the page. The text limits and
 * the texts that may exceed them go through shared entry helpers.
 */
#include "widgets/hub/ControlsPagina.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/vb/VbColor.h"
#include "widgets/EntradaText.h"
#include "widgets/Pictures.h"
#include "widgets/PixelsSencers.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu::pagina {

namespace {

QPushButton* botoPagina(const QString& name, const QString& text, const QIcon& icon, QWidget* parent)
{
    auto* b = new QPushButton(icon, text, parent);
    b->setObjectName(name);
    // In a dialog push buttons are auto-default, so Enter typed in a text box would press one of
    // them.
    b->setAutoDefault(false);
    b->setFont(tahoma(12, true));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(133, 56);
    return b;
}

// A ruled frame whose line keeps to whole device pixels inside it: at a
// fractional scale its place in the window falls between device pixels, and the
// plain box's line, scaled from the frame's own corner, falls past its right or
// bottom edge and is not drawn.
class MarcRegle final : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // At a whole scale, or with a line of another width, the stock drawing is kept.
        if (!escalaFraccionaria(this) || lineWidth() != 1) {
            QFrame::paintEvent(event);
            return;
        }
        QPainter p(this);
        pintarEnPixels(p, this);
        p.setPen(QPen(palette().windowText().color(), 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one column and one row more than the rectangle's size: 100 pixels
        // wide is passed as 99, so the right and bottom lines stay inside the frame.
        p.drawRect(pixelsSencers(this).adjusted(0, 0, -1, -1));
    }
};

} // namespace

QLabel* etiqueta(const QString& text, QWidget* parent, qreal pointSize, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setFont(tahoma(pointSize, bold));
    // Room above the capitals' accents, which the bold face draws above its ascent.
    if (bold)
        l->setContentsMargins(0, 3, 0, 0);
    return l;
}

QLineEdit* caixa(const QString& name, int maxLength, QWidget* parent, Qt::Alignment alignment)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    regularEntrada(e, maxLength);
    // The vertical flag is added here because setAlignment replaces both directions; callers pass
    // the horizontal one alone.
    e->setAlignment(alignment | Qt::AlignVCenter);
    e->setFont(tahoma(8.25));
    return e;
}

QLineEdit* caixaAmplada(const QString& name, int maxLength, QWidget* parent, int width, bool centred)
{
    QLineEdit* e = caixa(name, maxLength, parent, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QPushButton* botoPetit(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFont(tahoma(8.25));
    return b;
}

void pintarGroc(QWidget* w)
{
    constexpr qint64 kGroc = 12648447; // &HC0FFFF
    // Starts from the widget's own palette, so the roles not set below keep their colours.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, vb::color(kGroc));
    p.setColor(QPalette::Button, vb::color(kGroc)); // a drop-down list's face
    w->setPalette(p);
}

QCheckBox* casella(const QString& name, const QString& text, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(tahoma(8.25));
    return c;
}

QFrame* marc(QWidget* parent)
{
    auto* f = new MarcRegle(parent);
    f->setFrameShape(QFrame::Box);
    // A plain box is drawn in the window text colour, the one MarcRegle uses too, so frames look
    // alike at every scale.
    f->setFrameShadow(QFrame::Plain);
    return f;
}

QLabel* titol(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1"));
    l->setFont(tahoma(12, true));
    l->setAlignment(Qt::AlignCenter);
    // Read after the font is set, since the hint depends on it. The text is centred, so at this
    // height the 6 extra pixels fall 3 above and 3 below.
    l->setMinimumHeight(l->sizeHint().height() + 6);
    return l;
}

QPushButton* botoAcceptar(QWidget* parent)
{
    return botoPagina(QStringLiteral("cmdAceptar"), QStringLiteral("Acceptar"), pictures::acceptIcon(),
                      parent);
}

QPushButton* botoCancelar(QWidget* parent)
{
    return botoPagina(QStringLiteral("cmdCancelar"), QStringLiteral("Cancel·lar"), pictures::cancelIcon(),
                      parent);
}

QHBoxLayout* filaBotons(QPushButton* acceptar, QPushButton* cancelar)
{
    auto* fila = new QHBoxLayout;
    // The stretch comes first and takes all the spare width, which pushes both buttons to the
    // right.
    fila->addStretch(1);
    fila->addWidget(acceptar);
    fila->addSpacing(12);
    fila->addWidget(cancelar);
    return fila;
}

void marcRedimensionable(QWidget* page, QLayout* layout, QSize size)
{
    // The controls live on a block of fixed size at the page's corner.
    auto* bloc = new QWidget(page);
    // Installing the layout also makes its controls children of the block, even those created with
    // the page as parent. The page itself gets no layout, so resizing it moves nothing.
    bloc->setLayout(layout);
    marcarBlocColumna(bloc);
    layout->activate();
    // The larger of each dimension wins: a hint of 480 x 300 with a size of 500 x 280 gives 500 x
    // 300. The default size is invalid (-1 x -1), so the hint then stands alone.
    const QSize mida = bloc->sizeHint().expandedTo(size);
    bloc->setFixedSize(mida);
    bloc->move(0, 0);
    // Lifts any limits set before, so the user can make the page smaller than the block as well as
    // larger.
    page->setMinimumSize(0, 0);
    page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    page->resize(mida);
    centreOnScreen(page);
}

void limitarLongitud(QPlainTextEdit* box, int maxLength, int saltLinia)
{
    regularEntrada(box, maxLength, saltLinia);
}

void posarText(QPlainTextEdit* box, const QString& text)
{
    posarTextSencer(box, text);
}

void posarText(QLineEdit* box, const QString& text)
{
    posarTextSencer(box, text);
}

void limitarEscriptura(QLineEdit* box, int maxLength)
{
    // The same call caixa makes, for a box created in another way.
    regularEntrada(box, maxLength);
}

} // namespace vorlu::pagina
