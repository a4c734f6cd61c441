// Every window of the program on a laptop's screen (Pantalles.h: each screen
// at each scale a desktop offers on it): opened as the program
// opens it and placed where the program (or Qt, for a dialog the program leaves
// to it) places it, its frame lies on the screen, title bar included, and each of
// its buttons lies whole inside its client area; where the screen is too small
// for a window, its closing buttons do and the rest lies in the content it
// scrolls. Each sub-page, tab or page of loads is looked at in turn.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/frmMmax.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/gui/frmSiete1.h"
#include "certificates/ite7/gui/frmSiete2.h"
#include "certificates/ite7/gui/frmSiete3.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/maintenance/gui/frmMante1.h"
#include "certificates/maintenance/gui/frmMante2.h"
#include "certificates/maintenance/gui/frmMante3.h"
#include "certificates/maintenance/gui/frmMante4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetro1.h"
#include "certificates/petroleum/gui/frmPetro2.h"
#include "certificates/petroleum/gui/frmPetro3.h"
#include "certificates/petroleum/gui/frmPetro4.h"
#include "certificates/petroleum/gui/frmPetro5.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmInfo.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "online/gui/frmActualizar.h"
#include "online/gui/frmCompartir.h"
#include "projects/gui/frmListaProyectos.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/gui/frmRpt.h"
#include "shell/gui/frmCanalEmpresa.h"
#include "shell/gui/frmInformacion.h"
#include "shell/gui/frmPrincipal.h"
#include "shell/gui/frmTramiteGremios.h"
#include "shell/gui/frmVersion.h"
#include "shell/gui/MDIfrmMain.h"
#include "tests/shell/pantalla/Capcaleres.h"
#include "tests/shell/pantalla/FilesAlMaxim.h"
#include "tests/shell/pantalla/LecturaVista.h"
#include "tests/shell/pantalla/NombresSencers.h"
#include "tests/shell/pantalla/Pantalles.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TancarFinestres.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/UpgradedDatabase.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Windows.h"

namespace vorlu::test {
namespace {

// The frame a window manager draws around a window's client area: a title bar of
// 30 pixels above it and a border of 4 around it. A program's move() places that
// frame's corner.
constexpr int kBarraTitol = 30;
constexpr int kVora = 4;
// The most room a window's scrolled content may keep under its lowest control:
// a layout's margin.
constexpr int kMargeSotaContingut = 12;

struct Obertura
{
    QWidget* main = nullptr;
};

struct CasFinestra
{
    const char* nom;
    // Opens the window (and those it opens from) as the program does, shown.
    std::function<QWidget*(Obertura&)> obrir;
    // Buttons that change what the window shows, pressed in turn (the sub-pages'
    // optPag buttons and the tabs of a tab bar are found without being named).
    QStringList vistes = {};
};

std::ostream& operator<<(std::ostream& os, const CasFinestra& c)
{
    return os << c.nom;
}

template <class W> W* mostrada(W* w)
{
    showOnce(w);
    return w;
}

// A certificate's hub of a new certificate, loaded and shown as the panel shows it.
template <class Hub> Hub* hubNou(qint16 tipus)
{
    gTipoAccion = accio::Crear;
    gTipoCertificado = tipus;
    auto* hub = new Hub;
    hub->Form_Load();
    return mostrada(hub);
}

// A page of that hub, loaded and shown over it as the hub shows its pages.
template <class Pagina, class Hub> Pagina* paginaDe(qint16 tipus)
{
    Hub* hub = hubNou<Hub>(tipus);
    auto* page = new Pagina(*hub);
    page->Form_Load();
    page->show();
    return page;
}

template <class Hub> CasFinestra casHub(const char* nom, qint16 tipus)
{
    return {nom, [tipus](Obertura&) { return static_cast<QWidget*>(hubNou<Hub>(tipus)); }};
}

template <class Pagina, class Hub> CasFinestra casPagina(const char* nom, qint16 tipus)
{
    return {nom, [tipus](Obertura&) { return static_cast<QWidget*>(paginaDe<Pagina, Hub>(tipus)); }};
}

// The calculation menu over ITE page 2, as page 2's "Càlcul" opens it.
frmCalcul* menuCalcul()
{
    auto* page = paginaDe<frmRiteESP2, frmRiteES>(tipus::ITE);
    auto* menu = new frmCalcul(page, *page);
    menu->Form_Load();
    menu->show();
    return menu;
}

// A calculation window over the menu, as the menu's buttons open it.
template <class W> CasFinestra casCalcul(const char* nom, const QStringList& vistes = {})
{
    return {nom,
            [](Obertura&) {
                frmCalcul* menu = menuCalcul();
                auto* w = new W(menu, *menu, gConexion);
                w->Form_Load();
                w->show();
                return static_cast<QWidget*>(w);
            },
            vistes};
}

QWidget* registrada(const QString& nom)
{
    return mostrada(openWindow(nom));
}

// The project list as the panel opens it for that operation and certificate type.
QWidget* llista(qint16 accio, qint16 tipus)
{
    gTipoAccion = accio;
    gTipoCertificado = tipus;
    return registrada(kProjectList);
}

// A report window as a project's "Visualitzar" shows it, its viewer empty.
QWidget* informe(const char* nom)
{
    frmRpt* w = frmRpt::instancia(QString::fromLatin1(nom));
    if (w)
        w->mostrar();
    return w;
}

const CasFinestra kFinestres[] = {
    {"MDIfrmMain", [](Obertura& o) { return o.main; }},
    {"frmPrincipal",
     [](Obertura&) {
         gTipoAccion = accio::Crear;
         return static_cast<QWidget*>(mostrada(new frmPrincipal));
     }},
    {"frmPrincipalImprimir",
     [](Obertura&) {
         gTipoAccion = accio::Imprimir;
         return static_cast<QWidget*>(mostrada(new frmPrincipal));
     }},
    {"frmVersion", [](Obertura&) { return static_cast<QWidget*>(mostrada(new frmVersion)); }},
    {"frmInformacion", [](Obertura&) { return static_cast<QWidget*>(mostrada(new frmInformacion)); }},
    {"frmTramiteGremios", [](Obertura&) { return static_cast<QWidget*>(mostrada(new frmTramiteGremios)); }},
    {"frmCanalEmpresa", [](Obertura&) { return static_cast<QWidget*>(mostrada(new frmCanalEmpresa)); }},
    {"frmEmpresa", [](Obertura&) { return registrada(QStringLiteral("frmEmpresa")); }},
    // Afegir shows the edit panel, Cancel·lar hides it again.
    {"frmClientes", [](Obertura&) { return registrada(QStringLiteral("frmClientes")); },
     {QStringLiteral("cmdAñadir"), QStringLiteral("cmdDescartar")}},
    {"frmTecnicos",
     [](Obertura&) {
         hubNou<frmRiteES>(tipus::ITE);
         return registrada(QStringLiteral("frmTecnicos"));
     }},
    {"frmListaProyectos", [](Obertura&) { return llista(accio::Modificar, tipus::ITE); }},
    // Printing maintenance certificates shows the documents' check boxes; copying, the progress bar.
    {"frmListaProyectosImprimirMante", [](Obertura&) { return llista(accio::Imprimir, tipus::Manteniment); }},
    {"frmListaProyectosCopiar", [](Obertura&) { return llista(accio::Copiar, tipus::ITE); }},
    {"frmSelecCertificado",
     [](Obertura& o) {
         auto* w = new frmSelecCertificado(o.main);
         w->Form_Load();
         w->show();
         return static_cast<QWidget*>(w);
     }},
    {"frmRptRiteES", [](Obertura&) { return informe("frmRptRiteES"); }},
    {"frmRptFrigo1", [](Obertura&) { return informe("frmRptFrigo1"); }},
    {"frmActualizar", [](Obertura& o) { return static_cast<QWidget*>(mostrada(new frmActualizar(o.main))); }},
    {"frmCompartir", [](Obertura& o) { return static_cast<QWidget*>(mostrada(new frmCompartir(o.main))); }},
    casHub<frmRiteES>("frmRiteES", tipus::ITE),
    casPagina<frmRiteESP1, frmRiteES>("frmRiteESP1", tipus::ITE),
    casPagina<frmRiteESP2, frmRiteES>("frmRiteESP2", tipus::ITE),
    casPagina<frmRiteESP3, frmRiteES>("frmRiteESP3", tipus::ITE),
    casPagina<frmRiteESP4, frmRiteES>("frmRiteESP4", tipus::ITE),
    casPagina<frmRiteESP5, frmRiteES>("frmRiteESP5", tipus::ITE),
    casPagina<frmRiteESP6, frmRiteES>("frmRiteESP6", tipus::ITE),
    {"frmInfo",
     [](Obertura&) {
         auto* w = new frmInfo(paginaDe<frmRiteESP2, frmRiteES>(tipus::ITE));
         w->show();
         return static_cast<QWidget*>(w);
     }},
    {"frmCalcul", [](Obertura&) { return static_cast<QWidget*>(menuCalcul()); }},
    casCalcul<frmGeneradors>("frmGeneradors",
                             {QStringLiteral("optRTransmisio"), QStringLiteral("optTransmisio"),
                              QStringLiteral("optCIntern"), QStringLiteral("optCLatent")}),
    casCalcul<frmACSSolar>("frmACSSolar"),
    casCalcul<frmCalefaccio>("frmCalefaccio"),
    {"frmMmax",
     [](Obertura&) {
         frmCalcul* menu = menuCalcul();
         return static_cast<QWidget*>(mostrada(new frmMmax(menu, *menu)));
     }},
    {"frmSelecProv",
     [](Obertura&) {
         frmCalcul* menu = menuCalcul();
         auto* calcul = new frmGeneradors(menu, *menu, gConexion);
         calcul->Form_Load();
         calcul->show();
         auto* w = new frmSelecProv(calcul);
         w->show();
         return static_cast<QWidget*>(w);
     }},
    casHub<frmManteniment>("frmManteniment", tipus::Manteniment),
    casPagina<frmMante1, frmManteniment>("frmMante1", tipus::Manteniment),
    casPagina<frmMante2, frmManteniment>("frmMante2", tipus::Manteniment),
    casPagina<frmMante3, frmManteniment>("frmMante3", tipus::Manteniment),
    casPagina<frmMante4, frmManteniment>("frmMante4", tipus::Manteniment),
    casPagina<frmMante5, frmManteniment>("frmMante5", tipus::Manteniment),
    casPagina<frmMante6, frmManteniment>("frmMante6", tipus::Manteniment),
    casHub<frmPetrolis>("frmPetrolis", tipus::Petrolis),
    casPagina<frmPetro1, frmPetrolis>("frmPetro1", tipus::Petrolis),
    casPagina<frmPetro2, frmPetrolis>("frmPetro2", tipus::Petrolis),
    casPagina<frmPetro3, frmPetrolis>("frmPetro3", tipus::Petrolis),
    casPagina<frmPetro4, frmPetrolis>("frmPetro4", tipus::Petrolis),
    casPagina<frmPetro5, frmPetrolis>("frmPetro5", tipus::Petrolis),
    casPagina<frmPetro6, frmPetrolis>("frmPetro6", tipus::Petrolis),
    casHub<frmSiete>("frmSiete", tipus::Siete),
    casPagina<frmSiete1, frmSiete>("frmSiete1", tipus::Siete),
    casPagina<frmSiete2, frmSiete>("frmSiete2", tipus::Siete),
    casPagina<frmSiete3, frmSiete>("frmSiete3", tipus::Siete),
    casPagina<frmSiete4, frmSiete>("frmSiete4", tipus::Siete),
    casHub<frmFrigorifica>("frmFrigorifica", tipus::Frigo),
    casPagina<frmFrigo1, frmFrigorifica>("frmFrigo1", tipus::Frigo),
    casPagina<frmFrigo2, frmFrigorifica>("frmFrigo2", tipus::Frigo),
    casPagina<frmFrigo3, frmFrigorifica>("frmFrigo3", tipus::Frigo),
    casPagina<frmFrigo4, frmFrigorifica>("frmFrigo4", tipus::Frigo),
    casPagina<frmFrigo5, frmFrigorifica>("frmFrigo5", tipus::Frigo),
};

void processar()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Whether a button lies in a scrolled area of the window's own (a list's or a
// sheet's content), where only part of what it holds shows at a time; the area
// the placement puts around a window's content to fit it on the screen is not one.
bool desplacable(const QWidget* w, const QWidget* finestra)
{
    const QScrollArea* ajust = fittingScrollArea(finestra);
    for (const QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
        if ((qobject_cast<const QAbstractScrollArea*>(p) && p != ajust) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// Whether the control lies whole in the scroll area's view at each end of its
// scroll bars (and so at every place between).
bool semprePerVeure(const QWidget* w, QScrollArea* ajust)
{
    QScrollBar* barres[] = {ajust->verticalScrollBar(), ajust->horizontalScrollBar()};
    const int abans[] = {barres[0]->value(), barres[1]->value()};
    bool sempre = true;
    for (int v : {barres[0]->minimum(), barres[0]->maximum()})
        for (int h : {barres[1]->minimum(), barres[1]->maximum()}) {
            barres[0]->setValue(v);
            barres[1]->setValue(h);
            sempre = sempre && ajust->viewport()->rect().contains(QRect(w->mapTo(ajust->viewport(), QPoint(0, 0)), w->size()));
        }
    barres[0]->setValue(abans[0]);
    barres[1]->setValue(abans[1]);
    return sempre;
}

// The controls of the window shown now (its buttons and what Tab stops at) whose
// rectangle some parent cuts, the window itself included; each with its
// rectangle in the window's coordinates. A window whose content the placement
// scrolls: on a screen where the window must be whole, its content must not need
// it; where reaching it is enough, its closing buttons show wherever the content
// is scrolled to and the other controls lie whole in it.
QStringList botonsTallats(QWidget* finestra, Exigencia exigencia)
{
    QStringList tallats;
    QScrollArea* ajust = fittingScrollArea(finestra);
    const QWidget* contingut = ajust ? ajust->widget() : nullptr;
    if (ajust && !ajust->isVisibleTo(finestra))
        tallats << QStringLiteral("its content is hidden");
    if (contingut && exigencia == Exigencia::Sencera && !ajust->viewport()->rect().contains(contingut->geometry()))
        tallats << QStringLiteral("its content %1x%2 scrolls in %3x%4")
                       .arg(contingut->width())
                       .arg(contingut->height())
                       .arg(ajust->viewport()->width())
                       .arg(ajust->viewport()->height());
    for (QWidget* b : finestra->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(b) && !(b->focusPolicy() & Qt::TabFocus))
            continue;
        if (b->window() != finestra || !b->isVisibleTo(finestra) || desplacable(b, finestra))
            continue;
        const bool desplacat = contingut && contingut->isAncestorOf(b);
        if (desplacat && esBotoTancament(b) && !semprePerVeure(b, ajust))
            tallats << QStringLiteral("%1 \"%2\" scrolls out of view with the content")
                           .arg(b->objectName(), qobject_cast<QAbstractButton*>(b)->text());
        else if (desplacat && esBotoTancament(b) && ajust->verticalScrollBar()->maximum() > 0)
            tallats << QStringLiteral("%1 \"%2\" scrolls with the content")
                           .arg(b->objectName(), qobject_cast<QAbstractButton*>(b)->text());
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget()) {
            const QRect r(b->mapTo(p, QPoint(0, 0)), b->size());
            if (!p->rect().contains(r)) {
                const QRect enFinestra(b->mapTo(finestra, QPoint(0, 0)), b->size());
                tallats << QStringLiteral("%1 %2 at %3,%4 %5x%6 cut by %7 (%8x%9)")
                               .arg(b->objectName(), QString::fromLatin1(b->metaObject()->className()))
                               .arg(enFinestra.x())
                               .arg(enFinestra.y())
                               .arg(enFinestra.width())
                               .arg(enFinestra.height())
                               .arg(p->objectName())
                               .arg(p->width())
                               .arg(p->height());
                break;
            }
            if (p == finestra || (p == contingut && exigencia == Exigencia::Abastable))
                break;
        }
    }
    return tallats;
}

QString text(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A copy of a database made once for the program's run: each test's windows
// start from a new installation's after its first start, holding a row at its
// largest in each list, without writing it again.
bool copiaDeLaBase(const QString& path)
{
    static QTemporaryDir carpeta;
    static const QString base = [] {
        const QString fitxer = carpeta.filePath(QStringLiteral("vorlu.mdb"));
        QString error;
        if (!carpeta.isValid() || !copyUpgradedDatabase(fitxer) || !omplirAlMaxim(fitxer, &error)) {
            ADD_FAILURE() << "the database: " << error.toStdString();
            return QString();
        }
        return fitxer;
    }();
    QFile::remove(path);
    return !base.isEmpty() && QFile::copy(base, path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

class FinestresPantalla : public ::testing::TestWithParam<CasFinestra>
{
protected:
    void SetUp() override
    {
        ASSERT_NE(pantallaDeLaProva(), nullptr);
        pantalla = *pantallaDeLaProva();
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), areaLliure(pantalla))
            << "the tests need the screen of their own main (offscreen, " << pantalla.nom << ")";
        qputenv("VORLU_NSSDB", folder.file(QStringLiteral("nssdb")).toLocal8Bit());
    }

    // The database and the main window as the start-up leaves them, made when
    // a test first opens a window: a check that reads what an earlier test of
    // the window saw opens none.
    void preparar()
    {
        if (preparat)
            return;
        preparat = true;
        const QString path = folder.file(QStringLiteral("vorlu.mdb"));
        ASSERT_TRUE(copiaDeLaBase(path));
        ASSERT_TRUE(gConexion.open(path));
        gEsBal = QStringLiteral("0");
        registrarFrmEmpresa();
        registrarFrmClientes();
        registrarFrmTecnicos();
        registrarFrmListaProyectos();
        // The main window as the start-up shows it.
        obertura.main = new MDIfrmMain;
        obertura.main->showMaximized();
        processar();
    }

    // The test's window, opened as the program opens it; nullptr where the
    // program's state could not be made.
    QWidget* obrir()
    {
        preparar();
        if (HasFatalFailure())
            return nullptr;
        return GetParam().obrir(obertura);
    }

    void TearDown() override
    {
        tancarFinestres();
        if (preparat)
            gConexion.close();
        gTipoAccion = 0;
        gTipoCertificado = 0;
        qunsetenv("VORLU_NSSDB");
    }

    // The frame where the window stands now and whether it and the window's
    // buttons are whole on the screen; what is not, in words.
    QStringList fora(QWidget* w) const
    {
        const QRect area = areaLliure(pantalla);
        QStringList faltes;
        QRect client;
        if (w->isMaximized()) {
            // The window manager fits the frame to the screen.
            client = area.adjusted(kVora, kBarraTitol, -kVora, -kVora);
            const QSize minim = w->minimumSize().expandedTo(w->minimumSizeHint());
            if (minim.width() > client.width() || minim.height() > client.height())
                faltes << QStringLiteral("maximised, it needs %1x%2 where the screen leaves %3x%4")
                              .arg(minim.width())
                              .arg(minim.height())
                              .arg(client.width())
                              .arg(client.height());
            w->resize(client.size());
            processar();
        } else {
            const QPoint cantonada = w->frameGeometry().topLeft();
            client = QRect(cantonada + QPoint(kVora, kBarraTitol), w->size());
            const QRect marc = client.adjusted(-kVora, -kBarraTitol, kVora, kVora);
            if (!area.contains(marc))
                faltes << QStringLiteral("frame %1 (client %2) off the screen %3")
                              .arg(text(marc), text(client), text(area));
        }
        faltes << botonsTallats(w, exigencia);
        return faltes;
    }

    Pantalla pantalla{};
    Exigencia exigencia = Exigencia::Sencera;
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    Obertura obertura;
    bool preparat = false;
};

// Runs vista for what the window shows first ("") and then for each of its views:
// the buttons named in the case, its sub-pages' optPag buttons and the tabs of
// its tab bars, each shown in turn.
void recorrerVistes(QWidget* w, const QStringList& delCas, const std::function<void(const QString&)>& vista)
{
    vista(QString());
    QStringList vistes = delCas;
    for (int n = 2; w->findChild<QPushButton*>(QStringLiteral("optPag%1").arg(n)); ++n)
        vistes << QStringLiteral("optPag%1").arg(n);
    for (const QString& nom : vistes) {
        auto* boto = w->findChild<QAbstractButton*>(nom);
        ASSERT_NE(boto, nullptr) << nom.toStdString();
        boto->click();
        processar();
        vista(nom);
    }
    for (QTabBar* pestanyes : w->findChildren<QTabBar*>()) {
        for (int t = 1; t < pestanyes->count(); ++t) {
            pestanyes->setCurrentIndex(t);
            processar();
            vista(QStringLiteral("tab %1").arg(t));
        }
    }
}

// The bottom of the lowest control of the scrolled content as it shows now
// (frames included, plain holders of other controls not); a hidden panel does
// not count, whether or not its layout keeps its room.
int baixDelContingut(const QWidget* contingut)
{
    int baix = 0;
    for (const QWidget* c : contingut->findChildren<QWidget*>()) {
        if (c->isVisibleTo(contingut) && c->metaObject() != &QWidget::staticMetaObject)
            baix = std::max(baix, c->mapTo(contingut, QPoint(0, c->height())).y());
    }
    return baix;
}

// A plain holder of other controls or a plain frame: nothing of its own to show
// but room or a line.
bool esPla(const QWidget* c)
{
    return c->metaObject() == &QWidget::staticMetaObject || c->metaObject() == &QFrame::staticMetaObject;
}

TEST_P(FinestresPantalla, FrameAndButtonsOnTheScreen)
{
    exigencia = pantalla.desplacades.contains(QLatin1String(GetParam().nom)) ? Exigencia::Abastable
                                                                             : pantalla.exigencia;
    QWidget* w = obrir();
    ASSERT_NE(w, nullptr);
    processar();
    ASSERT_TRUE(w->isVisible());
    recorrerVistes(w, GetParam().vistes, [&](const QString& vista) {
        EXPECT_EQ(fora(w), QStringList()) << GetParam().nom << " on " << pantalla.nom << " showing "
                                          << vista.toStdString();
        // Scrolled to its end, the content shows the lowest control of the view
        // shown and no more than a margin under it: no scrolling into empty room.
        if (const QScrollArea* area = fittingScrollArea(w); area && area->verticalScrollBar()->maximum() > 0) {
            const int baix = baixDelContingut(area->widget());
            EXPECT_LE(area->widget()->height(), baix + kMargeSotaContingut)
                << GetParam().nom << " on " << pantalla.nom << " showing " << vista.toStdString() << " scrolls "
                << area->widget()->height() - baix - kMargeSotaContingut << " pixels into empty room";
            // At its top some control is not whole: scrolling uncovers more than
            // empty room or a frame's line.
            area->verticalScrollBar()->setValue(0);
            processar();
            const QRect vistaArea = area->viewport()->rect();
            bool tallat = false;
            for (const QWidget* c : area->widget()->findChildren<QWidget*>())
                tallat = tallat || (c->isVisibleTo(area->widget()) && !esPla(c) &&
                                    !vistaArea.contains(QRect(c->mapTo(area->viewport(), QPoint(0, 0)), c->size())));
            EXPECT_TRUE(tallat) << GetParam().nom << " on " << pantalla.nom << " showing " << vista.toStdString()
                                << " scrolls " << area->verticalScrollBar()->maximum()
                                << " pixels though every control shows whole at its top";
        }
        // The same sideways: scrolled to its left, some control reaches past the
        // view's right side.
        if (const QScrollArea* area = fittingScrollArea(w); area && area->horizontalScrollBar()->maximum() > 0) {
            area->horizontalScrollBar()->setValue(0);
            processar();
            const int dreta = area->viewport()->width();
            bool tallat = false;
            for (const QWidget* c : area->widget()->findChildren<QWidget*>())
                tallat = tallat || (c->isVisibleTo(area->widget()) && !esPla(c) &&
                                    c->mapTo(area->viewport(), QPoint(c->width(), 0)).x() > dreta);
            EXPECT_TRUE(tallat) << GetParam().nom << " on " << pantalla.nom << " showing " << vista.toStdString()
                                << " scrolls " << area->horizontalScrollBar()->maximum()
                                << " pixels sideways though every control shows whole at its left";
        }
    });
}

// In a window whose content scrolls, each control Tab stops at, in the order
// Tab takes, scrolls into view whole as it gets the focus; the closing buttons
// below the content show throughout.
TEST_P(FinestresPantalla, TabScrollsEachControlItStopsAtIntoView)
{
    QWidget* w = obrir();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    processar();
    // Where Tab's stops lie is read from the controls' places, not from pixels:
    // the window is not painted at each stop, which took most of the screens' run.
    w->setUpdatesEnabled(false);
    recorrerVistes(w, GetParam().vistes, [&](const QString& vista) {
        const std::string on = std::string(GetParam().nom) + " on " + pantalla.nom + " showing " + vista.toStdString();
        QScrollArea* area = fittingScrollArea(w);
        if (!area || area->verticalScrollBar()->maximum() == 0)
            return;
        ASSERT_EQ(QApplication::activeWindow(), w) << on;
        QWidget* abans = QApplication::focusWidget();
        // The control the window gave the focus shows whole.
        if (abans && area->widget()->isAncestorOf(abans)) {
            const QRect r(abans->mapTo(area->viewport(), QPoint(0, 0)), abans->size());
            EXPECT_TRUE(area->viewport()->rect().contains(r))
                << abans->objectName().toStdString() << " " << text(r).toStdString() << " has the focus out of the view "
                << text(area->viewport()->rect()).toStdString() << " in " << on;
        }
        area->verticalScrollBar()->setValue(0);
        // Each stop reached from another, as Tab reaches it: the one the window
        // gave the focus (a panel's first box) too.
        if (abans)
            abans->clearFocus();
        int parades = 0;
        for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain()) {
            if (c->window() != w || !c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus))
                continue;
            c->setFocus(Qt::TabFocusReason);
            processar();
            ++parades;
            if (!area->widget()->isAncestorOf(c))
                continue;
            const QRect r(c->mapTo(area->viewport(), QPoint(0, 0)), c->size());
            EXPECT_TRUE(area->viewport()->rect().contains(r))
                << c->objectName().toStdString() << " " << text(r).toStdString() << " out of the view "
                << text(area->viewport()->rect()).toStdString() << " in " << on;
        }
        EXPECT_GT(parades, 0) << on;
        if (abans)
            abans->setFocus(Qt::OtherFocusReason);
        area->verticalScrollBar()->setValue(0);
        processar();
    });
}

// The list boxes and spin boxes the user sees in the window, enabled.
QList<QWidget*> controlsDeRoda(QWidget* dins)
{
    QList<QWidget*> controls;
    for (QWidget* c : dins->findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c)) && c->isVisible() && c->isEnabled())
            controls << c;
    return controls;
}

// What the wheel may change in a list box or spin box.
QString valorDe(const QWidget* c)
{
    if (const auto* llista = qobject_cast<const QComboBox*>(c))
        return QStringLiteral("%1 \"%2\"").arg(llista->currentIndex()).arg(llista->currentText());
    return qobject_cast<const QAbstractSpinBox*>(c)->text();
}

// Whether the wheel towards the user would move the control to another value.
bool potBaixar(const QWidget* c)
{
    if (const auto* llista = qobject_cast<const QComboBox*>(c))
        return llista->currentIndex() < llista->count() - 1;
    return true;
}

// One notch of the wheel towards the user over the middle of the control, as
// the window system gives it.
void rodaAvall(QWidget* c)
{
    const QPointF centre(c->width() / 2.0, c->height() / 2.0);
    QWheelEvent roda(centre, c->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &roda);
}

// In a window that scrolls, the wheel over a list box or spin box without the
// keyboard's focus scrolls the window and leaves the value alone, and gives the
// control no focus; with the focus, the control takes it and the view stays.
// In a window that does not scroll, the control takes the wheel as before.
TEST_P(FinestresPantalla, TheWheelScrollsAScrolledWindowAndChangesAValueOnlyWithTheFocus)
{
    QWidget* w = obrir();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    processar();
    bool provatSenseDesplacament = false;
    recorrerVistes(w, GetParam().vistes, [&](const QString& vista) {
        const std::string on = std::string(GetParam().nom) + " on " + pantalla.nom + " showing " + vista.toStdString();
        QScrollArea* area = fittingScrollArea(w);
        QScrollBar* barra = area ? area->verticalScrollBar() : nullptr;
        if (!barra || barra->maximum() == 0) {
            // Not scrolled: the first control that can change takes the wheel.
            for (QWidget* c : controlsDeRoda(w)) {
                if (provatSenseDesplacament || !potBaixar(c) || c->hasFocus())
                    continue;
                const QString abans = valorDe(c);
                rodaAvall(c);
                EXPECT_NE(valorDe(c), abans) << c->objectName().toStdString() << " in " << on;
                provatSenseDesplacament = true;
            }
            return;
        }
        // A control whose value the wheel does not change (a button, else a tab
        // bar, else the area itself where nothing else takes the Tab) holds the focus.
        QWidget* altre = nullptr;
        for (QWidget* b : w->findChildren<QWidget*>())
            if (!altre && (qobject_cast<QAbstractButton*>(b) || qobject_cast<QTabBar*>(b)) && b->isVisible() &&
                b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
                altre = b;
        if (!altre && (area->focusPolicy() & Qt::TabFocus))
            altre = area;
        ASSERT_NE(altre, nullptr) << on;
        ASSERT_EQ(QApplication::activeWindow(), w) << on;
        for (QWidget* c : controlsDeRoda(area->widget())) {
            const std::string nom = c->objectName().toStdString() + " in " + on;
            altre->setFocus(Qt::OtherFocusReason);
            barra->setValue(0);
            const QString abans = valorDe(c);
            rodaAvall(c);
            EXPECT_EQ(valorDe(c), abans) << nom << " changed without the focus";
            EXPECT_GT(barra->value(), 0) << nom << " did not pass the wheel on";
            EXPECT_FALSE(c->hasFocus()) << nom << " took the focus from the wheel";
            if (!potBaixar(c))
                continue;
            c->setFocus(Qt::OtherFocusReason);
            barra->setValue(0);
            rodaAvall(c);
            EXPECT_NE(valorDe(c), abans) << nom << " with the focus did not take the wheel";
            EXPECT_EQ(barra->value(), 0) << nom << " with the focus scrolled the window";
        }
    });
}

// Scrolls the control whole into the area's view, as far as it fits: the whole
// box, not only a text box's cursor as ensureWidgetVisible takes it.
void mostrarSencer(QScrollArea* ajust, const QWidget* control)
{
    const QRect r(control->mapTo(ajust->widget(), QPoint(0, 0)), control->size());
    const QRect vista(-ajust->widget()->pos(), ajust->viewport()->size());
    const auto mostrar = [](QScrollBar* barra, int inici, int fi, int iniciVista, int fiVista, int mida) {
        if (fi - inici > fiVista - iniciVista)
            barra->setValue((inici + fi) / 2 - mida / 2);
        else if (fi > fiVista)
            barra->setValue(fi - mida + 1);
        else if (inici < iniciVista)
            barra->setValue(inici);
    };
    mostrar(ajust->horizontalScrollBar(), r.left(), r.right(), vista.left(), vista.right(), vista.width());
    mostrar(ajust->verticalScrollBar(), r.top(), r.bottom(), vista.top(), vista.bottom(), vista.height());
}

// A kind of frame a window draws, and how dark its line is at most.
struct TipusMarc
{
    std::function<bool(const QFrame*)> es;
    int clarorMaxima;
};

// A ruled frame: a box's plain line, black.
const TipusMarc kMarcRegle{[](const QFrame* f) {
                               return f->frameShape() == QFrame::Box && f->frameShadow() == QFrame::Plain;
                           },
                           127};

// A framed box over a view (a multi-line text box, a list, a table): the
// style's panel, a grey line darker than the window's face (239).
const TipusMarc kMarcVista{[](const QFrame* f) {
                               return qobject_cast<const QAbstractScrollArea*>(f) && f->frameShape() != QFrame::NoFrame &&
                                      f->frameWidth() > 0;
                           },
                           214};

// The sides named (left, right, top, bottom) of the window's frames of that
// kind that its picture, at the screen's scale, does not draw: along the middle
// half of each side, the band of device pixels the line covers must be dark. A
// frame in scrolled content is looked at with the content scrolled to its top
// and to its end, where it shows whole, else scrolled into view (a frame taller
// than the view: its top, then its bottom), as the user would see it.
QStringList voresNoDibuixades(QWidget* finestra, const QStringList& costats, const TipusMarc& tipusMarc = kMarcRegle)
{
    QStringList faltes;
    QImage imatge;
    qreal dpr = 1;
    const auto fosc = [&](int x, int y) {
        return imatge.rect().contains(x, y) && QColor(imatge.pixel(x, y)).lightness() <= tipusMarc.clarorMaxima;
    };
    // Whether a line of the device pixels between a and b (across) is dark at
    // most points from `from` to `to` (along).
    const auto linia = [&](qreal a, qreal b, int from, int to, bool vertical) {
        for (int c = int(std::floor(a)); c < int(std::ceil(b)); ++c) {
            int foscos = 0;
            for (int t = from; t < to; ++t)
                foscos += vertical ? fosc(c, t) : fosc(t, c);
            if (foscos * 10 >= (to - from) * 9)
                return true;
        }
        return false;
    };
    const auto mirar = [&](QFrame* f, const QString& on, const QStringList& mirats) {
        QApplication::processEvents();
        imatge = finestra->grab().toImage();
        dpr = imatge.devicePixelRatio();
        const QRect r(f->mapTo(finestra, QPoint(0, 0)), f->size());
        const int y0 = int((r.top() + r.height() / 4) * dpr);
        const int y1 = int((r.bottom() - r.height() / 4) * dpr);
        const int x0 = int((r.left() + r.width() / 4) * dpr);
        const int x1 = int((r.right() - r.width() / 4) * dpr);
        const struct
        {
            const char* nom;
            bool dibuixada;
        } vores[] = {
            {"left", linia(r.left() * dpr, (r.left() + 1) * dpr, y0, y1, true)},
            {"right", linia(r.right() * dpr, (r.right() + 1) * dpr, y0, y1, true)},
            {"top", linia(r.top() * dpr, (r.top() + 1) * dpr, x0, x1, false)},
            {"bottom", linia(r.bottom() * dpr, (r.bottom() + 1) * dpr, x0, x1, false)},
        };
        for (const auto& v : vores)
            if (mirats.contains(QLatin1String(v.nom)) && !v.dibuixada)
                faltes << QStringLiteral("the %1 side of the frame at %2%3 is not drawn%4")
                              .arg(QLatin1String(v.nom), text(r),
                                   f->objectName().isEmpty() ? QString() : QStringLiteral(" (") + f->objectName() + ')',
                                   on);
    };
    for (QFrame* f : finestra->findChildren<QFrame*>()) {
        if (!tipusMarc.es(f) || !f->isVisibleTo(finestra) || f->window() != finestra)
            continue;
        QScrollArea* ajust = fittingScrollArea(finestra);
        QScrollBar* barra = ajust && ajust->widget()->isAncestorOf(f) ? ajust->verticalScrollBar() : nullptr;
        if (!barra || barra->maximum() == 0) {
            for (QWidget* w = f->parentWidget(); w && w != finestra; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w))
                    area->ensureWidgetVisible(f, 0, 0);
            mirar(f, QString(), costats);
            continue;
        }
        bool vist = false;
        for (const auto& [valor, on] : {std::pair{barra->minimum(), QStringLiteral(" at the top")},
                                        std::pair{barra->maximum(), QStringLiteral(" at the end of the scroll")}}) {
            barra->setValue(valor);
            if (ajust->viewport()->rect().contains(QRect(f->mapTo(ajust->viewport(), QPoint(0, 0)), f->size()))) {
                mirar(f, on, costats);
                vist = true;
            }
        }
        if (!vist) {
            mostrarSencer(ajust, f);
            const int alt = ajust->viewport()->height();
            if (f->height() <= alt) {
                mirar(f, QString(), costats);
            } else {
                // Taller than the view: its top with its top in view, its bottom with its bottom.
                const int dalt = f->mapTo(ajust->widget(), QPoint(0, 0)).y();
                QStringList mirats = costats;
                mirats.removeAll(QStringLiteral("bottom"));
                barra->setValue(dalt);
                mirar(f, QStringLiteral(" with its top in view"), mirats);
                barra->setValue(dalt + f->height() - alt);
                mirar(f, QStringLiteral(" with its bottom in view"),
                      costats.contains(QStringLiteral("bottom")) ? QStringList{QStringLiteral("bottom")}
                                                                 : QStringList());
            }
        }
        barra->setValue(0);
    }
    return faltes;
}

// ITE page 2's framed panels on each of its sub-pages: the sides named that are
// not drawn, each with the sub-page shown.
QStringList voresDeLaPagina2(const QStringList& costats)
{
    auto* w = paginaDe<frmRiteESP2, frmRiteES>(tipus::ITE);
    processar();
    QStringList faltes = voresNoDibuixades(w, costats);
    w->findChild<QAbstractButton*>(QStringLiteral("optPag2"))->click();
    processar();
    for (const QString& falta : voresNoDibuixades(w, costats))
        faltes << falta + QStringLiteral(" showing optPag2");
    return faltes;
}

// The right side was the one a fractional scale lost (125 %).
TEST_F(FinestresPantalla, TheFramedPanelsOfItePage2AreDrawnOnTheirLeftAndRightSides)
{
    preparar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(voresDeLaPagina2({QStringLiteral("left"), QStringLiteral("right")}), QStringList()) << pantalla.nom;
}

TEST_F(FinestresPantalla, TheFramedPanelsOfItePage2AreDrawnOnTheirFourSides)
{
    preparar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(voresDeLaPagina2({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                                QStringLiteral("bottom")}),
              QStringList())
        << pantalla.nom;
}

// Seen at 125 %: the multi-line box of maintenance page 5's first sub-page
// lost its bottom side, at the top and at the end of the scroll.
TEST_P(FinestresPantalla, TheFramedBoxesAreDrawnOnTheirFourSides)
{
    QWidget* w = obrir();
    ASSERT_NE(w, nullptr);
    processar();
    recorrerVistes(w, GetParam().vistes, [&](const QString& vista) {
        EXPECT_EQ(voresNoDibuixades(w,
                                    {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                                     QStringLiteral("bottom")},
                                    kMarcVista),
                  QStringList())
            << GetParam().nom << " on " << pantalla.nom << " showing " << vista.toStdString();
        // What is drawn over a box's view lets the mouse through to it.
        for (QAbstractScrollArea* caixa : w->findChildren<QAbstractScrollArea*>()) {
            if (!kMarcVista.es(caixa) || !caixa->isVisibleTo(w) || caixa->window() != w)
                continue;
            if (QScrollArea* ajust = fittingScrollArea(w); ajust && ajust->widget()->isAncestorOf(caixa))
                mostrarSencer(ajust, caixa);
            QWidget* vistaCaixa = caixa->viewport();
            const QPoint centre = vistaCaixa->mapTo(w, vistaCaixa->rect().center());
            QWidget* sota = w->childAt(centre);
            EXPECT_TRUE(sota == vistaCaixa || vistaCaixa->isAncestorOf(sota))
                << caixa->objectName().toStdString() << " in " << GetParam().nom << " on " << pantalla.nom
                << ": the mouse reaches " << (sota ? sota->metaObject()->className() : "nothing");
        }
    });
}

// A box's usual value, by what its name says it holds: a postcode, an
// identity number, a phone number, a date. Empty for another box.
QString valorUsual(const QLineEdit* caixa)
{
    static const QList<QPair<QRegularExpression, QString>> kValors = {
        {QRegularExpression(QStringLiteral("CPostal")), QStringLiteral("08173")},
        {QRegularExpression(QStringLiteral("Dni|Nif")), QStringLiteral("12345678Z")},
        {QRegularExpression(QStringLiteral("Telef|Fax|Movil")), QStringLiteral("934567890")},
        {QRegularExpression(QStringLiteral("^txtData$|Fecha")), QStringLiteral("01/02/2024")},
    };
    for (const auto& [nom, valor] : kValors)
        if (nom.match(caixa->objectName()).hasMatch())
            return valor;
    return {};
}

// The boxes shown whose usual value the box cuts, in words.
QStringList valorsTallats(const QWidget* w)
{
    QStringList tallats;
    for (const QLineEdit* caixa : w->findChildren<QLineEdit*>()) {
        const QString valor = valorUsual(caixa);
        if (valor.isEmpty() || !caixa->isVisible() || caixa->window() != w)
            continue;
        if (caixa->fontMetrics().horizontalAdvance(valor) > ampladaDelText(caixa))
            tallats << QStringLiteral("%1 %2 px wide cuts \"%3\"")
                           .arg(caixa->objectName())
                           .arg(caixa->width())
                           .arg(valor);
    }
    return tallats;
}

// Two controls' places overlap by more than a pixel or two of a line each way
// (what a window drawn in twips rounds to).
bool esSolapen(const QRect& a, const QRect& b)
{
    const QRect comu = a.intersected(b);
    return comu.width() > 2 && comu.height() > 2;
}

// The controls shown that overlap, in words: the scrolled content's among
// themselves, in the content; the rest among themselves, in the window.
QStringList solapats(const QWidget* w)
{
    const QScrollArea* area = fittingScrollArea(w);
    const QWidget* contingut = area ? area->widget() : nullptr;
    QList<QPair<const QWidget*, QRect>> capes[2];
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || !c->isVisible() || !esControl(c, w))
            continue;
        const bool desplacat = contingut && contingut->isAncestorOf(c);
        capes[desplacat].append({c, llocDibuixat(c, desplacat ? contingut : w)});
    }
    QStringList faltes;
    for (const auto& controls : capes)
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (esSolapen(controls[i].second, controls[j].second))
                    faltes << QStringLiteral("%1 %2 and %3 %4 overlap")
                                  .arg(controls[i].first->objectName(), text(controls[i].second),
                                       controls[j].first->objectName(), text(controls[j].second));
    return faltes;
}

// The height a caption's text needs at its width.
int alcadaDelText(const QWidget* c)
{
    if (const auto* etiqueta = qobject_cast<const QLabel*>(c)) {
        const QRect dins = etiqueta->contentsRect().adjusted(etiqueta->margin(), etiqueta->margin(),
                                                             -etiqueta->margin(), -etiqueta->margin());
        const int opcions = Qt::TextShowMnemonic | (etiqueta->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return etiqueta->fontMetrics().boundingRect(dins, opcions, etiqueta->text()).height() +
               (etiqueta->height() - dins.height());
    }
    const auto* boto = qobject_cast<const QAbstractButton*>(c);
    return boto->fontMetrics()
        .boundingRect(QRect(0, 0, boto->width(), 10000), Qt::TextShowMnemonic, boto->text())
        .height();
}

// The captions shown that are not whole where they stand, in words: each must
// be as tall as its lines and lie inside what holds it up to the window, or to
// the content it scrolls in, so that scrolled to it, it shows whole.
QStringList captionsTallades(const QWidget* w)
{
    QStringList faltes;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        const bool caption = qobject_cast<const QLabel*>(c) || qobject_cast<const QCheckBox*>(c) ||
                             qobject_cast<const QRadioButton*>(c);
        if (!caption || c->window() != w || !c->isVisible() || !esControl(c, w))
            continue;
        if (const auto* etiqueta = qobject_cast<const QLabel*>(c); etiqueta && esRic(etiqueta))
            continue;
        if (alcadaDelText(c) > c->height())
            faltes << QStringLiteral("%1: its lines are taller than it").arg(c->objectName());
        for (const QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
                break;
            const QRect r = llocDibuixat(c, p);
            if (!p->rect().contains(r)) {
                faltes << QStringLiteral("%1 %2 cut by %3 %4x%5")
                              .arg(c->objectName(), text(r), p->objectName())
                              .arg(p->width())
                              .arg(p->height());
                break;
            }
        }
    }
    return faltes;
}

// What one view of a window shows cut or overlapping, in words.
struct FaltesVista
{
    std::string on;
    QStringList valors;
    QStringList solapats;
    QStringList captions;
    QStringList textos;
    QStringList marcs;
    QStringList files;
    QStringList nombres;
    QStringList capcaleres;
};

// With VORLU_PANTALLA_FOTOS naming a folder, the view as the window shows it
// (nom.png) and, where its content scrolls, the whole content (nom_contingut.png),
// for looking at them.
void desarFotos(QWidget* w, const QString& nom)
{
    const QString carpeta = qEnvironmentVariable("VORLU_PANTALLA_FOTOS");
    if (carpeta.isEmpty())
        return;
    const QString base = carpeta + QLatin1Char('/') + QString(nom).replace(QLatin1Char(' '), QLatin1Char('_'));
    w->grab().save(base + QStringLiteral(".png"));
    if (const QScrollArea* area = fittingScrollArea(w))
        area->widget()->grab().save(base + QStringLiteral("_contingut.png"));
}

// Each window is opened once for the checks below: the first of them to
// run walks its views and keeps what each shows, the others read it.
const QList<FaltesVista>* faltesDeLesVistes(const CasFinestra& cas, const std::function<QWidget*()>& obrir)
{
    static QHash<QString, QList<FaltesVista>> fetes;
    const QString nom = QString::fromLatin1(cas.nom);
    if (const auto it = fetes.constFind(nom); it != fetes.constEnd())
        return &*it;
    QWidget* w = obrir();
    if (!w)
        return nullptr;
    processar();
    QList<FaltesVista> vistes;
    recorrerVistes(w, cas.vistes, [&](const QString& vista) {
        desarFotos(w, QString::fromLatin1(cas.nom) + (vista.isEmpty() ? QString() : QLatin1Char('_') + vista));
        vistes.append(
            {std::string(cas.nom) + " on " + pantallaDeLaProva()->nom + " showing " + vista.toStdString(),
             valorsTallats(w), solapats(w), captionsTallades(w), textosSenseLectura(w), foraDelMarc(w),
             filesMassaAmples(w), nombresAlMaxim(w), capcaleresForaDeLesColumnes(w)});
    });
    return &*fetes.insert(nom, vistes);
}

// Each view of the window shows none of the faults of one kind.
void senseFaltes(const CasFinestra& cas, const std::function<QWidget*()>& obrir, QStringList FaltesVista::*faltes)
{
    const QList<FaltesVista>* vistes = faltesDeLesVistes(cas, obrir);
    ASSERT_NE(vistes, nullptr) << cas.nom << " did not open";
    for (const FaltesVista& v : *vistes)
        EXPECT_EQ(v.*faltes, QStringList()) << v.on;
}

// Seen at 150 % on 1280-wide screens and at 125 % on 1024 x 600: the company's
// postcode box narrowed from 48 to 40 pixels cut the first digit of "08173"
// (maintenance page 2, ITE-7 page 2). Each box shown holds its usual value
// whole, in its own font.
TEST_P(FinestresPantalla, EachBoxShowsItsUsualValueWhole)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::valors);
}

// Seen on 1024 x 600 at 125 %: petroleum page 4's "a motors fixos" and "a
// motors mòbils" wrapped to three lines and ran into "armari" and "sala
// interior" under them. No two controls shown overlap.
TEST_P(FinestresPantalla, NoTwoControlsShownOverlap)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::solapats);
}

// Seen at 150 % on 1280-wide screens and at 125 % on 1024 x 600: maintenance
// page 4's note "Nota (2)" stayed cut at its foot, scrolled to the end. Each
// caption shown is as tall as its lines and lies whole inside what holds it, so
// that scrolled to it, it shows whole.
TEST_P(FinestresPantalla, EachCaptionIsWholeWhereItStands)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::captions);
}

// Seen at 1024 x 600, 125 %, and on 1280-wide screens at 150 %: the notes of
// maintenance page 2 kept their lines on a narrowed box, without a scroll bar,
// and lost their ends ("P > 4" of "P > 400 kW"). Each text box shows its text
// whole or offers a scroll bar to the rest.
TEST_P(FinestresPantalla, EachTextBoxShowsItsTextOrAWayToReadIt)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::textos);
}

// Seen at 1024 x 600, 125 %: maintenance page 3's refrigerant boxes ran across
// their frame's line, petroleum page 4's total box and "Sí" stood outside their
// frames past the view's right side, the heating window's units past it. Each
// control stays inside the framed box it stands in or over, and the content
// needs no sideways scrolling.
TEST_P(FinestresPantalla, EachControlStaysInsideItsFrameAndTheView)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::marcs);
}

// Seen at 150 % on 1280-wide screens and at 125 % on 1024 x 600: the ITE and
// petroleum hubs' six page buttons were wider than the window, the last one
// cut above a sideways scroll bar. Each row of buttons is whole in the view.
TEST_P(FinestresPantalla, EachRowOfButtonsFitsTheView)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::files);
}

// Seen at 1024 x 600, 125 %: the heating window's blue totals cut on their
// left, "120.000" kCal/h read "20.000" and "1.099,05" kW ".099,05". Each number
// shown, at the largest its calculation reaches, shows every digit.
TEST_P(FinestresPantalla, EachNumberShownShowsEveryDigit)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::nombres);
}

// Seen at 1024 x 600, 125 %: maintenance page 3's "Pot. tèrmica nominal (kW)"
// stayed put while Calor and Fred moved, half a column off. Each heading stands
// over the column it heads.
TEST_P(FinestresPantalla, EachHeadingStandsOverItsColumn)
{
    senseFaltes(GetParam(), [&] { return obrir(); }, &FaltesVista::capcaleres);
}

INSTANTIATE_TEST_SUITE_P(Totes, FinestresPantalla, ::testing::ValuesIn(kFinestres),
                         [](const ::testing::TestParamInfo<CasFinestra>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
} // namespace vorlu::test

