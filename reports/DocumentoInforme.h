#pragma once

#include <memory>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// A filled report laid out on A4 portrait: each page of the template is one
// rich-text document on one sheet, inside its margins and above the stamp band
// (reports/BandaSello.h). A page is fitted to its sheet: a field value too wide
// for its line wraps in its box at its size and the rows grow into the sheet's
// free space; on a page too tall, the values typed on several lines are joined
// onto fewer, most lines first, then the values that wrap are set smaller, no
// more than the page needs and not below 6 pt; a page still too tall, or with a
// table wider than the sheet, is drawn smaller as a whole, as large as fits.
// Coordinates are in layout units of 1/96 inch; painting scales them to the
// device.
namespace vorlu {

class DocumentoInforme
{
public:
    // A4 in layout units.
    static QSizeF tamanoPagina();

    DocumentoInforme();
    ~DocumentoInforme();
    DocumentoInforme(const DocumentoInforme&) = delete;
    DocumentoInforme& operator=(const DocumentoInforme&) = delete;

    // A field value's HTML as a page gives it to anadirPagina, so the fitting
    // knows it from the template's own text (a span of its own word spacing).
    static QString marcaCampo(const QString& html);

    // Lays out one template page on one sheet: its filled HTML, the template's
    // style sheet and its margin in millimetres.
    void anadirPagina(const QString& html, const QString& estilo, double margenMm);

    // Sheets of the laid-out document.
    int hojas() const;
    // Paints a sheet with its top left corner at the painter's origin, in layout
    // units (scale the painter for the device first). White paper is not painted.
    void pintarHoja(QPainter& painter, int hoja) const;
    // Paints every sheet onto a paged device (PDF writer, printer) set to A4
    // portrait without margins; false, with the reason in *error, when the device
    // cannot be painted on.
    bool pintar(QPagedPaintDevice& device, QString* error) const;

    // The text of every template page, one line per paragraph or table cell.
    QString textoPlano() const;

    // The field values of a sheet as laid out, in their order; values the
    // template joins with nothing between them come as one.
    QStringList textosCampos(int hoja) const;

    // The outer rectangle of each table of a sheet as drawn, in layout units
    // from the sheet's top left corner, in the page's order.
    std::vector<QRectF> tablas(int hoja) const;
    // Where a sheet's content is drawn: inside its margin, above the stamp band.
    QRectF areaContenido(int hoja) const;

    // The faces the document's text is set in (family, bold, italic), once each.
    QList<QFont> fuentes() const;

    // The words of the template's own text that the layout breaks across two
    // lines, as "ORIENTACI|Ó", "kg/|m²" or "Núm|."; field values are not counted.
    QStringList palabrasPartidas() const;

    // The smallest size, in points as drawn, of any field value of the document
    // (its set size times its sheet's scale); 0 when there is no field value.
    double puntosMinimosCampo() const;
    // The smallest size, in points as drawn, of any text the document draws, the
    // template's own included; 0 when it draws none.
    double puntosMinimosTexto() const;
    // The smallest scale a sheet was drawn at to fit (1 when every page fitted).
    double escalaMinima() const;

private:
    struct Bloque
    {
        std::unique_ptr<QTextDocument> doc;
        double margen = 0; // layout units
        double escala = 1; // below 1 when the page is drawn smaller to fit
        double puntosMinimos = 0;
        double puntosMinimosTexto = 0;
        std::vector<QRectF> tablas; // on the sheet
    };

    // The smallest of the sheets' sizes that are not 0; 0 when every one is.
    double menorDeLasHojas(double Bloque::*puntos) const;

    std::vector<Bloque> m_bloques;
};

} // namespace vorlu
