#include "reports/DocumentoInforme.h"

#include <algorithm>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "reports/BandaSello.h"

namespace vorlu {

namespace {

constexpr double kDpi = 96.0;
// The smallest size a field value is set at before it wraps.
constexpr double kPuntosMinimos = 6.0;
// Passes of the field fitting; each only touches values that still wrap.
constexpr int kPasadasCampos = 3;
// How much narrower than its area a page is laid out, so the whole-unit columns
// of a full-width table stay inside it (layout units); and the further passes
// when one still does not.
constexpr double kHolguraTablas = 2.0;
constexpr int kPasadasAncho = 2;
// The whole-page scale is found to this precision; a first guess that does not
// fit is lowered by a tenth at most this many times.
constexpr double kPrecisionEscala = 0.001;
constexpr int kPasadasEscala = 5;

double mmAUnidades(double mm)
{
    return mm / 25.4 * kDpi;
}

double ptAUnidades(double pt)
{
    return pt / 72.0 * kDpi;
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

// Where a page's content goes on its sheet: inside the margin, above the stamp band.
QRectF areaHoja(double margen)
{
    const QSizeF hoja = DocumentoInforme::tamanoPagina();
    const double abajo = std::max(margen, ptAUnidades(kAltoBandaSelloPt));
    return {margen, margen, hoja.width() - 2 * margen, hoja.height() - margen - abajo};
}

// Field values carry a word spacing of their own (see marcaCampo); templates
// set none.
bool esCampo(const QTextCharFormat& f)
{
    return f.hasProperty(QTextFormat::FontWordSpacing);
}

// A tick box keeps its size: set smaller it gains little room and reads badly
// beside the boxes of the same line.
bool esCasilla(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.size() == 1 && (t[0] == QChar(0x2610) || t[0] == QChar(0x2612));
}

double anchoTexto(const QTextCharFormat& f, const QString& texto)
{
    QString t = texto;
    t.remove(QChar::LineSeparator);
    return QFontMetricsF(f.font(), dispositivoMaqueta()).horizontalAdvance(t);
}

struct Cambio
{
    int inicio;
    int fin;
    double actual; // the size the template sets
    double puntos; // the size that brings the value's line onto one line, 6 pt at the least
};

// The field values of one hard line of a block (from inicio to fin, block
// positions) that wrap, with the size that brings them onto one line of the
// given width.
void encogerLinea(const QTextBlock& bloque, int inicio, int fin, double ancho, std::vector<Cambio>& cambios)
{
    struct Parte
    {
        int inicio;
        int fin;
        QTextCharFormat formato;
    };
    std::vector<Parte> campos;
    double fijo = 0;
    double variable = 0;
    for (auto it = bloque.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const int a = std::max(inicio, frag.position() - bloque.position());
        const int b = std::min(fin, frag.position() - bloque.position() + frag.length());
        if (a >= b)
            continue;
        const QString texto = frag.text().mid(a - (frag.position() - bloque.position()), b - a);
        const double w = anchoTexto(frag.charFormat(), texto);
        if (esCampo(frag.charFormat()) && !esCasilla(texto) &&
            frag.charFormat().fontPointSize() > kPuntosMinimos) {
            campos.push_back({a, b, frag.charFormat()});
            variable += w;
        } else {
            fijo += w;
        }
    }
    if (campos.empty() || variable <= 0)
        return;
    // A little short of the line, for the layout's own rounding.
    double k = (ancho * 0.97 - fijo) / variable;
    if (k >= 1.0)
        k = 0.9;
    // Running text with a value inside: the value keeps its size and wraps.
    if (fijo > ancho * 0.5 && k <= 0)
        return;
    for (const Parte& p : campos) {
        const double actual = p.formato.fontPointSize();
        const double nuevo = std::max(kPuntosMinimos, std::floor(actual * std::max(k, 0.0) * 10.0) / 10.0);
        if (nuevo < actual)
            cambios.push_back(
                {int(bloque.position()) + p.inicio, int(bloque.position()) + p.fin, actual, nuevo});
    }
}

// The field values that wrap on a line of their own box, as laid out.
std::vector<Cambio> camposQueParten(QTextDocument& doc)
{
    doc.documentLayout()->documentSize(); // lays the document out
    std::vector<Cambio> cambios;
    for (QTextBlock bloque = doc.begin(); bloque.isValid(); bloque = bloque.next()) {
        const QTextLayout* layout = bloque.layout();
        if (!layout || layout->lineCount() < 2)
            continue;
        const QString texto = bloque.text();
        int inicio = 0;
        while (inicio <= texto.size()) {
            int fin = int(texto.indexOf(QChar::LineSeparator, inicio));
            if (fin < 0)
                fin = int(texto.size());
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine linea = layout->lineAt(i);
                if (linea.textStart() > inicio && linea.textStart() < fin) {
                    encogerLinea(bloque, inicio, fin, linea.width(), cambios);
                    break;
                }
            }
            inicio = fin + 1;
        }
    }
    return cambios;
}

// Sets each value to the size that brings its line onto one line, but not
// below `piso` nor above the template's size.
void aplicarPiso(QTextDocument& doc, const std::vector<Cambio>& cambios, double piso)
{
    // One edit block: the document is laid out again once for all the changes, not after each.
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (const Cambio& c : cambios) {
        cursor.setPosition(c.inicio);
        cursor.setPosition(c.fin, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontPointSize(std::min(c.actual, std::max(c.puntos, piso)));
        cursor.mergeCharFormat(f);
    }
    cursor.endEditBlock();
}

// Joins the lines of the field value broken into most lines by its own line
// breaks (a remark typed on several lines), so a page too tall for its sheet
// keeps its size: each break becomes " / ". False when no value has a break.
bool plegarValor(QTextDocument& doc)
{
    std::vector<int> mejor;
    for (QTextBlock bloque = doc.begin(); bloque.isValid(); bloque = bloque.next()) {
        std::vector<int> saltos;
        auto cerrar = [&] {
            if (saltos.size() > mejor.size())
                mejor = saltos;
            saltos.clear();
        };
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!esCampo(frag.charFormat())) {
                cerrar();
                continue;
            }
            const QString texto = frag.text();
            for (int i = 0; i < texto.size(); ++i)
                if (texto[i] == QChar::LineSeparator)
                    saltos.push_back(frag.position() + i);
        }
        cerrar();
    }
    if (mejor.empty())
        return false;
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (auto it = mejor.rbegin(); it != mejor.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral(" / "));
    }
    cursor.endEditBlock();
    return true;
}

// The width of the widest table of the page; the templates' tables stand in
// the page itself, left-aligned.
double anchoTablas(QTextDocument& doc)
{
    double ancho = 0;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* marco : doc.rootFrame()->childFrames())
        if (qobject_cast<QTextTable*>(marco))
            ancho = std::max(ancho, layout->frameBoundingRect(marco).width());
    return ancho;
}

// Lays the page out within `ancho`. Qt places a table's columns on whole units,
// so a table of the page's full width may come out a unit wider than the page,
// and its right border would fall outside what a sheet draws: the page is laid
// out a little narrower, and narrower again while a table still runs past
// `ancho`. Gives the width of the widest table.
double ajustarAncho(QTextDocument& doc, double ancho)
{
    // Setting a width lays the whole page out again, even the same width.
    if (doc.textWidth() != ancho - kHolguraTablas)
        doc.setTextWidth(ancho - kHolguraTablas);
    double tablas = anchoTablas(doc);
    for (int i = 0; i < kPasadasAncho && tablas > ancho; ++i) {
        doc.setTextWidth(doc.textWidth() - std::ceil(tablas - ancho));
        const double antes = tablas;
        tablas = anchoTablas(doc);
        // Columns held at their narrowest: a narrower page does not help.
        if (tablas >= antes)
            break;
    }
    return tablas;
}

double altoDe(QTextDocument& doc)
{
    return doc.documentLayout()->documentSize().height();
}

// A page too tall for its area: the field values that wrap are set smaller, no
// more than the page needs. Each value goes at most down to the size that puts
// its line on one line, and no value below a floor: the highest floor, in
// tenths of a point, with which the page fits. A page still too tall with the
// floor at 6 pt has the values that still wrap set smaller again. Gives the
// width of the widest table.
double encajarCampos(QTextDocument& doc, const QRectF& area)
{
    const std::vector<Cambio> cambios = camposQueParten(doc);
    if (cambios.empty())
        return ajustarAncho(doc, area.width());
    auto cabe = [&](int decimas) {
        aplicarPiso(doc, cambios, decimas / 10.0);
        ajustarAncho(doc, area.width());
        return altoDe(doc) <= area.height();
    };
    int bajo = int(std::lround(kPuntosMinimos * 10.0));
    if (!cabe(bajo)) {
        for (int pasada = 1; pasada < kPasadasCampos; ++pasada) {
            const std::vector<Cambio> mas = camposQueParten(doc);
            if (mas.empty())
                break;
            aplicarPiso(doc, mas, kPuntosMinimos);
        }
        return ajustarAncho(doc, area.width());
    }
    // At the template's sizes the page does not fit.
    int alto = bajo;
    for (const Cambio& c : cambios)
        alto = std::max(alto, int(std::ceil(c.actual * 10.0)));
    while (alto - bajo > 1) {
        const int medio = (bajo + alto) / 2;
        if (cabe(medio))
            bajo = medio;
        else
            alto = medio;
    }
    cabe(bajo);
    return ajustarAncho(doc, area.width());
}

// The scale that brings a page within its area: a table wider than the area
// (columns at their narrowest) or its height. A page too tall is laid out wider
// by the inverse of the scale, so its lines take more words: the largest scale
// with which it fits, to a thousandth.
double encajarAlto(QTextDocument& doc, const QRectF& area, double anchoTabla)
{
    const double porAncho = area.width() / std::max(anchoTabla, area.width());
    if (altoDe(doc) * porAncho <= area.height())
        return porAncho;
    auto cabe = [&](double escala) {
        const double tablas = ajustarAncho(doc, area.width() / escala);
        return altoDe(doc) * escala <= area.height() && tablas * escala <= area.width() + 1e-6;
    };
    double bajo = std::min(porAncho, area.height() / altoDe(doc));
    for (int i = 0; i < kPasadasEscala && !cabe(bajo); ++i)
        bajo *= 0.9;
    double alto = porAncho;
    while (alto - bajo > kPrecisionEscala) {
        const double medio = (bajo + alto) / 2;
        if (cabe(medio))
            bajo = medio;
        else
            alto = medio;
    }
    cabe(bajo);
    return bajo;
}

// The smallest size set of the document's text that draws something: of its
// field values only, or of all of it.
double puntosMinimos(const QTextDocument& doc, bool soloCampos)
{
    double minimo = 0;
    for (QTextBlock bloque = doc.begin(); bloque.isValid(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if ((soloCampos && !esCampo(f)) || it.fragment().text().trimmed().isEmpty())
                continue;
            const double p = f.font().pointSizeF();
            if (p > 0 && (minimo == 0 || p < minimo))
                minimo = p;
        }
    return minimo;
}

// A collapsed table grid as each cell's own edges: the same lines, which Qt
// lays out and paints without resolving every edge against its neighbours.
// Outer edges keep a table border wider than the 1-unit grid.
void rejillaEnCeldas(QTextFrame* marco)
{
    for (QTextFrame* hijo : marco->childFrames()) {
        rejillaEnCeldas(hijo);
        auto* tabla = qobject_cast<QTextTable*>(hijo);
        if (!tabla)
            continue;
        QTextTableFormat formato = tabla->format();
        if (!formato.borderCollapse() || formato.border() < 1)
            continue;
        const double exterior = std::max(1.0, formato.border());
        QBrush pincel = formato.borderBrush();
        if (pincel.style() == Qt::NoBrush)
            pincel = Qt::black;
        const int filas = tabla->rows();
        const int columnas = tabla->columns();
        for (int r = 0; r < filas; ++r)
            for (int c = 0; c < columnas; ++c) {
                QTextTableCell celda = tabla->cellAt(r, c);
                if (celda.row() != r || celda.column() != c)
                    continue;
                QTextTableCellFormat f = celda.format().toTableCellFormat();
                auto borde = [&](QTextFormat::Property ancho, QTextFormat::Property estilo,
                                 QTextFormat::Property color, double valor) {
                    if (f.hasProperty(estilo) || valor <= 0)
                        return;
                    f.setProperty(ancho, valor);
                    f.setProperty(estilo, int(QTextFrameFormat::BorderStyle_Solid));
                    f.setProperty(color, pincel);
                };
                borde(QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
                      QTextFormat::TableCellTopBorderBrush, r == 0 ? exterior : 0);
                borde(QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
                      QTextFormat::TableCellLeftBorderBrush, c == 0 ? exterior : 0);
                borde(QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
                      QTextFormat::TableCellBottomBorderBrush, r + celda.rowSpan() >= filas ? exterior : 1);
                borde(QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
                      QTextFormat::TableCellRightBorderBrush, c + celda.columnSpan() >= columnas ? exterior : 1);
                celda.setFormat(f);
            }
        formato.setBorderCollapse(false);
        formato.setBorder(0);
        formato.setCellSpacing(0);
        tabla->setFormat(formato);
    }
}

// A letter or digit of a word, or a slash between two ("kg/m²").
bool enPalabra(const QString& texto, int i)
{
    if (texto[i].isLetterOrNumber())
        return true;
    return texto[i] == QLatin1Char('/') && i > 0 && i + 1 < texto.size() && texto[i - 1].isLetterOrNumber() &&
           texto[i + 1].isLetterOrNumber();
}

// A sign that belongs to the word before it ("Núm.", "(kW)").
bool cierraPalabra(QChar c)
{
    return QStringLiteral(".,;:)%").contains(c);
}

// The outer rectangle of each ruled table of the page, in page units. The
// layout gives a table's place by its first cell's text, after the table's
// margin and the cell's border and padding, and its size with its margins.
std::vector<QRectF> rectangulosTablas(QTextDocument& doc)
{
    std::vector<QRectF> tablas;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* marco : doc.rootFrame()->childFrames()) {
        auto* tabla = qobject_cast<QTextTable*>(marco);
        if (!tabla)
            continue;
        const QTextTableCellFormat f = tabla->cellAt(0, 0).format().toTableCellFormat();
        if (f.leftBorder() <= 0)
            continue;
        const QTextTableFormat t = tabla->format();
        const QRectF r = layout->frameBoundingRect(tabla);
        const double x = f.leftBorder() + (f.hasProperty(QTextFormat::TableCellLeftPadding) ? f.leftPadding() : t.cellPadding());
        const double y = f.topBorder() + (f.hasProperty(QTextFormat::TableCellTopPadding) ? f.topPadding() : t.cellPadding());
        tablas.emplace_back(r.x() - x, r.y() - y, r.width() - t.leftMargin() - t.rightMargin(),
                            r.height() - t.topMargin() - t.bottomMargin());
    }
    return tablas;
}

} // namespace

QSizeF DocumentoInforme::tamanoPagina()
{
    return {mmAUnidades(210.0), mmAUnidades(297.0)};
}

DocumentoInforme::DocumentoInforme() = default;
DocumentoInforme::~DocumentoInforme() = default;

QString DocumentoInforme::marcaCampo(const QString& html)
{
    if (html.isEmpty())
        return html;
    return QStringLiteral("<span style=\"word-spacing: 0px\">") + html + QStringLiteral("</span>");
}

void DocumentoInforme::anadirPagina(const QString& html, const QString& estilo, double margenMm)
{
    Bloque b;
    b.margen = mmAUnidades(margenMm);
    const QRectF area = areaHoja(b.margen);
    b.doc = std::make_unique<QTextDocument>();
    b.doc->documentLayout()->setPaintDevice(dispositivoMaqueta());
    b.doc->setUseDesignMetrics(true);
    b.doc->setDocumentMargin(0);
    b.doc->setDefaultStyleSheet(estilo);
    b.doc->setUndoRedoEnabled(false);
    // A null page size keeps Qt from laying the page out before its grid is
    // set and its width known.
    b.doc->setPageSize(QSizeF(0, 0));
    b.doc->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    rejillaEnCeldas(b.doc->rootFrame());
    b.doc->setTextWidth(area.width() - kHolguraTablas);
    // Values wrap in their boxes and rows grow into the sheet's free space. On a
    // page too tall, the remarks typed on several lines are joined first, then
    // the values that wrap are set smaller, down to 6 pt; a page still too tall
    // is drawn smaller as a whole.
    double tablas = ajustarAncho(*b.doc, area.width());
    while (altoDe(*b.doc) > area.height() && plegarValor(*b.doc))
        tablas = ajustarAncho(*b.doc, area.width());
    if (altoDe(*b.doc) > area.height())
        tablas = encajarCampos(*b.doc, area);
    b.escala = encajarAlto(*b.doc, area, tablas);
    for (const QRectF& r : rectangulosTablas(*b.doc))
        b.tablas.emplace_back(area.topLeft() + r.topLeft() * b.escala, r.size() * b.escala);
    b.puntosMinimos = puntosMinimos(*b.doc, true) * b.escala;
    b.puntosMinimosTexto = puntosMinimos(*b.doc, false) * b.escala;
    m_bloques.push_back(std::move(b));
}

int DocumentoInforme::hojas() const
{
    return int(m_bloques.size());
}

void DocumentoInforme::pintarHoja(QPainter& painter, int hoja) const
{
    if (hoja < 0 || hoja >= hojas())
        return;
    const Bloque& b = m_bloques[size_t(hoja)];
    const QRectF area = areaHoja(b.margen);
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(b.escala, b.escala);
    const QRectF visible(0, 0, area.width() / b.escala, area.height() / b.escala);
    painter.setClipRect(visible, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = visible;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    b.doc->documentLayout()->draw(&painter, ctx);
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
    for (int i = 0; i < hojas(); ++i) {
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

QStringList DocumentoInforme::textosCampos(int hoja) const
{
    QStringList textos;
    if (hoja < 0 || hoja >= hojas())
        return textos;
    bool seguido = false;
    const QTextDocument& doc = *m_bloques[size_t(hoja)].doc;
    for (QTextBlock bloque = doc.begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            if (!esCampo(it.fragment().charFormat())) {
                seguido = false;
                continue;
            }
            if (!seguido)
                textos.append(QString());
            textos.last() += it.fragment().text();
            seguido = true;
        }
        seguido = false;
    }
    return textos;
}

std::vector<QRectF> DocumentoInforme::tablas(int hoja) const
{
    if (hoja < 0 || hoja >= hojas())
        return {};
    return m_bloques[size_t(hoja)].tablas;
}

QRectF DocumentoInforme::areaContenido(int hoja) const
{
    if (hoja < 0 || hoja >= hojas())
        return {};
    return areaHoja(m_bloques[size_t(hoja)].margen);
}

QList<QFont> DocumentoInforme::fuentes() const
{
    QList<QFont> caras;
    QSet<QString> vistas;
    for (const Bloque& b : m_bloques)
        for (QTextBlock bloque = b.doc->begin(); bloque.isValid(); bloque = bloque.next())
            for (auto it = bloque.begin(); !it.atEnd(); ++it) {
                if (it.fragment().text().trimmed().isEmpty())
                    continue;
                const QFont f = it.fragment().charFormat().font();
                const QString clave = QStringLiteral("%1|%2|%3").arg(f.family()).arg(f.bold()).arg(f.italic());
                if (vistas.contains(clave))
                    continue;
                vistas.insert(clave);
                QFont cara(f.family());
                cara.setBold(f.bold());
                cara.setItalic(f.italic());
                caras.append(cara);
            }
    return caras;
}

QStringList DocumentoInforme::palabrasPartidas() const
{
    QStringList partidas;
    for (const Bloque& b : m_bloques)
        for (QTextBlock bloque = b.doc->begin(); bloque.isValid(); bloque = bloque.next()) {
            const QTextLayout* layout = bloque.layout();
            if (!layout)
                continue;
            const QString texto = bloque.text();
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const int corte = layout->lineAt(i + 1).textStart();
                if (corte <= 0 || corte >= texto.size() || !enPalabra(texto, corte - 1) ||
                    !(texto[corte].isLetterOrNumber() || cierraPalabra(texto[corte])))
                    continue;
                // The format of the letter after the break: a field value may wrap anywhere.
                QTextCursor c(b.doc.get());
                c.setPosition(bloque.position() + corte + 1);
                if (esCampo(c.charFormat()))
                    continue;
                int inicio = corte;
                while (inicio > 0 && enPalabra(texto, inicio - 1))
                    --inicio;
                int fin = corte;
                while (fin < texto.size() && (enPalabra(texto, fin) || cierraPalabra(texto[fin])))
                    ++fin;
                partidas.append(texto.mid(inicio, corte - inicio) + QLatin1Char('|') + texto.mid(corte, fin - corte));
            }
        }
    return partidas;
}

double DocumentoInforme::puntosMinimosCampo() const
{
    return menorDeLasHojas(&Bloque::puntosMinimos);
}

double DocumentoInforme::puntosMinimosTexto() const
{
    return menorDeLasHojas(&Bloque::puntosMinimosTexto);
}

double DocumentoInforme::menorDeLasHojas(double Bloque::*puntos) const
{
    double minimo = 0;
    for (const Bloque& b : m_bloques)
        if (b.*puntos > 0 && (minimo == 0 || b.*puntos < minimo))
            minimo = b.*puntos;
    return minimo;
}

double DocumentoInforme::escalaMinima() const
{
    double minimo = 1;
    for (const Bloque& b : m_bloques)
        minimo = std::min(minimo, b.escala);
    return minimo;
}

} // namespace vorlu
