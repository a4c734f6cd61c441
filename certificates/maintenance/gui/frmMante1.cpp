/*
 * Builds page 1 by handing a titular-block configuration to Pagina1Certificat, and supplies the
 * two overrides that carry the RITE number from gMante to its box and from the box to the writing
 * function.
 */
#include "certificates/maintenance/gui/frmMante1.h"

#include <QLineEdit>

#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "masterdata/gui/picker/ClientPicker.h"
#include "widgets/hub/ControlsPagina.h"

namespace vorlu {

frmMante1::frmMante1(HubWindow& hub)
    : Pagina1Certificat(hub, {QStringLiteral("frmMante1"), kTitolMante, Wording::Catalan, QSize(820, 0)})
{
    // Made before the configuration, which stores this pointer twice: as an extra contact row and
    // among the boxes to empty.
    txtNumRegRite = pagina::caixaAmplada(QStringLiteral("txtNumRegRite"), 50, this);

    ConfigBlocTitular c;
    c.faxVisible = false;
    c.afegitsContacte = {{QStringLiteral("Núm. Reg. RITE"), txtNumRegRite}};
    // The empty choice also empties the RITE number.
    c.picker.buidaSenseClient = {txtNumRegRite};
    muntar(std::move(c));
}

void frmMante1::mostrarPropis()
{
    txtNumRegRite->setText(gMante.NumRegRite);
}

void frmMante1::escriure()
{
    EscriurePagina1Mante(bloc->dades(), txtNumRegRite->text(), picker->IdTitular, picker->nomClient());
}

} // namespace vorlu
