/*
 * Drives a certificate's first page around the shared titular block. A derived page calls muntar
 * once its own boxes exist; Form_Load then fills the lists and the values. Acceptar checks the
 * block, writes it to the records and only then accepts the page, while Cancel·lar leaves without
 * writing here. Each handler opens an error scope and ends in a box with the page's wording and
 * title.
 */
#include "certificates/common/gui/Pagina1Certificat.h"

#include "masterdata/gui/picker/ControlsTitular.h"
#include "masterdata/gui/picker/Pagina1Titular.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/QuitarBotonCerrar.h"

#include <QComboBox>

namespace vorlu {

Pagina1Certificat::Pagina1Certificat(HubWindow& hub, ConfigPagina1 config)
    : HubPage(hub, 1), m_config(std::move(config))
{
    setObjectName(m_config.objectName);
    setWindowTitle(m_config.titol);
}

void Pagina1Certificat::muntar(ConfigBlocTitular c)
{
    // Set before c is moved into the block, which is the last moment they can be changed here;
    // they replace whatever the derived page put there.
    c.picker.titol = m_config.titol;
    c.picker.wording = m_config.wording;
    bloc = new BlocTitular(this, std::move(c));
    exposarControls(*this, *bloc);

    pagina::botonsPagina(this);

    // Needs cmdAceptar and cmdCancelar, which the constructor leaves unset, so the buttons have to
    // be made before this call.
    bloc->muntarPagina(this, cmdAceptar, cmdCancelar, m_config.minim);
    QuitarBotonCerrar(this);
}

void Pagina1Certificat::Form_Load()
{
    ErrorScope scope;
    // The lists come before the data because CarregarDades selects the stored client through the
    // picker.
    bloc->carregarLlistes();
    CarregarDades();
    MostrarError(m_config.wording, m_config.titol);
}

void Pagina1Certificat::CarregarDades()
{
    ErrorScope scope;
    // Choosing the stored client runs the choice, which fills the titular's boxes
    // from the register; the certificate's own values then go over them.
    if (m_config.clientPerNom)
        picker->seleccionarPerNom(gTitular.Cliente, gTitular.IdCliente);
    else
        picker->seleccionar(gTitular.IdCliente);
    bloc->mostrar(LlegirTitular());
    mostrarPropis();
    MostrarError(m_config.wording, m_config.titol);
}

void Pagina1Certificat::cmdAceptar_Click()
{
    ErrorScope scope;
    // A refused check returns before escriure and acceptPage: the records stay as they were and
    // the page is not accepted.
    if (const auto missatge = bloc->comprovar()) {
        MsgBox(*missatge, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        enfocarRefusPagina1(*missatge, bloc->cboTitular, bloc->imatges);
        return;
    }
    escriure();
    acceptPage();
    MostrarError(m_config.wording, m_config.titol);
}

void Pagina1Certificat::cmdCancelar_Click()
{
    ErrorScope scope;
    cancelPage();
    MostrarError(m_config.wording, m_config.titol);
}

void Pagina1Certificat::escriure()
{
    // The client's number and name come from the picker, the rest from the block's boxes.
    EscriureTitular(bloc->dades(), picker->IdTitular, picker->nomClient());
}

} // namespace vorlu
