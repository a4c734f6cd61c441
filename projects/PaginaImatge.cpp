#include "projects/PaginaImatge.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace vorlu {

bool PDFDeImatge(const QString& imatge, const QString& RutaPDF)
{
    QImageReader lector(imatge);
    lector.setAutoTransform(true);
    const QImage img = lector.read();
    if (img.isNull())
        return false;

    const QString temporal = RutaPDF + QStringLiteral(".part");
    bool ok = false;
    {
        QPdfWriter writer(temporal);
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
    if (ok) {
        QFile::remove(RutaPDF);
        ok = QFile::rename(temporal, RutaPDF);
    }
    QFile::remove(temporal);
    return ok;
}

} // namespace vorlu
