/*
 * Makes, reads and damages small PDF files for tests. QPdfWriter paints the text pages, and qpdf
 * reads annotations, locates a page's content object and encrypts a copy. The two functions that
 * damage a file overwrite its bytes in place through QFile, because saving through qpdf would
 * rewrite the whole file. The nested trees are composed as plain object bodies and handed to
 * escriureObjectes, which numbers them by position. Failures come back as false or an empty list.
 */
#include "tests/platform/pdf/PdfProva.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace vorlu::test {

bool escriurePDF(const QString& ruta, const QStringList& pagines)
{
    QPdfWriter writer(ruta);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit is one point.
    writer.setResolution(72);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    for (int i = 0; i < pagines.size(); ++i) {
        // The writer starts with a page already open, so a new one is needed only between texts;
        // an empty list still gives one blank page.
        if (i > 0)
            writer.newPage();
        painter.drawText(QPointF(72, 100), pagines[i]);
    }
    return painter.end();
}

// A page without /Annots still adds an empty list, so index i is page i + 1. A qpdf exception
// drops the pages read so far.
QList<QList<Anotacio>> anotacions(const QString& ruta)
{
    QList<QList<Anotacio>> pagines;
    try {
        QPDF doc;
        doc.processFile(QFile::encodeName(ruta).constData());
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(doc).getAllPages()) {
            QList<Anotacio> llista;
            QPDFObjectHandle annots = page.getObjectHandle().getKey("/Annots");
            if (annots.isArray()) {
                for (QPDFObjectHandle a : annots.aitems()) {
                    Anotacio x;
                    x.subtipus = QString::fromStdString(a.getKey("/Subtype").getName());
                    const QPDFObjectHandle::Rectangle r = a.getKey("/Rect").getArrayAsRectangle();
                    // PDF's y grows upwards, so top() holds the lower edge: [72 600 272 620]
                    // becomes x 72, y 600, width 200, height 20.
                    x.rect = QRectF(QPointF(r.llx, r.lly), QPointF(r.urx, r.ury));
                    x.flags = a.getKey("/F").isInteger() ? a.getKey("/F").getIntValueAsInt() : 0;
                    x.teAparenca = a.getKey("/AP").isDictionary() && a.getKey("/AP").hasKey("/N");
                    llista.append(x);
                }
            }
            pagines.append(llista);
        }
    } catch (const std::exception&) {
        return {};
    }
    return pagines;
}

bool canviarByteSignat(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    // When the file starts with "%PDF-1.7" and a newline, the match is at 8 and the byte to change
    // at 10. An empty comment is refused, as the change would hit its line end.
    const qsizetype comment = bytes.indexOf("\n%", 0);
    if (comment < 0 || comment + 2 >= bytes.size() || bytes[comment + 2] == '\n')
        return false;
    // Flipping one bit keeps the length, so cross-reference offsets and the byte range still fit.
    bytes[comment + 2] = char(bytes[comment + 2] ^ 0x01);
    return f.seek(0) && f.write(bytes) == bytes.size();
}

// Works in two passes: qpdf gives the number of the page's content object, then the raw bytes of
// that object are searched and overwritten. The QPDF object ends with the try block, before the
// file is opened for writing.
bool malmetreContingut(const QString& ruta, int pagina)
{
    int objecte = 0;
    try {
        QPDF doc;
        doc.processFile(QFile::encodeName(ruta).constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
        if (pagina < 1 || size_t(pagina) > pages.size())
            return false;
        QPDFObjectHandle contents = pages[size_t(pagina - 1)].getObjectHandle().getKey("/Contents");
        // With several content streams only the first is damaged.
        if (contents.isArray())
            contents = contents.getArrayItem(0);
        if (!contents.isStream())
            return false;
        objecte = contents.getObjectID();
    } catch (const std::exception&) {
        return false;
    }
    QFile f(ruta);
    if (objecte <= 0 || !f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    // The leading newline keeps object 2 from matching inside "12 0 obj". The search expects
    // generation 0.
    const qsizetype inici = bytes.indexOf(QByteArray("\n" + QByteArray::number(objecte) + " 0 obj"));
    const qsizetype dades = inici < 0 ? -1 : bytes.indexOf("stream", inici);
    const qsizetype fi = dades < 0 ? -1 : bytes.indexOf("endstream", dades + 6);
    // The distance counts the word "stream" too. With dades 1000 and fi 1100, mig is 1030 and
    // bytes 1030 to 1069 are zeroed, clear of both keywords.
    if (fi < 0 || fi - dades < 100)
        return false;
    const qsizetype mig = (dades + fi) / 2 - 20;
    for (qsizetype i = mig; i < mig + 40; ++i)
        bytes[i] = '\0';
    return f.seek(0) && f.write(bytes) == bytes.size();
}

// The source is still read while the copy is written, so origen and desti must be different files.
bool xifrarPDF(const QString& origen, const QString& desti, const QString& usuari, const QString& propietari)
{
    try {
        QPDF doc;
        doc.processFile(QFile::encodeName(origen).constData());
        QPDFWriter writer(doc, QFile::encodeName(desti).constData());
        // R6 passwords are UTF-8.
        const QByteArray u = usuari.toUtf8();
        const QByteArray o = propietari.toUtf8();
        writer.setR6EncryptionParameters(u.constData(), o.constData(), true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool escriureArbresNiats(const QString& ruta, const ArbresNiats& niats)
{
    // 1 the catalog, 2 the page, 3 its contents, then the page tree's nodes from
    // the root down, then the fields from the top down, the widget, the chain,
    // the thread and its beads.
    const int primerNode = 4;
    // The bodies below must be appended in exactly this order, as their position becomes their
    // number. With pagines 2, camps 2, cadena 1 and fil 3, the nodes are 4 and 5, the fields 6 and
    // 7, the widget 8, the chain 9, the thread 10 and the beads 11 to 13. At least one page node
    // is needed.
    const int primerCamp = primerNode + niats.pagines;
    const int widget = primerCamp + niats.camps;
    const int primeraBaula = widget + (niats.camps > 0 ? 1 : 0);
    const int fil = primeraBaula + niats.cadena;
    const int primeraPerla = fil + 1;
    const auto ref = [](int n) -> QByteArray { return QByteArray::number(n) + " 0 R"; };
    QList<QByteArray> cossos;
    cossos << "<< /Type /Catalog /Pages " + ref(primerNode) +
                  (niats.camps > 0
                       ? " /AcroForm << /Fields [" + ref(niats.nomesPerPare ? widget : primerCamp) + "] >>"
                       : QByteArray()) +
                  (niats.fil > 0 ? " /Threads [" + ref(fil) + "]" : QByteArray()) + " >>";
    QByteArray perles;
    for (int i = 0; i < niats.fil; ++i)
        perles += (i > 0 ? " " : "") + ref(primeraPerla + i);
    // The object before the first field is the deepest page node, the page's direct parent.
    cossos << "<< /Type /Page /Parent " + ref(primerCamp - 1) + " /MediaBox [0 0 595 842] /Contents 3 0 R" +
                  (niats.camps > 0 ? " /Annots [" + ref(widget) + "]" : QByteArray()) +
                  (niats.cadena > 0 ? " /PieceInfo " + ref(primeraBaula) : QByteArray()) +
                  (niats.fil > 0 ? " /B [" + perles + "]" : QByteArray()) + " >>";
    const QByteArray dibuix = "0 0 1 rg 72 700 200 60 re f";
    cossos << "<< /Length " + QByteArray::number(dibuix.size()) + " >>\nstream\n" + dibuix + "\nendstream";
    for (int i = 0; i < niats.pagines; ++i) {
        const int n = primerNode + i;
        // The last node holds the page itself, object 2. One leaf lies below every node, hence
        // /Count 1 at all levels.
        cossos << "<< /Type /Pages /Kids [" + ref(i + 1 < niats.pagines ? n + 1 : 2) + "] /Count 1" +
                      (i > 0 ? " /Parent " + ref(n - 1) : QByteArray()) + " >>";
    }
    for (int i = 0; i < niats.camps; ++i) {
        const int n = primerCamp + i;
        // For the last field n + 1 is the widget.
        cossos << "<< /T (c" + QByteArray::number(i) + ")" +
                      (niats.nomesPerPare ? QByteArray() : " /Kids [" + ref(n + 1) + "]") +
                      (i > 0 ? " /Parent " + ref(n - 1) : QByteArray()) + " >>";
    }
    if (niats.camps > 0)
        cossos << "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [72 600 272 620] /P 2 0 R /Parent " +
                      ref(widget - 1) + " >>";
    for (int i = 0; i < niats.cadena; ++i)
        cossos << (i + 1 < niats.cadena ? "<< /Seguent " + ref(primeraBaula + i + 1) + " >>"
                                        : QByteArray("<< >>"));
    if (niats.fil > 0) {
        cossos << "<< /Type /Thread /F " + ref(primeraPerla) + " /I << /Title (Article) >> >>";
        for (int i = 0; i < niats.fil; ++i) {
            // The remainder closes the ring, and adding niats.fil first keeps the previous index
            // from going negative: with 3 beads, bead 0 is preceded by (0 + 3 - 1) % 3 = 2. A
            // single bead links to itself.
            const int seguent = primeraPerla + (i + 1) % niats.fil;
            const int anterior = primeraPerla + (i + niats.fil - 1) % niats.fil;
            // Tops run from 800 down to 107 and start again every 100 beads, so the rectangles
            // stay on the page.
            const int y = 800 - (i % 100) * 7;
            cossos << "<< /Type /Bead" + (i == 0 ? " /T " + ref(fil) : QByteArray()) + " /N " + ref(seguent) +
                          " /V " + ref(anterior) + " /P 2 0 R /R [72 " + QByteArray::number(y - 6) + " 523 " +
                          QByteArray::number(y) + "] >>";
        }
    }

    return escriureObjectes(ruta, cossos);
}

// Each offset is taken just before its object is appended. The trailer names object 1 as /Root, so
// the first body must be the catalog.
bool escriureObjectes(const QString& ruta, const QList<QByteArray>& cossos)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> llocs;
    for (qsizetype i = 0; i < cossos.size(); ++i) {
        llocs << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + cossos[i] + "\nendobj\n";
    }
    const qsizetype taula = pdf.size();
    // The count includes the free entry 0. Each entry must be exactly 20 bytes, so the space
    // before the newline matters.
    pdf += "xref\n0 " + QByteArray::number(cossos.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype lloc : llocs)
        pdf += QByteArray::number(lloc).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(cossos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(taula) + "\n%%EOF\n";
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size();
}

} // namespace vorlu::test
