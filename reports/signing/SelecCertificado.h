#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/pdf/CertificateStore.h"

// What the signing certificate chooser shows when it opens.
namespace vorlu {

struct SelectorCertificat
{
    QList<pdf::SigningCertificate> certificats; // in the store's order
    QString empresa;                            // the company's nombre
    QString poblacio;                           // the company's poblacion
    QString carpeta;                            // the store's folder, as the user writes it
};

// What the chooser says of a store without a certificate that can sign: the
// folder holds none with its private key.
QString SenseCertificats(const QString& carpeta);

// The certificates of the user's store, then the company's name and town from
// "SELECT * FROM Empresa WHERE IdEmpresa=1" (a Null reads as an empty text; no
// row leaves both empty). Starts a new run of the database's password entry.
// Nothing, with the failure reported, when the store cannot be opened (a
// missing database or a refused password included) or the query fails.
std::optional<SelectorCertificat> CarregarSelector(db::Connection& connexio);

} // namespace vorlu
