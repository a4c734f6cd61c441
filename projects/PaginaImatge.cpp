#include "projects/PaginaImatge.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "platform/files/ReplaceFile.h"

namespace vorlu {

bool PDFDeImatge(const QString& imatge, const QString& RutaPDF)
{
    QImageReader lector(imatge);
    lector.setAutoTransform(true);
    const QImage img = lector.read();
    if (img.isNull())
        return false;

    // Written whole over the file there, never through what is not a file.
    QBuffer pdf;
    bool ok = false;
    if (pdf.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The page as the writer lays it out, in points (whole ones: 595 x 842).
        const QSizeF pagina = writer.pageLayout().fullRectPoints().size();
        // Half size, or smaller when that would not fit.
        const double escala = std::min({0.5, pagina.width() / img.width(), pagina.height() / img.height()});
        const QSizeF mida(img.width() * escala, img.height() * escala);
        const QRectF lloc((pagina.width() - mida.width()) / 2, (pagina.height() - mida.height()) / 2, mida.width(),
                          mida.height());
        QPainter painter;
        if (painter.begin(&writer)) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(lloc, img);
            ok = painter.end();
        }
    }
    pdf.close();
    return ok && replaceFile(RutaPDF, pdf.data());
}

} // namespace vorlu
