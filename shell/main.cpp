#include <cstring>
#include <QApplication>

#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "masterdata/gui/CompartirClient.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "online/gui/frmActualizar.h"
#include "online/gui/frmCompartir.h"
#include "online/mActualitzar.h"
#include "online/OnlineStartup.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "projects/gui/frmListaProyectos.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"

int main(int argc, char* argv[])
{
    // An update asks whether this program can start here: its libraries loaded, it
    // has got this far.
    if (argc == 2 && std::strcmp(argv[1], vorlu::kArgumentComprovacio) == 0)
        return 0;
    QApplication app(argc, argv);
    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    // Windows that have replaced their stand-ins.
    vorlu::registrarFrmTecnicos();
    vorlu::registrarFrmEmpresa();
    vorlu::registrarFrmClientes();
    vorlu::setCompartirClient(vorlu::CompartirDesDelRegistre);
    vorlu::registrarFrmRiteES();
    vorlu::registrarFrmListaProyectos();
    vorlu::registrarFrmCalcul();
    vorlu::registrarFrmACSSolar();
    vorlu::registrarFrmCalefaccio();
    vorlu::registrarFrmGeneradors();
    vorlu::registrarFrmManteniment();
    vorlu::registrarFrmActualizar();
    vorlu::registrarFrmPetrolis();
    vorlu::registrarFrmFrigorifica();
    vorlu::registrarFrmSiete();

    vorlu::MainWindowHost host;
    // A start that ended on a failure is told to whoever started the program.
    const int codi = vorlu::IniciarVorlu(host, vorlu::onlineStartup()) ? app.exec() : 1;
    // Every way the program ends comes here, its windows closed.
    vorlu::AcabarProces(codi);
}
