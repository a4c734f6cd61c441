#pragma once

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "tests/support/Screens.h"

#include <QComboBox>
#include <QLineEdit>

// The screenshot tools' steps through a certificate's hub and its pages.
namespace vorlu::test {

// The hub as the panel opens it for that operation and certificate type, loaded.
template <class Hub> Hub* openHub(qint16 accio, qint16 tipus)
{
    gTipoAccion = accio;
    gTipoCertificado = tipus;
    auto* hub = new Hub;
    hub->Form_Load();
    return hub;
}

// A page of the hub, loaded.
template <class Pagina, class Hub> Pagina* openPage(Hub* hub)
{
    auto* page = new Pagina(*hub);
    page->Form_Load();
    return page;
}

// Page 1 with the register's first client chosen, its e-mail and sketch file typed.
template <class Pagina1> void fillPage1(Pagina1* page, const QString& email, const QString& croquis)
{
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
    page->txtEmail->setText(email);
    page->txtCroquis->setText(croquis);
}

// The stored certificate's hub (project id), opened to modify it and pictured as "hub_modify".
template <class Hub> void saveModifyHub(const ScreensRun& run, qint16 tipus, qint16 id)
{
    gIdProyecto = id;
    run.save(openHub<Hub>(accio::Modificar, tipus), QStringLiteral("hub_modify"));
}

} // namespace vorlu::test
