#include "certificates/petroleum/gui/frmPetrolis.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "core/mVariables.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

namespace {

HubConfig configPetroleos()
{
    const QList<hub::PageRule> regles = reglesPaginesPetroleos();

    HubConfig c;
    c.objectName = QStringLiteral("frmPetrolis");
    c.caption = [] { return kTitolPetroleos; };
    c.wording = Wording::Spanish;
    afegirPaginesAmbFlag(
        c,
        {
            {"Dades de la Instal·lació", &gPetroleos.Pagina1, &obrirPagina<frmPetro1>},
            {"Empresa Instal·ladora", &gPetroleos.Pagina2, &obrirPagina<frmPetro2>},
            {"Destinació de la Instal·lació", &gPetroleos.Pagina3, &obrirPagina<frmPetro3>},
            {"Característiques de la Instal·lació", &gPetroleos.Pagina4, &obrirPagina<frmPetro4>},
            {"Proves i Certificacions", &gPetroleos.Pagina5, &obrirPagina<frmPetro5>},
            {"Observacions", &gPetroleos.Pagina6, &obrirPagina<frmPetro6>},
        },
        regles);
    c.closePolicy = HubClosePolicy::RemoveClose;
    c.modifyEnable = hub::ModifyEnable::All;
    c.clearFlags = &netejarPaginesPetroleos;
    c.create = &IniciarCertificatPetroleos;
    c.nextNumber = [] { return SiguienteNumeroPetroleos(gConexion); };
    c.load = [](qint16 n) { return CargarCertificatPetroleos(gConexion, n); };
    c.checks = comprovacionsPetroleos();
    c.save = [](qint16 n, const QString& fecha) { return GuardarCertificatPetroleos(gConexion, n, fecha); };
    return c;
}

} // namespace

frmPetrolis::frmPetrolis(QWidget* parent) : HubWindow(configPetroleos(), parent)
{
    cmd1 = pageButton(1);
    cmd2 = pageButton(2);
    cmd3 = pageButton(3);
    cmd4 = pageButton(4);
    cmd5 = pageButton(5);
    cmd6 = pageButton(6);
    actualitzarTitol();
}

void registrarFrmPetrolis()
{
    registrarHub<frmPetrolis>(QStringLiteral("frmPetrolis"));
}

} // namespace vorlu
