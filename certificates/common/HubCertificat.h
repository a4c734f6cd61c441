#pragma once

#include <QList>
#include <QString>

#include "platform/error/MostrarError.h"
#include "widgets/hub/HubModel.h"

namespace vorlu::db {
class Connection;
}

// What a certificate whose hub pages are flags of its record gives its hub,
// without windows: the pages, what the hub's Acceptar checks, and the record
// store's reset, load, save and next number. The maintenance, petroleum and
// ITE-7 hubs are this with their own values.
namespace vorlu {

// One page of the hub.
struct PaginaCertificat
{
    QString boto; // its button's caption
    qint16* flag; // -1 once the page is complete
    // The hub's Acceptar while the page is not complete: stops (Missing) or asks
    // (Question) with the message; an empty message checks nothing.
    hub::AcceptCheck::Kind falta = hub::AcceptCheck::Missing;
    QString missatge;
};

struct CertificatHub
{
    QString titol;   // the hub's caption
    Wording wording; // of the hub's error boxes
    QList<PaginaCertificat> pagines;
    // The page whose completion also unlocks the hub's Acceptar.
    int paginaAcceptar = 3;
    // The reset of a new certificate, after the company's data.
    void (*iniciar)();
    qint16 (*seguentNumero)(db::Connection& cn);
    void (*carregar)(db::Connection& cn, qint16 IdProyecto);
    // false (after its box, nothing written) when the save failed.
    bool (*grabar)(db::Connection& cn, qint16 IdProyecto);
};

// The pages' rules: page k unlocks page k + 1, paginaAcceptar also Acceptar, the
// last nothing; a page cancelled before it was complete locks them again only
// for a new certificate.
QList<hub::PageRule> reglesPagines(const CertificatHub& c);

// The Acceptar checks, in page order.
QList<hub::AcceptCheck> comprovacionsPagines(const CertificatHub& c);

// Clears every page flag, as each opening of the hub does.
void netejarPagines(const CertificatHub& c);

// A new certificate: the company data, then the certificate's reset.
void IniciarCertificat(const CertificatHub& c);

// Loads the certificate of that number into the records; gives the stored date.
QString CargarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto);

// Stores the date into gProyecto.Fecha and saves the certificate under the
// number; false (after its box, nothing written) when it failed.
bool GuardarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto, const QString& fecha);

} // namespace vorlu
