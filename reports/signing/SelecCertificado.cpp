/*
 * Collects the certificates, their folder and the company's name and town into one value for the
 * chooser. The store is read first and the database second, and a failure in either yields nothing
 * at all.
 */
#include "reports/signing/SelecCertificado.h"

#include <QDir>

#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"

namespace vorlu {

namespace {

QString text(const db::Recordset& rs, const char* column)
{
    return rs.IsNull(column) ? QString() : rs.asString(column);
}

} // namespace

QString SenseCertificats(const QString& carpeta)
{
    return QStringLiteral("La base de certificats %1 no té cap certificat amb la seva clau privada").arg(carpeta);
}

std::optional<SelectorCertificat> CarregarSelector(db::Connection& connexio)
{
    SelectorCertificat s;
    // Each showing may ask for the database's password anew.
    pdf::startPasswordRun();
    std::optional<QList<pdf::SigningCertificate>> certificats = pdf::signingCertificates();
    // Only a failed read stops here; an empty list carries on and is returned as a valid result.
    if (!certificats)
        return std::nullopt;
    s.certificats = *certificats;
    s.carpeta = QDir::toNativeSeparators(pdf::certificateDatabaseFolder());

    const bool llegit = forwardingFailure([&] {
        db::Recordset rs = connexio.openRecordset(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"));
        if (rs.isOpen() && rs.RecordCount() > 0) {
            s.empresa = text(rs, "nombre");
            s.poblacio = text(rs, "poblacion");
        }
        rs.Close();
    });
    // A failed query also discards the certificates already read, whereas a missing row does not
    // count as a failure.
    if (!llegit)
        return std::nullopt;
    return s;
}

} // namespace vorlu
