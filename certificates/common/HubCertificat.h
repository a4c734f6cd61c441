#pragma once

#include <QList>
#include <QString>

#include "certificates/common/CertificatObert.h"
#include "platform/error/MostrarError.h"
#include "widgets/hub/HubModel.h"
#include "widgets/hub/LimitsCaixes.h"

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
    // Where a certificate lies, from its main table on.
    QList<FilesTaula> files;
    // Of the save's error boxes, as grabar's.
    Wording wordingGrabar;
    // The limits of the pages' text boxes.
    LimitsCaixes limits = {};
};

// Where the certificate lies and how its main table numbers the next one.
FilesCertificat filesCertificat(const CertificatHub& c);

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

// Loads the certificate of that number into the records, with the state of its
// rows (carregarObert); gives the stored date.
QString CargarCertificat(const CertificatHub& c, db::Connection& cn, qint16 IdProyecto, CertificatObert& obert);

// Stores the date into gProyecto.Fecha and saves the certificate as desarObert
// does: under the number shown, or for a new certificate the next free one,
// given back in IdProyecto. false (nothing written) when it failed, after its
// box, or when the user chose to keep what another copy saved.
bool GuardarCertificat(const CertificatHub& c, db::Connection& cn, qint16& IdProyecto, const QString& fecha,
                       CertificatObert& obert);

} // namespace vorlu
