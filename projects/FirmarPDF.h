#pragma once

#include <QString>

// Signing of a PDF file and the signing choices the certificate chooser leaves.
// Signing itself is still a stand-in: see FirmarPDF.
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

// Signs a copy of the PDF file with the certificate of that identifier and
// writes it as RutaPDFSignat(RutaPDF), never changing the file it was given.
// 0: the copy carries a valid signature; 1: it does not.
//
// STAND-IN until PDF signing lands: it signs nothing, writes no copy and always
// answers 1 ("not signed").
qint16 FirmarPDF(const QString& CertIdentificador, const QString& CertSubjecte, const QString& FirmaEmpresa,
                 const QString& FirmaPoblacio, const QString& RutaPDF);

} // namespace vorlu
