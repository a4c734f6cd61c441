/*
 * Builds the ITE-7 hub window by giving the shared hub component its certificate, its geometry and
 * one opener for each page, and registers it under the name "frmSiete".
 */
#include "certificates/ite7/gui/frmSiete.h"

#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/HubSiete.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

frmSiete::frmSiete(QWidget* parent)
    : HubCertificatWindow(certificatSiete(), QStringLiteral("frmSiete"),
                          HubGeometry{9375, 2655, 240, 2280, 2055, 795},
                          {&obrirPagina<frmSiete1>, &obrirPagina<frmSiete2>, &obrirPagina<frmSiete3>,
                           &obrirPagina<frmSiete4>},
                          parent)
{
    // Listed in the same order as the four page openers above.
    anomenarBotons({&cmd1, &cmd2, &cmd3, &cmd4});
}

void registrarFrmSiete()
{
    registrarHub<frmSiete>(QStringLiteral("frmSiete"));
}

} // namespace vorlu
