/*
 * Turns a certificate's description into the configuration of the generic hub window. The
 * configuration is a set of callbacks: create and load prepare the records, and save stores them
 * through the certificate's own functions. These three share one record of what is known of the
 * open certificate's rows, filled by the load and handed to the save. The constructor passes the
 * finished configuration to the base class and then refreshes the title.
 */
#include "certificates/common/gui/HubCertificatWindow.h"

#include <memory>

#include "core/mVariables.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

namespace {

HubConfig configHubCertificat(const CertificatHub& certificat, const QString& objectName,
                              const HubGeometry& geometry,
                              std::initializer_list<QWidget* (*)(HubWindow&)> pagines)
{
    Q_ASSERT(qsizetype(pagines.size()) == certificat.pagines.size());
    // The callbacks keep this pointer, not a copy, so the certificate must outlive the window; a
    // function's static object, as in certificatSiete, does.
    const CertificatHub* c = &certificat;
    // What the window knows of its certificate's rows, from its load to its save.
    auto obert = std::make_shared<CertificatObert>();

    HubConfig config;
    config.objectName = objectName;
    config.caption = [c] { return c->titol; };
    config.wording = certificat.wording;
    QList<PaginaAmbFlag> ambFlag;
    const auto* obrir = pagines.begin();
    // Pairs pages and openers by position: the first page gets the first opener, and so on. The
    // two lists must be equally long, which Q_ASSERT checks only in builds with assertions
    // enabled.
    for (const PaginaCertificat& p : certificat.pagines)
        ambFlag.append({p.boto, p.flag, *obrir++});
    afegirPaginesAmbFlag(config, ambFlag, reglesPagines(certificat));
    config.closePolicy = HubClosePolicy::RemoveClose;
    config.geometry = geometry;
    config.modifyEnable = hub::ModifyEnable::All;
    config.clearFlags = [c] { netejarPagines(*c); };
    // Starting a new certificate also empties obert; otherwise its save would be given what was
    // known of the one opened before.
    config.create = [c, obert] {
        IniciarCertificat(*c);
        *obert = {};
    };
    config.nextNumber = [c] { return c->seguentNumero(gConexion); };
    config.load = [c, obert](qint16 n) { return CargarCertificat(*c, gConexion, n, *obert); };
    config.checks = comprovacionsPagines(certificat);
    config.limits = certificat.limits;
    config.save = [c, obert](qint16& n, const QString& fecha) {
        return GuardarCertificat(*c, gConexion, n, fecha, *obert);
    };
    return config;
}

} // namespace

HubCertificatWindow::HubCertificatWindow(const CertificatHub& certificat, const QString& objectName,
                                         const HubGeometry& geometry,
                                         std::initializer_list<ObrirPagina> pagines, QWidget* parent)
    : HubWindow(configHubCertificat(certificat, objectName, geometry, pagines), parent)
{
    actualitzarTitol();
}

void HubCertificatWindow::anomenarBotons(std::initializer_list<PageButton**> botons)
{
    // Page buttons are numbered from 1, so the pointers must come in page order: the third one
    // receives pageButton(3).
    int n = 1;
    for (PageButton** boto : botons)
        *boto = pageButton(n++);
}

} // namespace vorlu
