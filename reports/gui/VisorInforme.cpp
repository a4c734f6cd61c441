/*
 * Shows a report one sheet at a time in a scroll area, under a bar for navigation, zoom, printing
 * and export. Buttons, zoom list, new documents and resizes change the viewer's state and then go
 * through actualizar, which refreshes the bar, works out the effective zoom and passes document,
 * sheet and zoom to the page widget. That widget sizes itself to the zoomed sheet and paints it.
 * Both widgets share ownership of the document, and sheet numbers count from 0 except in the
 * label.
 */
#include "reports/gui/VisorInforme.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "reports/DocumentoInforme.h"
#include "widgets/Pictures.h"

namespace vorlu {

namespace {

// Screen pixels per layout unit at 100 %.
double escalaPantalla(const QWidget* w)
{
    // 96 dpi gives one pixel per unit; 144 dpi gives 1.5.
    return w->logicalDpiX() / 96.0;
}

} // namespace

HojaInforme::HojaInforme(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagina"));
}

void HojaInforme::mostrar(std::shared_ptr<const DocumentoInforme> documento, int hoja, double zoom)
{
    m_documento = std::move(documento);
    m_hoja = hoja;
    m_zoom = zoom;
    // Uses the same factor as paintEvent, so the drawn sheet fills the widget: 150 % at 144 dpi
    // gives 1.5 * 1.5 = 2.25 pixels per unit.
    const QSizeF a4 = DocumentoInforme::tamanoPagina() * (zoom * escalaPantalla(this));
    setFixedSize(a4.toSize());
    // Needed when only the sheet or document changes: the size then stays the same and would cause
    // no repaint by itself.
    update();
}

void HojaInforme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_documento)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double escala = m_zoom * escalaPantalla(this);
    p.scale(escala, escala);
    m_documento->pintarHoja(p, m_hoja);
}

VisorInforme::VisorInforme(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRViewer1"));
    barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdPrimera = barra->addAction(pictures::standardIcon(QStyle::SP_MediaSkipBackward), QString());
    cmdPrimera->setToolTip(QStringLiteral("Primera pàgina"));
    cmdPrimera->setShortcut(Qt::CTRL | Qt::Key_Home);
    cmdAnterior = barra->addAction(pictures::standardIcon(QStyle::SP_MediaSeekBackward), QString());
    cmdAnterior->setToolTip(QStringLiteral("Pàgina anterior"));
    cmdAnterior->setShortcut(Qt::Key_PageUp);
    lblPagina = new QLabel(barra);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    lblPagina->setMinimumWidth(110);
    lblPagina->setAlignment(Qt::AlignCenter);
    barra->addWidget(lblPagina);
    cmdSiguiente = barra->addAction(pictures::standardIcon(QStyle::SP_MediaSeekForward), QString());
    cmdSiguiente->setToolTip(QStringLiteral("Pàgina següent"));
    cmdSiguiente->setShortcut(Qt::Key_PageDown);
    cmdUltima = barra->addAction(pictures::standardIcon(QStyle::SP_MediaSkipForward), QString());
    cmdUltima->setToolTip(QStringLiteral("Última pàgina"));
    cmdUltima->setShortcut(Qt::CTRL | Qt::Key_End);
    barra->addSeparator();
    cboZoom = new QComboBox(barra);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    // Each entry's data is the value setZoom takes. This first entry becomes current by itself and
    // matches the initial m_zoom of 0.
    cboZoom->addItem(QStringLiteral("Amplada de pàgina"), 0);
    cboZoom->addItem(QStringLiteral("Pàgina sencera"), -1);
    for (int z : {50, 75, 100, 125, 150, 200, 300})
        cboZoom->addItem(QStringLiteral("%1 %").arg(z), z);
    barra->addWidget(cboZoom);
    barra->addSeparator();
    cmdImprimir =
        barra->addAction(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("Imprimir"));
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir->setShortcut(QKeySequence::Print);
    cmdExportar = barra->addAction(QIcon::fromTheme(QStringLiteral("document-save-as")),
                                   QStringLiteral("Exportar a PDF"));
    cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    // The bar's buttons take the focus: Tab reaches them, Space and Return press them.
    for (QAction* a : barra->actions())
        if (QWidget* boto = barra->widgetForAction(a); boto && !a->isSeparator() && boto->focusPolicy() == Qt::NoFocus)
            boto->setFocusPolicy(Qt::TabFocus);

    pagina = new HojaInforme;
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("area"));
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the page, which was made without a parent.
    m_area->setWidget(pagina);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_area, 1);

    connect(cmdPrimera, &QAction::triggered, this, [this] { irAHoja(0); });
    connect(cmdAnterior, &QAction::triggered, this, [this] { irAHoja(m_hoja - 1); });
    connect(cmdSiguiente, &QAction::triggered, this, [this] { irAHoja(m_hoja + 1); });
    connect(cmdUltima, &QAction::triggered, this, [this] { irAHoja(hojas() - 1); });
    // Connected after the list is filled, so adding the first entry does not call setZoom while
    // the viewer is half built.
    connect(cboZoom, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    actualizar();
}

void VisorInforme::setDocumento(std::shared_ptr<const DocumentoInforme> documento)
{
    m_documento = std::move(documento);
    m_hoja = 0;
    actualizar();
}

int VisorInforme::hojas() const
{
    return m_documento ? m_documento->hojas() : 0;
}

void VisorInforme::irAHoja(int hoja)
{
    // With three sheets, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0
    // without a document, since std::clamp needs a range that is not reversed.
    const int nueva = std::clamp(hoja, 0, std::max(0, hojas() - 1));
    if (nueva == m_hoja)
        return;
    m_hoja = nueva;
    actualizar();
    // Only a real change of sheet goes back to the top; asking for the current one keeps the
    // scroll position.
    m_area->verticalScrollBar()->setValue(0);
}

void VisorInforme::setZoom(int zoom)
{
    m_zoom = zoom;
    const int i = cboZoom->findData(zoom);
    if (i >= 0 && i != cboZoom->currentIndex()) {
        // Without the block, moving the list would call setZoom again through its signal. A
        // percentage that is not in the list still applies, and the list keeps its old entry.
        const QSignalBlocker bloqueo(cboZoom);
        cboZoom->setCurrentIndex(i);
    }
    actualizar();
}

void VisorInforme::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the two fitted zooms depend on the viewer's size; a percentage stays as it is.
    if (m_zoom <= 0)
        actualizar();
}

void VisorInforme::actualizar()
{
    const int n = hojas();
    lblPagina->setText(n ? QStringLiteral("Pàgina %1 de %2").arg(m_hoja + 1).arg(n) : QString());
    cmdPrimera->setEnabled(m_hoja > 0);
    cmdAnterior->setEnabled(m_hoja > 0);
    // On the last of three sheets m_hoja is 2, and 3 < 3 turns the forward buttons off. With no
    // sheets they are off as well.
    cmdSiguiente->setEnabled(m_hoja + 1 < n);
    cmdUltima->setEnabled(m_hoja + 1 < n);
    cmdImprimir->setEnabled(n > 0);
    cmdExportar->setEnabled(n > 0);

    const QSizeF a4 = DocumentoInforme::tamanoPagina() * escalaPantalla(this);
    // Room beside the vertical scroll bar, which a page at full width needs.
    const QSize visible(m_area->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 24,
                        m_area->height() - 24);
    // The floor of 0.1 keeps the scale positive when the area is smaller than the room set aside,
    // which makes the visible size negative.
    if (m_zoom == 0)
        m_zoomEfectivo = std::max(0.1, visible.width() / a4.width());
    else if (m_zoom < 0)
        m_zoomEfectivo =
            std::max(0.1, std::min(visible.width() / a4.width(), visible.height() / a4.height()));
    else
        m_zoomEfectivo = m_zoom / 100.0;
    pagina->mostrar(m_documento, m_hoja, m_zoomEfectivo);
}

} // namespace vorlu
