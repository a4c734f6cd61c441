/*
 * Shows page 2, the company's name and identity number, and passes what is typed to the record.
 * Form_Load fills the boxes from the company row or from gProyecto according to gTipoAccion.
 * Accepting goes through EscriurePagina2Frigo, and the page is accepted only when that gives back
 * a number.
 */
#include "certificates/refrigeration/gui/frmFrigo2.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certificates/refrigeration/HubFrigo.h"
#include "certificates/refrigeration/PaginesFrigo.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/hub/ControlsPagina.h"

namespace vorlu {

frmFrigo2::frmFrigo2(HubWindow& hub) : HubPage(hub, 2)
{
    setObjectName(QStringLiteral("frmFrigo2"));
    setWindowTitle(kTitolPaginesFrigo);

    QFrame* marc = pagina::marc(this);
    txtNombre = pagina::caixaAmplada(QStringLiteral("txtNombre"), 50, marc, 380);
    txtDniCif = pagina::caixaAmplada(QStringLiteral("txtDniCif"), 50, marc, 150);
    auto* fila = new QHBoxLayout(marc);
    fila->setContentsMargins(10, 10, 10, 10);
    fila->addWidget(pagina::etiqueta(QStringLiteral("Nom"), marc));
    fila->addWidget(txtNombre);
    fila->addSpacing(16);
    fila->addWidget(pagina::etiqueta(QStringLiteral("DNI/NIF"), marc));
    fila->addWidget(txtDniCif);

    // Has to run before filaBotons below, which takes cmdAceptar and cmdCancelar: nothing else in
    // this constructor sets them.
    pagina::botonsPagina(this);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addWidget(pagina::etiqueta(QStringLiteral("EMPRESA INSTAL·LADORA-MANTENIDORA"), this, 9.75, true));
    layout->addWidget(marc);
    layout->addSpacing(6);
    layout->addLayout(pagina::filaBotons(cmdAceptar, cmdCancelar));
    pagina::marcRedimensionable(this, layout);
}

// 1 is a new certificate and 2 a stored one; with another value the boxes stay as they are.
void frmFrigo2::Form_Load()
{
    if (gTipoAccion == 1) {
        // Every opening on a new certificate proposes the company row again.
        const EmpresaFrigo e = EmpresaPagina2Frigo();
        txtNombre->setText(e.nom);
        txtDniCif->setText(e.dni);
    } else if (gTipoAccion == 2) {
        CarregarDades();
    }
}

void frmFrigo2::CarregarDades()
{
    txtNombre->setText(gProyecto.NomEmpresa);
    txtDniCif->setText(gProyecto.DniEmpresa);
}

void frmFrigo2::cmdAceptar_Click()
{
    ErrorScope scope;
    // An empty number already brings up a message inside EscriurePagina2Frigo, so a refusal needs
    // just the focus here.
    const std::optional<QString> numero = EscriurePagina2Frigo(txtNombre->text(), txtDniCif->text(), gFrigo);
    if (numero) {
        // The box takes the normalised number, so that it shows what gProyecto.DniEmpresa now
        // holds.
        txtDniCif->setText(*numero);
        acceptPage();
    } else {
        // Both refusals name the number.
        enfocarCaixa(txtDniCif);
    }
    MostrarError(Wording::Catalan, kTitolPaginesFrigo);
}

void frmFrigo2::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
