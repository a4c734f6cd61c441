/*
 * Configures the shared hub window for the maintenance certificate and registers it under its
 * window name.
 */
#include "certificates/maintenance/gui/frmManteniment.h"

#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/HubMante.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

// The openers stand in page order, frmMante1 to frmMante6, matching the numbers 1 to 6 that
// cmd1_Click to cmd6_Click pass on.
frmManteniment::frmManteniment(QWidget* parent)
    : HubCertificatWindow(certificatMante(), QStringLiteral("frmManteniment"),
                          HubGeometry{13110, 2760, 180, 2140, 2055, 810},
                          {&obrirPagina<frmMante1>, &obrirPagina<frmMante2>, &obrirPagina<frmMante3>,
                           &obrirPagina<frmMante4>, &obrirPagina<frmMante5>, &obrirPagina<frmMante6>},
                          parent)
{
    // The addresses of the pointers are passed, because cmd1 to cmd6 have no value of their own
    // until they are set.
    anomenarBotons({&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6});
}

void registrarFrmManteniment()
{
    registrarHub<frmManteniment>(QStringLiteral("frmManteniment"));
}

} // namespace vorlu
