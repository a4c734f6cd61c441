#include "certificates/refrigeration/gui/frmFrigorifica.h"

#include <QLabel>

#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/HubFrigo.h"
#include "shell/gui/Windows.h"
#include "shell/gui/WindowStyle.h"
#include "shell/mVariables.h"

namespace vorlu {

namespace {

HubConfig configFrigo()
{
    const QList<hub::PageRule> regles = reglesPaginesFrigo();
    struct Pagina
    {
        const char* caption;
        qint16* flag;
    };
    const Pagina pagines[] = {
        {"Dades de la Instal·lació", &gFrigo.Pagina1}, {"Empresa Instal·ladora", &gFrigo.Pagina2},
        {"Proves", &gFrigo.Pagina3},                     {"Documentació cumplementaria", &gFrigo.Pagina4},
        {"Observacions", &gFrigo.Pagina5},
    };

    HubConfig c;
    c.objectName = QStringLiteral("frmFrigorifica");
    c.caption = [] { return kTitolHubFrigo; };
    c.wording = Wording::Spanish;
    for (int i = 0; i < 5; ++i) {
        HubPageConfig p;
        p.caption = QString::fromUtf8(pagines[i].caption);
        qint16* flag = pagines[i].flag;
        p.complete = [flag] { return *flag == -1; };
        p.markComplete = [flag] { *flag = -1; };
        p.rule = regles.at(i);
        // The pages land with their own windows; until then a button opens none.
        p.open = [](HubWindow&) -> QWidget* { return nullptr; };
        c.pages.append(p);
    }
    c.closePolicy = HubClosePolicy::AskOnClose;
    c.modifyEnable = hub::ModifyEnable::Chain;
    c.geometry.width = 11925;
    c.clearFlags = &netejarPaginesFrigo;
    c.create = [] { IniciarProyectoFrigo(gConexion); };
    c.nextNumber = [] { return NouNumeroFrigo(gConexion); };
    c.load = [](qint16 n) { return CargarCertificatFrigo(gConexion, n); };
    c.save = [](qint16 n, const QString& fecha) { return GuardarCertificatFrigo(gConexion, n, fecha); };
    return c;
}

} // namespace

frmFrigorifica::frmFrigorifica(QWidget* parent) : HubWindow(configFrigo(), parent)
{
    lblNum = lbNum;
    lblNum->setObjectName(QStringLiteral("lblNum"));
    cmd1 = pageButton(1);
    cmd2 = pageButton(2);
    cmd3 = pageButton(3);
    cmd4 = pageButton(4);
    cmd5 = pageButton(5);
    setFont(tahoma(8.25));
    // A resizable frame; resizing moves no control.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    actualitzarTitol();
}

void registrarFrmFrigorifica()
{
    setWindowFactory(QStringLiteral("frmFrigorifica"), [] {
        auto* w = new frmFrigorifica;
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
