/*
 * Configures the general hub window for refrigeration certificates. configFrigo ties each of the
 * five pages to its flag in the global gFrigo and supplies the functions that create, number, load
 * and save a certificate through gConexion. The constructor hands that configuration to HubWindow,
 * then gives names to the controls the base has built and lifts its fixed size.
 */
#include "certificates/refrigeration/gui/frmFrigorifica.h"

#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"

#include <memory>
#include <QLabel>

#include "certificates/refrigeration/CertificatFrigo.h"
#include "certificates/refrigeration/HubFrigo.h"
#include "core/mVariables.h"
#include "widgets/hub/PaginesAmbFlag.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

HubConfig configFrigo()
{
    HubConfig c;
    c.objectName = QStringLiteral("frmFrigorifica");
    c.caption = [] { return kTitolHubFrigo; };
    c.wording = Wording::Spanish;
    // Kept in page order. The flags are held by address inside gFrigo, so the hub sees the current
    // values and gFrigo must outlive it.
    afegirPaginesAmbFlag(c,
                         {
                             {"Dades de la Instal·lació", &gFrigo.Pagina1, &obrirPagina<frmFrigo1>},
                             {"Empresa Instal·ladora", &gFrigo.Pagina2, &obrirPagina<frmFrigo2>},
                             {"Proves", &gFrigo.Pagina3, &obrirPagina<frmFrigo3>},
                             {"Documentació cumplementaria", &gFrigo.Pagina4, &obrirPagina<frmFrigo4>},
                             {"Observacions", &gFrigo.Pagina5, &obrirPagina<frmFrigo5>},
                         },
                         reglesPaginesFrigo());
    c.closePolicy = HubClosePolicy::AskOnClose;
    c.modifyEnable = hub::ModifyEnable::Chain;
    c.geometry.width = 11925;
    c.clearFlags = &netejarPaginesFrigo;
    // What the window knows of its certificate's rows, from its load to its save.
    auto obert = std::make_shared<CertificatObert>();
    // The three lambdas share one CertificatObert through the pointer, even when the configuration
    // is copied. A new certificate empties it, so a later save does not work with the rows of one
    // loaded before.
    c.create = [obert] {
        IniciarProyectoFrigo(gConexion);
        *obert = {};
    };
    c.nextNumber = [] { return NouNumeroFrigo(gConexion); };
    c.load = [obert](qint16 n) { return CargarCertificatFrigo(gConexion, n, *obert); };
    // The number goes by reference, unlike in load, so the save can hand a different one back to
    // the hub.
    c.save = [obert](qint16& n, const QString& fecha) { return GuardarCertificatFrigo(gConexion, n, fecha, *obert); };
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
    // The same text is the hub name of the tipus::Frigo row in core/CertificateTypes.cpp, so the
    // two must change together.
    registrarHub<frmFrigorifica>(QStringLiteral("frmFrigorifica"));
}

} // namespace vorlu
