#include "projects/FirmarPDF.h"

namespace vorlu {

QString gCertIdentificador;
QString gCertSubjecte;
QString gFirmaEmpresa;
QString gFirmaPoblacio;

QString RutaPDFSignat(const QString& RutaPDF)
{
    static const QString ending = QStringLiteral(".pdf");
    if (!RutaPDF.endsWith(ending))
        return {};
    return RutaPDF.left(RutaPDF.size() - ending.size()) + QStringLiteral("-Signat.pdf");
}

qint16 FirmarPDF(const QString&, const QString&, const QString&, const QString&, const QString&)
{
    // Stand-in: signing lands with the project list's signing run.
    return 1;
}

} // namespace vorlu
