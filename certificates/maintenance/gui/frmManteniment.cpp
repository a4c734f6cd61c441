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
#include "shell/gui/Windows.h"
#include "shell/mVariables.h"

namespace vorlu {

namespace {

// Page window P, made and loaded.
template <class P> QWidget* obrir(HubWindow& hub)
{
    auto* w = new P(hub);
    w->Form_Load();
    return w;
}

HubConfig configMante()
{
    const QList<hub::PageRule> regles = reglesPaginesMante();
    struct Pagina
    {
        const char* caption;
        qint16* flag;
        QWidget* (*open)(HubWindow& hub);
    };
    const Pagina pagines[] = {
        {"Dades de la Instal·lació", &gMante.Pagina1, &obrir<frmMante1>},
        {"Empresa Instal·ladora", &gMante.Pagina2, &obrir<frmMante2>},
        {"Caraterístiques de la Instal·lació", &gMante.Pagina3, &obrir<frmMante3>},
        {"Manteniment Preventiu i Certificacions", &gMante.Pagina4, &obrir<frmMante4>},
        {"Programa de Gestió Energética", &gMante.Pagina5, &obrir<frmMante5>},
        {"Observacions", &gMante.Pagina6, &obrir<frmMante6>},
    };

    HubConfig c;
    c.objectName = QStringLiteral("frmManteniment");
    c.caption = [] { return kTitolMante; };
    c.wording = Wording::Catalan;
    for (int i = 0; i < 6; ++i) {
        HubPageConfig p;
        p.caption = QString::fromUtf8(pagines[i].caption);
        qint16* flag = pagines[i].flag;
        p.complete = [flag] { return *flag == -1; };
        p.markComplete = [flag] { *flag = -1; };
        p.rule = regles.at(i);
        p.open = pagines[i].open;
        c.pages.append(p);
    }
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
    setWindowFactory(QStringLiteral("frmManteniment"), [] {
        auto* w = new frmManteniment;
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
