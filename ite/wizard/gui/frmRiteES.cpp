/*
 * Describes the ITE certificate to the general hub window: a table of six pages with their
 * captions, flags and openers, and closures that create, load and save. The flags live in gITE,
 * where -1 means complete, and the kind in gTipoCertificado is read each time a closure runs, so a
 * change of kind is followed. The registered factory builds the hub and then runs its Form_Load.
 */
#include "ite/wizard/gui/frmRiteES.h"

#include <memory>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "ite/wizard/LimitsITE.h"
#include "ite/wizard/ProyectoITE.h"
#include "widgets/hub/PaginesAmbFlag.h"
#include "widgets/Windows.h"

namespace vorlu {

namespace {

HubConfig configITE(const QList<CalculITE>& calculs)
{
    const QList<hub::PageRule> regles = reglesPaginesITE();
    struct Pagina
    {
        const char* caption;
        qint16* flag;
        QWidget* (*open)(HubWindow& hub);
    };
    const Pagina pagines[] = {
        {"Dades de la Instal·lació", &gITE.Pagina1, &obrirPagina<frmRiteESP1>},
        {"Característiques de la Instal·lació", &gITE.Pagina2, &obrirPagina<frmRiteESP2>},
        {"Característiques Específiques de la Instal·lació Solar", &gITE.Pagina3, &obrirPagina<frmRiteESP3>},
        {"Empresa Instal·ladora", &gITE.Pagina4, &obrirPagina<frmRiteESP4>},
        {"Proves", &gITE.Pagina5, &obrirPagina<frmRiteESP5>},
        {"Observacions", &gITE.Pagina6, &obrirPagina<frmRiteESP6>},
    };

    // What the window knows of its certificate's rows, from its load to its save.
    auto obert = std::make_shared<CertificatObert>();
    HubConfig c;
    c.objectName = QStringLiteral("frmRiteES");
    c.caption = [] { return TitolITE(gTipoCertificado); };
    c.wording = Wording::Catalan;
    for (int i = 0; i < 6; ++i) {
        HubPageConfig p;
        p.caption = QString::fromUtf8(pagines[i].caption);
        // The pointer is copied out because the table is local and gone when the closures run; the
        // flag it points to stays in gITE.
        qint16* flag = pagines[i].flag;
        p.complete = [flag] { return *flag == -1; };
        p.markComplete = [flag] { *flag = -1; };
        // Rules are matched by position, so reglesPaginesITE must give one for each of the six
        // pages, in page order.
        p.rule = regles.at(i);
        p.open = pagines[i].open;
        c.pages.append(p);
    }
    // Index 1 is page 2. Its own test replaces the one the loop set, while markComplete still puts
    // -1 in the flag.
    c.pages[1].complete = &Pagina2Completa;
    c.closePolicy = HubClosePolicy::RemoveClose;
    c.modifyEnable = hub::ModifyEnable::All;
    c.kind = [] { return gTipoCertificado; };
    c.clearFlags = [calculs] { netejarIndicadorsITE(calculs); };
    // Create, load and save share one state object through the pointer; it is emptied here so that
    // a new certificate does not inherit the rows of one loaded earlier.
    c.create = [calculs, obert] {
        IniciarProyectoITE(calculs);
        *obert = {};
    };
    c.nextNumber = [] { return SiguienteNumeroITE(gConexion, gTipoCertificado); };
    c.load = [calculs, obert](qint16 n) {
        return CargarProyectoITE(gConexion, n, gTipoCertificado, calculs, *obert);
    };
    c.checks = comprovacionsITE();
    c.limits = limitsCaixesITE();
    // The number goes by reference, so one taken during the save gets back to the hub.
    c.save = [calculs, obert](qint16& n, const QString& fecha) {
        return GuardarProyectoITE(gConexion, n, fecha, gTipoCertificado, calculs, *obert);
    };
    return c;
}

} // namespace

frmRiteES::frmRiteES(QList<CalculITE> calculs, QWidget* parent) : HubWindow(configITE(calculs), parent)
{
    setWindowTitle(QStringLiteral("INSTAL·LACIONS TÈRMIQUES EN ELS EDIFICIS - ITE"));
    cmd1 = pageButton(1);
    cmd2 = pageButton(2);
    cmd3 = pageButton(3);
    cmd4 = pageButton(4);
    cmd5 = pageButton(5);
    cmd6 = pageButton(6);
}

void registrarFrmRiteES()
{
    setWindowFactory(QStringLiteral("frmRiteES"), [] {
        auto* w = new frmRiteES;
        w->Form_Load();
        return static_cast<QWidget*>(w);
    });
}

} // namespace vorlu
