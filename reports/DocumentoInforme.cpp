#include "reports/DocumentoInforme.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextDocument>

namespace vorlu {

namespace {

constexpr double kDpi = 96.0;

double mmAUnidades(double mm)
{
    return mm / 25.4 * kDpi;
}

// The device every document is laid out for, so a page breaks the same way on
// screen, in PDF and on paper.
QPaintDevice* dispositivoMaqueta()
{
    static QImage imagen = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(kDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return i;
    }();
    return &imagen;
}

} // namespace

QSizeF DocumentoInforme::tamanoPagina()
{
    return {mmAUnidades(210.0), mmAUnidades(297.0)};
}

DocumentoInforme::DocumentoInforme() = default;
DocumentoInforme::~DocumentoInforme() = default;

void DocumentoInforme::anadirPagina(const QString& html, const QString& estilo, double margenMm)
{
    Bloque b;
    b.margen = mmAUnidades(margenMm);
    b.doc = std::make_unique<QTextDocument>();
    b.doc->documentLayout()->setPaintDevice(dispositivoMaqueta());
    b.doc->setUseDesignMetrics(true);
    b.doc->setDocumentMargin(0);
    b.doc->setDefaultStyleSheet(estilo);
    const QSizeF pagina = tamanoPagina();
    b.doc->setPageSize(QSizeF(pagina.width() - 2 * b.margen, pagina.height() - 2 * b.margen));
    b.doc->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    b.primeraHoja = m_hojas;
    b.hojas = std::max(1, b.doc->pageCount());
    m_hojas += b.hojas;
    m_bloques.push_back(std::move(b));
}

int DocumentoInforme::hojas() const
{
    return m_hojas;
}

std::pair<const DocumentoInforme::Bloque*, int> DocumentoInforme::localizar(int hoja) const
{
    for (const Bloque& b : m_bloques)
        if (hoja >= b.primeraHoja && hoja < b.primeraHoja + b.hojas)
            return {&b, hoja - b.primeraHoja};
    return {nullptr, 0};
}

void DocumentoInforme::pintarHoja(QPainter& painter, int hoja) const
{
    const auto [b, enBloque] = localizar(hoja);
    if (!b)
        return;
    const QSizeF alto = b->doc->pageSize();
    painter.save();
    painter.translate(b->margen, b->margen);
    const QRectF visible(0, enBloque * alto.height(), alto.width(), alto.height());
    painter.setClipRect(QRectF(0, 0, alto.width(), alto.height()), Qt::IntersectClip);
    painter.translate(0, -visible.top());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = visible;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    b->doc->documentLayout()->draw(&painter, ctx);
    painter.restore();
}

bool DocumentoInforme::pintar(QPagedPaintDevice& device, QString* error) const
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("no s'ha pogut començar el document");
        return false;
    }
    const double escala = device.logicalDpiX() / kDpi;
    for (int i = 0; i < m_hojas; ++i) {
        if (i > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("no s'ha pogut començar la pàgina %1").arg(i + 1);
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(escala, escala);
        pintarHoja(painter, i);
        painter.restore();
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("no s'ha pogut acabar el document");
        return false;
    }
    return true;
}

QString DocumentoInforme::textoPlano() const
{
    QString texto;
    for (const Bloque& b : m_bloques) {
        texto += b.doc->toPlainText();
        texto += QLatin1Char('\n');
    }
    return texto;
}

} // namespace vorlu
