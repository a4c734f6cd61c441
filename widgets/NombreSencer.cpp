#include "widgets/NombreSencer.h"

#include <algorithm>
#include <array>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QModelIndex>
#include <QObject>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTreeView>
#include <QVariant>
#include <utility>
#include <vector>

namespace vorlu {

namespace {

// On a list: the columns its last fill found numbers in.
const char* const kColumnesDeNombres = "vorlu_columnesDeNombres";
// On a label: the lines its number is drawn in, when more than one.
const char* const kLinies = "vorlu_liniesDelNombre";
// What a box keeps on either side of its text, inside its contents.
constexpr int kMargeText = 2;
// The step the text's size goes down by, in points.
constexpr qreal kPas = 0.25;
// No text is drawn smaller than this share of the box's own size: smaller
// still is hard to read. Past it the box grows instead.
constexpr qreal kMidaLlegible = 0.75;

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

// The height a label leaves its text: its contents less its margin.
int espaiAltDeLEtiqueta(const QLabel* l)
{
    return l->contentsRect().height() - 2 * l->margin();
}

int espaiDe(const QWidget* caixa)
{
    if (const auto* l = qobject_cast<const QLabel*>(caixa))
        return espaiDeLEtiqueta(l);
    return espaiDelText(qobject_cast<const QLineEdit*>(caixa));
}

Qt::Alignment alineacioDe(const QWidget* caixa)
{
    if (const auto* l = qobject_cast<const QLabel*>(caixa))
        return l->alignment();
    return qobject_cast<const QLineEdit*>(caixa)->alignment();
}

// The box's own place widened by `mes`, from the side its text is not aligned
// to (both sides for a centred text), and made taller by `mesAlt`, half above
// and half below, inside what holds it.
QRect lloc(const QWidget* caixa, const QRect& propi, int mes, int mesAlt = 0)
{
    QRect on = propi.adjusted(0, -mesAlt / 2, 0, mesAlt - mesAlt / 2);
    const Qt::Alignment a = QStyle::visualAlignment(caixa->layoutDirection(), alineacioDe(caixa));
    if (a & Qt::AlignRight)
        on.setLeft(on.left() - mes);
    else if (a & Qt::AlignHCenter)
        on.adjust(-mes / 2, 0, mes - mes / 2, 0);
    else
        on.setRight(on.right() + mes);
    if (const QWidget* pare = caixa->parentWidget()) {
        // Inside its holder's frame: a framed box's contents, a group box's line.
        QRect dins = pare->contentsRect();
        if (qobject_cast<const QGroupBox*>(pare)) {
            const int vora = pare->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pare) + 1;
            dins.adjust(vora, 0, -vora, 0);
        }
        // Its own place is its own, wherever it stands.
        dins = dins.united(propi);
        on.setWidth(std::min(on.width(), dins.width()));
        on.setHeight(std::min(on.height(), dins.height()));
        if (on.right() > dins.right())
            on.moveRight(dins.right());
        if (on.left() < dins.left())
            on.moveLeft(dins.left());
        if (on.bottom() > dins.bottom())
            on.moveBottom(dins.bottom());
        if (on.top() < dins.top())
            on.moveTop(dins.top());
    }
    return on;
}

// A number in lines no wider than `ample`: each line as many of its groups
// (up to a point, comma or blank) as fit; a group wider than that cut where
// the room ends.
QStringList enLinies(const QString& text, const QFontMetrics& mesura, int ample)
{
    QStringList trossos;
    qsizetype inici = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(',') ||
            text.at(i) == QLatin1Char(' ')) {
            trossos << text.mid(inici, i + 1 - inici);
            inici = i + 1;
        }
    if (inici < text.size())
        trossos << text.mid(inici);
    QStringList linies;
    QString linia;
    for (const QString& t : trossos) {
        if (!linia.isEmpty() && mesura.horizontalAdvance(linia + t) > ample) {
            linies << linia;
            linia.clear();
        }
        linia += t;
        while (linia.size() > 1 && mesura.horizontalAdvance(linia) > ample) {
            qsizetype cap = 1;
            while (cap + 1 < linia.size() && mesura.horizontalAdvance(linia.left(cap + 1)) <= ample)
                ++cap;
            linies << linia.left(cap);
            linia.remove(0, cap);
        }
    }
    if (!linia.isEmpty())
        linies << linia;
    return linies;
}

// Keeps the box's text in a size that fits, at every drawing: smaller down to
// a readable size, then the box wider over its neighbours, its whole text on
// hover and selectable to copy; its own size and place back when it fits.
class AjustarNombre final : public QObject
{
public:
    explicit AjustarNombre(QWidget* caixa)
        : QObject(caixa), m_propia(caixa->font()), m_lloc(caixa->geometry()), m_posat(m_lloc)
    {
        if (const auto* l = qobject_cast<const QLabel*>(caixa))
            m_interaccio = l->textInteractionFlags();
        caixa->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* caixa = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FontChange && !m_posant)
            m_propia = caixa->font();
        else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && caixa->geometry() != m_posat)
            m_lloc = m_posat = caixa->geometry(); // placed by the window, not grown here
        else if (e->type() == QEvent::Paint) {
            ajustar(caixa);
            if (!m_linies.isEmpty())
                return dibuixarLinies(static_cast<QLabel*>(caixa));
        }
        return false;
    }

private:
    void ajustar(QWidget* caixa)
    {
        const QString text = textDe(caixa);
        // The room the text has in the box at its own width.
        const int espai = espaiDe(caixa) - caixa->width() + m_lloc.width();
        QFont f = m_propia;
        const qreal minima = m_propia.pointSizeF() * kMidaLlegible;
        while (f.pointSizeF() - kPas >= minima && QFontMetrics(f, caixa).horizontalAdvance(text) > espai)
            f.setPointSizeF(f.pointSizeF() - kPas);
        const QFontMetrics mesura(f, caixa);
        const int falta = mesura.horizontalAdvance(text) - espai;
        // A line box keeps a pixel past its text for the cursor.
        QRect on = falta > 0 ? lloc(caixa, m_lloc, falta + 1) : m_lloc;
        // A label wider than all its holder's room: in lines, as tall as they need.
        m_linies.clear();
        if (qobject_cast<const QLabel*>(caixa) && falta > 0 && falta + 1 > on.width() - m_lloc.width()) {
            m_linies = enLinies(text, mesura, espai + on.width() - m_lloc.width() - 1);
            int ample = 0;
            for (const QString& l : std::as_const(m_linies))
                ample = std::max(ample, mesura.horizontalAdvance(l));
            const int voraAlt = caixa->height() - espaiAltDeLEtiqueta(static_cast<const QLabel*>(caixa));
            const int alt = int(m_linies.size()) * mesura.lineSpacing() + voraAlt;
            on = lloc(caixa, m_lloc, std::max(0, ample + 1 - espai), std::max(0, alt - m_lloc.height()));
        }
        const bool gran = f == m_propia && on == m_lloc;
        if (caixa->property(kLinies).toStringList() != m_linies)
            caixa->setProperty(kLinies, m_linies);
        m_posant = true;
        if (f != caixa->font())
            caixa->setFont(f);
        if (on != caixa->geometry()) {
            m_posat = on;
            caixa->setGeometry(on);
            if (on != m_lloc)
                caixa->raise();
        }
        m_posant = false;
        // Drawn smaller or over its neighbours: the whole text on hover, and to copy.
        const QString consell = gran ? QString() : text;
        if (caixa->toolTip() != consell && (caixa->toolTip() == m_consell))
            caixa->setToolTip(consell);
        m_consell = consell;
        if (auto* l = qobject_cast<QLabel*>(caixa))
            l->setTextInteractionFlags(gran ? m_interaccio : m_interaccio | Qt::TextSelectableByMouse);
    }

    // Draws the label's number in its lines, in its font and colour, aligned
    // as the label aligns its text, the lines centred in its height.
    bool dibuixarLinies(QLabel* l) const
    {
        QPainter pintor(l);
        pintor.setFont(l->font());
        pintor.setPen(
            l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled, l->foregroundRole()));
        const int sagnat = l->indent() > 0 ? l->indent() : 0;
        const QRect dins =
            l->contentsRect().adjusted(l->margin() + sagnat, l->margin(), -l->margin(), -l->margin());
        const int alt = pintor.fontMetrics().lineSpacing();
        const int flags = int((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        int y = dins.center().y() + 1 - int(m_linies.size()) * alt / 2;
        for (const QString& linia : m_linies) {
            pintor.drawText(QRect(dins.left(), y, dins.width(), alt), flags, linia);
            y += alt;
        }
        return true;
    }

    QFont m_propia;
    // A label's number in lines, or none.
    QStringList m_linies;
    // The box's own place, and the one last given it here.
    QRect m_lloc;
    QRect m_posat;
    Qt::TextInteractionFlags m_interaccio = Qt::NoTextInteraction;
    QString m_consell;
    bool m_posant = false;
};

// The widths of the characters of a text in one font, each measured once: a
// long list's numbers are weighed without laying out each text.
class AmpladesDeCaracters
{
public:
    AmpladesDeCaracters(const QFont& lletra, const QPaintDevice* dispositiu) : m_mesura(lletra, dispositiu)
    {
        m_ascii.fill(-1);
    }

    qreal de(const QString& text)
    {
        qreal suma = 0;
        for (const QChar c : text)
            suma += amplada(c);
        return suma;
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

QStringList liniesDelNombre(const QWidget* caixa)
{
    return caixa->property(kLinies).toStringList();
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

struct NombresMesAmples::Dades
{
    struct MesAmple
    {
        qreal amplada = -1;
        int fila = -1;
    };

    AmpladesDeCaracters mesura;
    std::vector<MesAmple> columnes;
};

NombresMesAmples::NombresMesAmples(const QAbstractItemView* vista)
    : d(new Dades{AmpladesDeCaracters(vista->font(), vista->viewport()), {}})
{
}

NombresMesAmples::~NombresMesAmples() = default;

void NombresMesAmples::afegir(int fila, int columna, const QString& text)
{
    if (columna >= int(d->columnes.size()))
        d->columnes.resize(size_t(columna) + 1);
    Dades::MesAmple& m = d->columnes[size_t(columna)];
    if (const qreal a = d->mesura.de(text); a > m.amplada)
        m = {a, fila};
}

int NombresMesAmples::filaMesAmpla(int columna) const
{
    return columna >= 0 && columna < int(d->columnes.size()) ? d->columnes[size_t(columna)].fila : -1;
}

void columnesAmbNombresSencers(QAbstractItemView* vista, const NombresMesAmples& nombres, int columnaDeTria)
{
    QHeaderView* capcalera = capcaleraDeColumnes(vista);
    const QAbstractItemModel* model = vista->model();
    if (!capcalera || !model)
        return;
    const QModelIndex arrel = vista->rootIndex();
    const int columnes = model->columnCount(arrel);
    QList<int> deNombres;
    for (int columna = 0; columna < columnes; ++columna)
        if (nombres.filaMesAmpla(columna) >= 0)
            deNombres.append(columna);
    vista->setProperty(kColumnesDeNombres, QVariant::fromValue(deNombres));
    int creixement = 0;
    for (int columna = 0; columna < columnes; ++columna) {
        const int fila = nombres.filaMesAmpla(columna);
        if (fila < 0 || fila >= model->rowCount(arrel))
            continue;
        // That cell's need as the view draws it, margins included, and what the
        // view keeps of the column besides the cell (a grid's line, a tree's
        // indentation).
        const QModelIndex mesAmple = model->index(fila, columna, arrel);
        const int te = capcalera->sectionSize(columna);
        const int cal = vista->sizeHintForIndex(mesAmple).width() + te - vista->visualRect(mesAmple).width();
        if (cal > te) {
            capcalera->resizeSection(columna, cal);
            creixement += cal - te;
        }
    }
    // The widest columns of other text give that room back, each down to its
    // heading's width; the column a row is picked by keeps its width.
    while (creixement > 0) {
        int cedeix = -1;
        int pot = 0;
        for (int columna = 0; columna < columnes; ++columna) {
            const int sobra = capcalera->sectionSize(columna) - capcalera->sectionSizeHint(columna);
            if (columna == columnaDeTria || nombres.filaMesAmpla(columna) >= 0 ||
                capcalera->isSectionHidden(columna) || sobra <= 0)
                continue;
            if (cedeix < 0 || capcalera->sectionSize(columna) > capcalera->sectionSize(cedeix)) {
                cedeix = columna;
                pot = sobra;
            }
        }
        if (cedeix < 0)
            break;
        const int dona = std::min(creixement, pot);
        capcalera->resizeSection(cedeix, capcalera->sectionSize(cedeix) - dona);
        creixement -= dona;
    }
}

bool columnaDeNombres(const QAbstractItemView* vista, int columna, bool sinoPelText)
{
    const QVariant columnes = vista->property(kColumnesDeNombres);
    return columnes.isValid() ? columnes.value<QList<int>>().contains(columna) : sinoPelText;
}

} // namespace vorlu
