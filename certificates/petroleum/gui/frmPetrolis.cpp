#include "certificates/petroleum/gui/frmPetrolis.h"

#include "certificates/petroleum/CertificatPetroleos.h"
#include "certificates/petroleum/HubPetroleos.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/Registros.h"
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

HubConfig configPetroleos()
{
    const QList<hub::PageRule> regles = reglesPaginesPetroleos();
    struct Pagina
    {
        const char* caption;
        qint16* flag;
        QWidget* (*open)(HubWindow& hub);
    };
    const Pagina pagines[] = {
        {"Dades de la Instal·lació", &gPetroleos.Pagina1, &obrir<frmPetro1>},
        {"Empresa Instal·ladora", &gPetroleos.Pagina2, &obrir<frmPetro2>},
        {"Destinació de la Instal·lació", &gPetroleos.Pagina3, &obrir<frmPetro3>},
        {"Característiques de la Instal·lació", &gPetroleos.Pagina4, &obrir<frmPetro4>},
        {"Proves i Certificacions", &gPetroleos.Pagina5, &obrir<frmPetro5>},
        {"Observacions", &gPetroleos.Pagina6, &obrir<frmPetro6>},
    };

    HubConfig c;
    c.objectName = QStringLiteral("frmPetrolis");
    c.caption = [] { return kTitolPetroleos; };
    c.wording = Wording::Spanish;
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
    setWindowFactory(QStringLiteral("frmPetrolis"), [] {
        auto* w = new frmPetrolis;
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
