#include "widgets/WindowStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QProxyStyle>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "widgets/Pictures.h"
#include "widgets/PixelsSencers.h"

namespace vorlu {

namespace {

// Capitals with their marks, the cedilla and the descenders of Catalan and Spanish text.
const QString kTintaAccents = QStringLiteral("ÀÁÈÉÍÏÒÓÚÜÑÇ·gjpqy");

// Equal palettes as one. The styles cache their drawings in Qt's pixmap cache
// under the palette's cache key, and each widget under a window with colours of
// its own holds a palette copy of its own, with a key of its own: every window
// opened would add entries that never serve again. The drawing is given the
// first palette seen with the same colours instead, whose key stays.
class PaletesIguals
{
public:
    // The kept palette with the colours of p, in p's colour group.
    QPalette comuna(const QPalette& p)
    {
        const qint64 clau = p.cacheKey();
        auto vista = m_vistes.constFind(clau);
        if (vista == m_vistes.constEnd()) {
            int i = 0;
            while (i < m_paletes.size() && !(m_paletes.at(i) == p))
                ++i;
            if (i == m_paletes.size()) {
                // Beyond that many different colourings, keys are left as they are.
                if (m_paletes.size() >= kMaxPaletes)
                    return p;
                m_paletes.append(p);
            }
            // The keys seen are forgotten now and then: each copy made adds one.
            if (m_vistes.size() >= kMaxVistes)
                m_vistes.clear();
            vista = m_vistes.insert(clau, i);
        }
        QPalette kept = m_paletes.at(*vista);
        kept.setCurrentColorGroup(p.currentColorGroup());
        return kept;
    }

private:
    static constexpr int kMaxPaletes = 64;
    static constexpr int kMaxVistes = 1024;
    QList<QPalette> m_paletes;
    QHash<qint64, int> m_vistes; // a palette's cache key, its kept palette
};

// An option drawn with the kept palette of its colours, put back as it was after.
class AmbPaletaComuna
{
public:
    AmbPaletaComuna(PaletesIguals& paletes, const QStyleOption* option)
        : m_option(const_cast<QStyleOption*>(option))
    {
        if (!m_option)
            return;
        m_original = m_option->palette;
        m_option->palette = paletes.comuna(m_original);
    }
    ~AmbPaletaComuna()
    {
        if (m_option)
            m_option->palette = m_original;
    }
    AmbPaletaComuna(const AmbPaletaComuna&) = delete;
    AmbPaletaComuna& operator=(const AmbPaletaComuna&) = delete;

private:
    QStyleOption* m_option;
    QPalette m_original;
};

// The style in use, with rows and drop-down boxes of altFila's height at least,
// drawing with the kept palettes (PaletesIguals).
class EstilFinestres final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // A framed view's panel at a fractional scale is drawn above its view.
        if (element == PE_Frame && marcVistaDibuixatAmunt(widget, painter->device()))
            return;
        const AmbPaletaComuna comuna(m_paletes, option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // One icon of each kind for the whole run. Qt's own dialogs (the file and folder
    // choosers, the message boxes) ask for theirs anew each time they open, and
    // each new icon's pictures are new pixmaps: the pixmap cache would keep each
    // scaled copy under that pixmap's key, never to serve again.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return pictures::sharedIcon(QStringLiteral("style/%1/%2%3")
                                        .arg(name())
                                        .arg(int(which))
                                        .arg(QGuiApplication::isRightToLeft() ? QStringLiteral("/rtl") : QString()),
                                    [&] { return QProxyStyle::standardIcon(which, nullptr, widget); });
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            marcVistaSencer(area);
    }
    using QProxyStyle::polish;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const AmbPaletaComuna comuna(m_paletes, option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        switch (type) {
        case CT_ItemViewItem:
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                return teAlt(QProxyStyle::sizeFromContents(type, option, size, widget), item->font);
            break;
        case CT_MenuItem:
            // A drop-down list's entries; the menus keep their own.
            if (qobject_cast<const QComboBox*>(widget))
                return teAlt(QProxyStyle::sizeFromContents(type, option, size, widget), widget->font());
            break;
        case CT_ComboBox:
            // The box's text is centred in it, as a row's.
            if (widget)
                return QProxyStyle::sizeFromContents(type, option,
                                                     size + QSize(0, 2 * margeAccents(widget->font())), widget);
            break;
        default:
            break;
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The menu bar's title the keyboard chose (Alt alone, then the arrows) is
        // drawn as a pressed one: the styles draw only a title whose menu is open.
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected))
            if (const auto* titol = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem triat(*titol);
                triat.state |= State_Sunken;
                QProxyStyle::drawControl(element, &triat, painter, widget);
                return;
            }
        const AmbPaletaComuna comuna(m_paletes, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static QSize teAlt(QSize size, const QFont& font)
    {
        size.setHeight(qMax(size.height(), altFila(font)));
        return size;
    }

    mutable PaletesIguals m_paletes;
};

} // namespace

QFont tahoma(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

int tw(int twips)
{
    return qRound(twips / 15.0);
}

QRect twRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

int margeTinta(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics fm(font);
    // Rows of pixels: the ink's from its top (negative, above the baseline) to its
    // bottom; the line's from -ascent to descent - 1.
    const QRect tinta = fm.tightBoundingRect(text);
    const int dalt = -tinta.top() - fm.ascent();
    const int baix = tinta.bottom() + 1 - fm.descent();
    const int fora = qMax(dalt, baix);
    return fora > 0 ? fora + 1 : 0;
}

int margeAccents(const QFont& font)
{
    return margeTinta(font, kTintaAccents);
}

int altFila(const QFont& font)
{
    return QFontMetrics(font).height() + 2 * margeAccents(font);
}

void InstalarEstilFinestres()
{
    QStyle* actual = QApplication::style();
    if (dynamic_cast<EstilFinestres*>(actual))
        return;
    // A new copy of the style in use: setStyle deletes the one it replaces.
    QApplication::setStyle(new EstilFinestres(QStyleFactory::create(actual->name())));
}

} // namespace vorlu
