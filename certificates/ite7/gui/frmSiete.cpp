#include "certificates/ite7/gui/frmSiete.h"

#include "certificates/ite7/CertificatSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/ite7/HubSiete.h"
#include "certificates/ite7/Registros.h"
#include "core/mVariables.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

namespace {

HubConfig configSiete()
{
    HubConfig c;
    c.objectName = QStringLiteral("frmSiete");
    c.caption = [] { return kTitolSiete; };
    c.wording = Wording::Spanish;
    afegirPaginesAmbFlag(c,
                         {
                             {"Dades de la Instal·lació", &gSiete.Pagina1, &obrirPagina<frmSiete1>},
                             {"Empresa Instal·ladora", &gSiete.Pagina2, &obrirPagina<frmSiete2>},
                             {"Característiques de la Instal·lació", &gSiete.Pagina3, &obrirPagina<frmSiete3>},
                             {"Observacions", &gSiete.Pagina4, &obrirPagina<frmSiete4>},
                         },
                         reglesPaginesSiete());
    c.closePolicy = HubClosePolicy::RemoveClose;
    c.geometry = HubGeometry{9375, 2655, 240, 2280, 2055, 795};
    c.modifyEnable = hub::ModifyEnable::All;
    c.clearFlags = &netejarPaginesSiete;
    c.create = &IniciarCertificatSiete;
    c.nextNumber = [] { return SiguienteNumeroSiete(gConexion); };
    c.load = [](qint16 n) { return CargarCertificatSiete(gConexion, n); };
    c.checks = comprovacionsSiete();
    c.save = [](qint16 n, const QString& fecha) { return GuardarCertificatSiete(gConexion, n, fecha); };
    return c;
}

} // namespace

frmSiete::frmSiete(QWidget* parent) : HubWindow(configSiete(), parent)
{
    cmd1 = pageButton(1);
    cmd2 = pageButton(2);
    cmd3 = pageButton(3);
    cmd4 = pageButton(4);
    actualitzarTitol();
}

void registrarFrmSiete()
{
    registrarHub<frmSiete>(QStringLiteral("frmSiete"));
}

} // namespace vorlu
