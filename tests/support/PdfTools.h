#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading PDF files the way a user's tools do (poppler-utils), for tests.
namespace vorlu::test {

// The text of a PDF file as pdftotext lays it out, ligatures as plain letters;
// empty when it cannot be read. A page from 1 gives that page's text only.
// enOrden gives the text in the order it was drawn (pdftotext -raw) instead.
QString textoPDF(const QString& ruta, int pagina = 0, bool enOrden = false);

// A word pdftotext finds, with its box in points from the page's top left.
struct PalabraPDF
{
    QString texto;
    QRectF caja;
};
// The words of a page (from 1); empty when it cannot be read.
QList<PalabraPDF> palabrasPDF(const QString& ruta, int pagina);
// The page count pdfinfo gives; -1 when it cannot be read.
int paginasPDF(const QString& ruta);
// The lines of pdffonts for the file's fonts (name ... emb sub uni ...).
QStringList fuentesPDF(const QString& ruta);
// One page's words as pdftotext -bbox finds them: each word's box in points
// from the page's lower-left corner, as PDF boxes are given.
struct PaginaParaules
{
    QSizeF mida;
    QList<QPair<QString, QRectF>> paraules;
};
// Every page's words, in page order; empty when the file cannot be read.
QList<PaginaParaules> paraulesPDF(const QString& ruta);

// What pdfsig reports of the file's signatures, checked against the NSS
// database in that folder; empty when it cannot run.
QString pdfsig(const QString& ruta, const QString& carpetaNss);

} // namespace vorlu::test
