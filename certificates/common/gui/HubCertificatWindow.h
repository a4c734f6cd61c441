#pragma once

#include <initializer_list>
#include <QString>

#include "certificates/common/HubCertificat.h"
#include "widgets/hub/HubWindow.h"

namespace vorlu {

// The hub window of a certificate of flag pages: the hub component configured
// from the certificate's CertificatHub, each page button opening the page
// window the certificate gives for it. A certificate's hub derives from it and
// names its page buttons.
class HubCertificatWindow : public HubWindow
{
protected:
    using ObrirPagina = QWidget* (*)(HubWindow& hub);

    // pagines: page k's window at k - 1, one a page of the certificate. Close is
    // removed; a stored certificate opens with every page usable.
    HubCertificatWindow(const CertificatHub& certificat, const QString& objectName,
                        const HubGeometry& geometry, std::initializer_list<ObrirPagina> pagines,
                        QWidget* parent);

    // Points the derived window's page-button members at the buttons, cmd1 first.
    void anomenarBotons(std::initializer_list<PageButton**> botons);
};

} // namespace vorlu
