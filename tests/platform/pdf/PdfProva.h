#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

// Small PDF files and raw reads of their annotations, for the signing tests.
namespace vorlu::test {

// Writes an A4 PDF whose pages show the given texts, one page each.
bool escriurePDF(const QString& ruta, const QStringList& pagines);

// One annotation of a page, as the file stores it.
struct Anotacio
{
    QString subtipus; // "/Stamp", "/Widget"...
    QRectF rect;      // points from the lower-left corner, as [x1 y1 x2 y2]
    int flags = 0;
    bool teAparenca = false; // it has a normal appearance
};

// The annotations of each page, in page order; empty when unreadable.
QList<QList<Anotacio>> anotacions(const QString& ruta);

// Changes one byte of the file inside the range a signature covers (the binary
// comment after the header), leaving it a readable PDF.
bool canviarByteSignat(const QString& ruta);

// Zeroes 40 bytes in the middle of the stored content of one page (from 1), as
// a damaged copy would hold them; the rest of the file stays as it was.
bool malmetreContingut(const QString& ruta, int pagina);

// Writes a copy of the file encrypted with AES-256 (R6) and those passwords,
// every use allowed, as `qpdf --encrypt user owner 256 --` writes it; an empty
// user password opens it without asking.
bool xifrarPDF(const QString& origen, const QString& desti, const QString& usuari, const QString& propietari);

// What escriureArbresNiats nests.
struct ArbresNiats
{
    int pagines = 1; // /Pages nodes, one inside the other, each with one kid and the right /Count
    int camps = 0;   // fields above the page's one widget, each the /Parent of the next (no form: 0)
    bool nomesPerPare = false; // the fields linked by /Parent alone, /Fields naming the widget only
    int cadena = 0;            // dictionaries from the page's /PieceInfo, each referring to the next
    // Beads of one article thread on the page, each linked to the next and the
    // one before (/N, /V, the last back to the first), listed in the page's /B
    // and the thread in the catalog's /Threads, as pdfTeX and Ghostscript write them.
    int fil = 0;
};

// Writes a PDF of those objects, numbered from 1 (the catalog), with a sound
// cross-reference table.
bool escriureObjectes(const QString& ruta, const QList<QByteArray>& cossos);

// Writes a one-page PDF, object by object, with a sound cross-reference table
// and its trees nested as asked; what qpdf reads without a warning.
bool escriureArbresNiats(const QString& ruta, const ArbresNiats& niats);

} // namespace vorlu::test
