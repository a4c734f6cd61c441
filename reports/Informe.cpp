/*
 * Turns a report window and a project number into a laid-out document, and sends that to the
 * printer or to a PDF that may be signed. CargarDocumento parses the template, opens the
 * recordsets and walks the first one; for each of its rows the extras are rebuilt and FuenteCarga
 * answers the template's field lookups from them and the current rows. SacarDocumento takes the
 * finished document and chooses between the printer and EscribirPDF followed by FirmarExportado.
 * Failures come back as nullptr or false, so the result must be tested before going on.
 */
#include "reports/Informe.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QBuffer>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/ReplaceFile.h"
#include "reports/PlantillaInforme.h"
#include "reports/signing/FirmarPDF.h"

namespace vorlu {

namespace {

// An opened query under the table name the template uses. Order in the vector matters: the first
// one is walked row by row and is asked for fields written without a table.
struct TablaCargada
{
    QString nombre;
    db::Recordset rs;
};

// The values of one filling: the extra values, then the tables' current rows.
class FuenteCarga final : public FuenteCampos
{
public:
    // Keeps references, not copies: both containers must outlive the object, and a lookup sees the
    // row and the extras as they stand at that moment.
    FuenteCarga(const std::vector<TablaCargada>& tablas, const QHash<QString, QVariant>& extras)
        : m_tablas(tablas), m_extras(extras)
    {
    }

    // std::nullopt means an unknown field, an empty QVariant a known field with nothing in it.
    // Without a table name the extras win over a column of the first table with the same name;
    // with one, the extras are not consulted.
    std::optional<QVariant> valor(const QString& tabla, const QString& campo) const override
    {
        if (tabla.isEmpty()) {
            for (auto it = m_extras.cbegin(); it != m_extras.cend(); ++it)
                if (it.key().compare(campo, Qt::CaseInsensitive) == 0)
                    return it.value();
            return m_tablas.empty() ? std::nullopt : deFila(m_tablas.front().rs, campo);
        }
        for (const TablaCargada& t : m_tablas)
            if (t.nombre.compare(tabla, Qt::CaseInsensitive) == 0)
                return deFila(t.rs, campo);
        return std::nullopt;
    }

private:
    static std::optional<QVariant> deFila(const db::Recordset& rs, const QString& campo)
    {
        const int i = rs.fieldIndex(campo);
        if (i < 0)
            return std::nullopt;
        // A query that gave no rows still knows its columns, so its fields come back as Null
        // instead of unknown.
        if (rs.IsEOF())
            return QVariant();
        return rs.valueAt(i);
    }

    const std::vector<TablaCargada>& m_tablas;
    const QHash<QString, QVariant>& m_extras;
};

// Appends to what the document already holds: a template of 2 pages filled for 3 rows leaves 6
// sheets, in row order.
void rellenarPaginas(const PlantillaInforme& plantilla, const FuenteCampos& fuente,
                     DocumentoInforme& documento)
{
    for (int p = 0; p < plantilla.paginas(); ++p)
        documento.anadirPagina(plantilla.rellenar(p, fuente, true), plantilla.estilo(), plantilla.margen(p));
}

} // namespace

std::shared_ptr<DocumentoInforme> CargarDocumento(const VentanaInforme& v, qint16 numero, qint16 tipo,
                                                  const EntornoInforme& entorno)
{
    return CargarDocumento(v, consultasInforme(v, numero, tipo), numero, tipo, entorno);
}

std::shared_ptr<DocumentoInforme> CargarDocumento(const VentanaInforme& v,
                                                  const QList<ConsultaCarga>& consultas, qint16 numero,
                                                  qint16 tipo, const EntornoInforme& entorno)
{
    const QString ruta = QDir(entorno.carpetaPlantillas).filePath(v.plantilla);
    if (!QFile::exists(ruta)) {
        raiseError(errInforme::SinPlantilla, QStringLiteral("No s'ha trobat la plantilla %1").arg(ruta));
        return nullptr;
    }
    QString motivo;
    int errorLectura = 0;
    std::optional<PlantillaInforme> plantilla = PlantillaInforme::leer(ruta, &motivo, &errorLectura);
    // A template the disk would not give is told so, never as one not well formed.
    if (!plantilla && errorLectura != 0) {
        raiseError(errInforme::SinPlantilla, motivo);
        return nullptr;
    }
    if (!plantilla) {
        raiseError(errInforme::PlantillaMala,
                   QStringLiteral("La plantilla %1 no és vàlida: %2").arg(ruta, motivo));
        return nullptr;
    }

    std::vector<TablaCargada> tablas;
    if (!consultas.isEmpty()) {
        db::Connection cn;
        if (!cn.open(entorno.cadenaConexion))
            return nullptr;
        for (const ConsultaCarga& c : consultas) {
            TablaCargada t{c.tabla, cn.openRecordset(c.sql)};
            if (!t.rs.isOpen())
                return nullptr;
            if (c.requiereFila && t.rs.RecordCount() == 0) {
                raiseError(errInforme::SinDatos,
                           QStringLiteral("El projecte %1 no té dades per a aquest document.").arg(numero));
                return nullptr;
            }
            tablas.push_back(std::move(t));
        }
    }

    QHash<QString, QVariant> extras;
    auto documento = std::make_shared<DocumentoInforme>();
    // Clears the hash so that no extra of the previous row survives. The window's own extras are
    // worked out from the first table's current row, so this must run before MoveNext.
    auto rellenarFila = [&] {
        extras.clear();
        extras.insert(QStringLiteral("NumProjecte"), qint64(numero));
        extras.insert(QStringLiteral("TipusCertificat"), qint64(tipo));
        if (v.extras && !tablas.empty())
            v.extras(tablas.front().rs, extras);
        rellenarPaginas(*plantilla, FuenteCarga(tablas, extras), *documento);
    };
    // The loop below advances the first table alone; the others stay on their row. When the first
    // query has no rows, the loop never runs and the document has no sheets.
    if (tablas.empty()) {
        rellenarFila();
    } else {
        // One document per row of the first query.
        for (db::Recordset& rs = tablas.front().rs; !rs.IsEOF(); rs.MoveNext())
            rellenarFila();
    }
    for (TablaCargada& t : tablas)
        t.rs.Close();
    return documento;
}

bool EscribirPDF(const DocumentoInforme& documento, const QString& ruta, const QString& titulo)
{
    QBuffer archivo;
    QString motivo;
    bool ok = archivo.open(QIODevice::WriteOnly);
    if (ok) {
        // The inner block destroys the writer before the buffer under it is closed and its bytes
        // are read.
        QPdfWriter pdf(&archivo);
        pdf.setCreator(QStringLiteral("Vorlu"));
        pdf.setTitle(titulo);
        ok = documento.pintar(pdf, &motivo);
    } else {
        motivo = archivo.errorString();
    }
    archivo.close();
    // Written whole over the file there, never through what is not a file.
    ReplaceFault fallo;
    if (ok && !replaceFile(ruta, archivo.data(), &fallo)) {
        ok = false;
        motivo = replaceFaultWords(fallo, ruta);
    }
    if (!ok)
        raiseError(errInforme::EscrituraPDF,
                   QStringLiteral("No s'ha pogut escriure el fitxer %1: %2").arg(ruta, motivo));
    return ok;
}

// The result starts at 1, a failure, so an environment without a signer ends like a refused
// signature.
bool FirmarExportado(const QString& ruta, const EntornoInforme& entorno)
{
    // The signer's own reason goes under the sentence, not in its place.
    qint16 resultado = 1;
    QString motivo;
    {
        // The signer's error is read as text while this scope is open; the caller is then given
        // errInforme::Firma with that text on a second line.
        ErrorScope scope;
        if (entorno.firmador)
            resultado = entorno.firmador(entorno.certIdentificador, entorno.certSubjecte, entorno.firmaEmpresa,
                                         entorno.firmaPoblacio, ruta);
        if (scope.pending())
            motivo = scope.failure().description;
    }
    if (!PosarSignat(ruta, resultado)) {
        QString texto = QStringLiteral("No s'ha pogut signar el document %1").arg(ruta);
        if (!motivo.isEmpty())
            texto += QChar(10) + motivo;
        raiseError(errInforme::Firma, texto);
        return false;
    }
    return true;
}

bool SacarDocumento(const VentanaInforme& v, const DocumentoInforme& documento, qint16 numero, qint16 tipo,
                    qint16 copias, const QString& carpeta, const EntornoInforme& entorno)
{
    if (carpeta.trimmed().isEmpty()) {
        // This reason stands when no printer is set, as imprimir is then not called.
        QString motivo = QStringLiteral("no hi ha cap impressora");
        if (!entorno.impresora || !entorno.impresora->imprimir(documento, v.titulo, copias, false, &motivo)) {
            raiseError(errInforme::Impresion,
                       QStringLiteral("No s'ha pogut imprimir el document: %1").arg(motivo));
            return false;
        }
        return true;
    }
    const QString ruta = rutaPDF(carpeta, numero, sufijoPDF(v, tipo));
    if (!EscribirPDF(documento, ruta, v.titulo))
        return false;
    if (entorno.certIdentificador.trimmed().isEmpty())
        return true;
    return FirmarExportado(ruta, entorno);
}

} // namespace vorlu
