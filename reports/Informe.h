#pragma once

#include <functional>
#include <memory>
#include <QString>

#include "reports/CatalogoInformes.h"
#include "reports/DocumentoInforme.h"

// Loading a report window's document for a project and sending it to the
// printer or to a PDF file (signed when a certificate is chosen). Failures are
// reported into the caller's error scope; nothing here shows a box.
namespace vorlu {

// Failure numbers of the report output, beside the layers' own.
namespace errInforme {
constexpr qint32 SinPlantilla = 53; // the template file cannot be read
constexpr qint32 PlantillaMala = 5; // the template is not well formed
constexpr qint32 SinDatos = 3021;   // the project has no row for the document
constexpr qint32 EscrituraPDF = 75; // the PDF file cannot be written
constexpr qint32 Impresion = 482;   // the printer refused the document
constexpr qint32 Firma = 5;         // the PDF could not be signed
} // namespace errInforme

// Prints a laid-out report without a dialog.
class ImpresoraInformes
{
public:
    virtual ~ImpresoraInformes() = default;
    // Every sheet in `copias` copies (passed on as given), collated or not; false,
    // with the reason in *error, when nothing could be printed.
    virtual bool imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias,
                          bool intercaladas, QString* error) = 0;
    // Whether a print job can reach a printer now; false, with the reason in
    // *motiu (when given), when none can.
    virtual bool disponible(QString* motiu) const
    {
        (void)motiu;
        return true;
    }
};

// FirmarPDF's shape: certificate identifier, signer, company, place, PDF path;
// 0 when the signed copy verified.
using FirmadorPDF =
    std::function<qint16(const QString&, const QString&, const QString&, const QString&, const QString&)>;

// What a load and an output use of the rest of the program.
struct EntornoInforme
{
    QString cadenaConexion;    // each load opens its own connection with it
    QString carpetaPlantillas; // the rpt folder
    ImpresoraInformes* impresora = nullptr;
    FirmadorPDF firmador;
    // The signing choices; a blank identifier signs nothing.
    QString certIdentificador;
    QString certSubjecte;
    QString firmaEmpresa;
    QString firmaPoblacio;
};

// Loads a window's document for a project (the kind only counts for the windows
// that take one): reads its template, runs its queries on a connection of its
// own, adds the extra values, fills every page once per row of the first query
// and lays it out. The number and the kind are offered to the template as
// NumProjecte and TipusCertificat. Nothing, after reporting why, when the
// template cannot be read or is not well formed, a query fails, or a query that
// must give a row gives none; the window without data always loads.
std::shared_ptr<DocumentoInforme> CargarDocumento(const VentanaInforme& v, qint16 numero, qint16 tipo,
                                                  const EntornoInforme& entorno);
// The same load on the queries given, in place of the window's own.
std::shared_ptr<DocumentoInforme> CargarDocumento(const VentanaInforme& v,
                                                  const QList<ConsultaCarga>& consultas, qint16 numero,
                                                  qint16 tipo, const EntornoInforme& entorno);

// Writes the document as a PDF at that path: into a new file beside it that then
// takes the path's place, so a failure leaves whatever was there as it was.
bool EscribirPDF(const DocumentoInforme& documento, const QString& ruta, const QString& titulo);

// Hands an exported file to the signer and puts the signed copy in its place.
// When the signature fails no file of the document is left.
bool FirmarExportado(const QString& ruta, const EntornoInforme& entorno);

// ImprimirReport's output of a loaded document: with a folder that is not blank
// it writes number + ending into it and, with a chosen certificate, signs that
// file (only when this call wrote it); with a blank folder it prints `copias`
// copies, not collated. true when the document went out as asked.
bool SacarDocumento(const VentanaInforme& v, const DocumentoInforme& documento, qint16 numero, qint16 tipo,
                    qint16 copias, const QString& carpeta, const EntornoInforme& entorno);

} // namespace vorlu
