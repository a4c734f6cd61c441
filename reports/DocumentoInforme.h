#pragma once

#include <memory>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// A filled report laid out on A4 portrait: each page of the template is one
// rich-text document the width of the page inside its margins; a page whose
// content does not fit runs on over further sheets. Coordinates are in layout
// units of 1/96 inch; painting scales them to the device.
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

    // Lays out one template page: its filled HTML, the template's style sheet and
    // its margin in millimetres.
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

private:
    struct Bloque
    {
        std::unique_ptr<QTextDocument> doc;
        double margen = 0; // layout units
        int primeraHoja = 0;
        int hojas = 1;
    };
    // The block and the sheet within it.
    std::pair<const Bloque*, int> localizar(int hoja) const;

    std::vector<Bloque> m_bloques;
    int m_hojas = 0;
};

} // namespace vorlu
