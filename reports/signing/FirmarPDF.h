#pragma once

#include <QDateTime>
#include <QString>

// Signing of a PDF file and the signing choices the certificate chooser leaves.
namespace vorlu {

// The signing choices: the chosen certificate's identifier (empty: none chosen,
// nothing is signed), the signer's name, and the company and place texts of the
// signature.
extern QString gCertIdentificador;
extern QString gCertSubjecte;
extern QString gFirmaEmpresa;
extern QString gFirmaPoblacio;

// The name of the signed copy of a PDF: the path with its final ".pdf" (exact
// case) replaced by "-Signat.pdf"; empty when the path does not end in ".pdf".
// "C:/a.pdf/12_RiES1.pdf" gives "C:/a.pdf/12_RiES1-Signat.pdf".
QString RutaPDFSignat(const QString& RutaPDF);

// The four lines of the stamp, joined by line feeds: the signer, the company and
// the place, each run of line feeds and carriage returns inside them (with the
// blanks beside it) read as one blank, without blanks around them, and the
// moment as dd/mm/yyyy hh:mm:ss.
QString TextSegell(const QString& CertSubjecte, const QString& FirmaEmpresa, const QString& FirmaPoblacio,
                   const QDateTime& moment);

// Stamps every page of a copy of the PDF with the signer, company, place and time
// (a printable stamp of 380 x 88 points at the lower-left corner, in the program
// folder's Tahoma.ttf), then signs the copy with the certificate of that
// identifier (the NSS nickname) into RutaPDFSignat(RutaPDF): the signature's
// visible box on page 1 is that page's stamp, so nothing covers the stamp's
// text; the name untrimmed, the company as reason and the place as location.
// Then reopens it and checks the signature.
// 0: the signed copy carries a valid signature over the whole file; 1: it does
// not, or no copy could be made (a path not ending in ".pdf", a file that is
// missing, damaged or encrypted, an unknown certificate or one that may not sign now, a file that already
// holds a signature: it is neither stamped nor signed again). The given file
// never changes. Shows nothing: a failure's reason is reported into the
// caller's error scope.
qint16 FirmarPDF(const QString& CertIdentificador, const QString& CertSubjecte, const QString& FirmaEmpresa,
                 const QString& FirmaPoblacio, const QString& RutaPDF);

// What every caller of FirmarPDF does with its result: the signed copy takes the
// file's place; when the signature failed no file is left under either name.
// True when the signed copy stands under RutaPDF.
bool PosarSignat(const QString& RutaPDF, qint16 resultat);

// Signs the file in its place with the signing choices (gCertIdentificador and
// the others): FirmarPDF, then PosarSignat. True when the signed copy stands
// under RutaPDF; no file is left there otherwise.
bool FirmarEnLloc(const QString& RutaPDF);

} // namespace vorlu
