/*
 * Configures the shared certificate hub for petroleum products and registers it under its window
 * name. The six page openers are listed in page order, so their position ties each button to its
 * page.
 */
#include "certificates/petroleum/gui/frmPetrolis.h"

#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/HubPetroleos.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

frmPetrolis::frmPetrolis(QWidget* parent)
    : HubCertificatWindow(certificatPetroleos(), QStringLiteral("frmPetrolis"), HubGeometry{},
                          {&obrirPagina<frmPetro1>, &obrirPagina<frmPetro2>, &obrirPagina<frmPetro3>,
                           &obrirPagina<frmPetro4>, &obrirPagina<frmPetro5>, &obrirPagina<frmPetro6>},
                          parent)
{
    // The addresses go in the same order as the openers above, so that cmd1 stands for page 1 and
    // cmd6 for page 6.
    anomenarBotons({&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6});
}

void registrarFrmPetrolis()
{
    registrarHub<frmPetrolis>(QStringLiteral("frmPetrolis"));
}

} // namespace vorlu
