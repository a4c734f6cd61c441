#include "certificates/maintenance/gui/frmManteniment.h"

#include "certificates/maintenance/CertificatMante.h"
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/HubMante.h"
#include "certificates/maintenance/Registros.h"
#include "core/mVariables.h"
#include "widgets/hub/PaginesAmbFlag.h"

namespace vorlu {

namespace {

HubConfig configMante()
{
    const QList<hub::PageRule> regles = reglesPaginesMante();

    HubConfig c;
    c.objectName = QStringLiteral("frmManteniment");
    c.caption = [] { return kTitolMante; };
    c.wording = Wording::Catalan;
    afegirPaginesAmbFlag(c,
                         {
                             {"Dades de la Instal·lació", &gMante.Pagina1, &obrirPagina<frmMante1>},
                             {"Empresa Instal·ladora", &gMante.Pagina2, &obrirPagina<frmMante2>},
                             {"Caraterístiques de la Instal·lació", &gMante.Pagina3, &obrirPagina<frmMante3>},
                             {"Manteniment Preventiu i Certificacions", &gMante.Pagina4, &obrirPagina<frmMante4>},
                             {"Programa de Gestió Energética", &gMante.Pagina5, &obrirPagina<frmMante5>},
                             {"Observacions", &gMante.Pagina6, &obrirPagina<frmMante6>},
                         },
                         regles);
    c.closePolicy = HubClosePolicy::RemoveClose;
    c.geometry = HubGeometry{13110, 2760, 180, 2140, 2055, 810};
    c.modifyEnable = hub::ModifyEnable::All;
    c.clearFlags = &netejarPaginesMante;
    c.create = &IniciarCertificatMante;
    c.nextNumber = [] { return SiguienteNumeroMante(gConexion); };
    c.load = [](qint16 n) { return CargarCertificatMante(gConexion, n); };
    c.checks = comprovacionsMante();
    c.save = [](qint16 n, const QString& fecha) { return GuardarCertificatMante(gConexion, n, fecha); };
    return c;
}

} // namespace

frmManteniment::frmManteniment(QWidget* parent) : HubWindow(configMante(), parent)
{
    cmd1 = pageButton(1);
    cmd2 = pageButton(2);
    cmd3 = pageButton(3);
    cmd4 = pageButton(4);
    cmd5 = pageButton(5);
    cmd6 = pageButton(6);
    actualitzarTitol();
}

void registrarFrmManteniment()
{
    registrarHub<frmManteniment>(QStringLiteral("frmManteniment"));
}

} // namespace vorlu
