// Memory through a working day: the program started as a user starts it (on the
// offscreen platform), then cycles of Projectes > Modificar > Petrolíferes, row
// 1, the technician accepted, Observacions changed and accepted, the hub
// accepted with Sí, then Projectes > Imprimir > Petrolíferes, row 1, PDF; every
// window and menu on the way painted. After the first cycles (every window
// opened once) the heap in use, the resident memory and Qt's pixmap cache are
// taken, and again after the measured cycles; the counters give their growth per
// cycle. Goal: no growth of the pixmap cache, and the heap levelled off (a few
// KB a cycle at most, where the windows' own allocations come and go).
//
// Usage: dia_feina_bench [--cycles=N] [--warmup=N] [--raised-cache] [--real-dialogs]
// [--every=N] [--exit-in-use]. With --raised-cache the pixmap cache's byte limit
// is raised, so that an entry made anew in each cycle shows as growth instead of
// pushing an older one out (its string key stays behind with Qt's default limit,
// the growth a user sees). --real-dialogs: the program's own message boxes and
// folder chooser, answered once each shows as the active window (run it on X with
// a window manager and QT_QPA_PLATFORM=xcb). --every=N prints the figures every
// N measured cycles; --exit-in-use ends the process on the spot after the measure,
// so that a heap profiler sees what the cycles left in use.

// QPixmapCache::totalUsed, which Qt declares for tests only.
#define Q_TEST_QPIXMAPCACHE

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "certificates/petroleum/gui/frmPetrolis.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/gui/frmClientes.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/gui/frmTecnicos.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "projects/gui/frmListaProyectos.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/Programa.h"
#include "widgets/hub/HubWindow.h"
#include "widgets/Windows.h"

using namespace vorlu;

namespace {

int gCicles = 200;
int gEscalfament = 20;
bool gCacheGran = false;
bool gDialegsReals = false;
bool gSortirSenseDesfer = false;
int gCada = 0;

// Answers as the user of the cycle does: Sí to every question, the PDF folder
// when asked for one; a page opened modally is shown, painted, its Observacions
// changed when it has them, and accepted.
class Usuari final : public DialogService
{
public:
    explicit Usuari(QString carpeta) : m_carpeta(std::move(carpeta)) {}

    MsgResult message(const MessageRequest& request) override
    {
        if (request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel)
            return MsgResult::Yes;
        ++avisos;
        darrerAvis = request.text;
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString& proposta) override { return proposta; }
    QString openFile(const FileRequest&) override { return {}; }
    QString browseFolder(const QString&, const QString&) override { return m_carpeta; }
    int runModal(QWidget* window) override;

    int avisos = 0;
    QString darrerAvis;
    int revisio = 0;

private:
    QString m_carpeta;
};

// Paints every shown window as the screen would.
void pintar()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            (void)w->grab();
}

void clicar(QWidget* window, const char* boto)
{
    if (auto* b = window ? window->findChild<QPushButton*>(QLatin1String(boto)) : nullptr)
        b->click();
}

int Usuari::runModal(QWidget* window)
{
    if (!window)
        return 0;
    window->show();
    pintar();
    if (auto* obs = window->findChild<QPlainTextEdit*>(QStringLiteral("txtObs")))
        obs->setPlainText(QStringLiteral("Revisió %1 de la instal·lació.").arg(++revisio));
    clicar(window, "cmdAceptar");
    pintar();
    if (window->isVisible())
        window->close();
    return 0;
}

// The program's own message boxes and folder chooser, answered as the user of
// the cycle answers them: Sí, or the default button; the PDF folder, accepted.
// The hub's pages are run as Usuari runs them.
class UsuariReal final : public DialogService
{
public:
    UsuariReal(Usuari& usuari, QString carpeta) : m_usuari(usuari), m_carpeta(std::move(carpeta))
    {
        m_resposta.setInterval(20);
        QObject::connect(&m_resposta, &QTimer::timeout, [this] { respondre(); });
        m_resposta.start();
    }
    MsgResult message(const MessageRequest& request) override
    {
        if (request.buttons != MsgButtons::YesNo && request.buttons != MsgButtons::YesNoCancel) {
            ++m_usuari.avisos;
            m_usuari.darrerAvis = request.text;
        }
        return m_real.message(request);
    }
    QString inputBox(const QString& a, const QString& b, const QString& c) override { return m_usuari.inputBox(a, b, c); }
    QString openFile(const FileRequest& r) override { return m_real.openFile(r); }
    QString browseFolder(const QString& t, const QString& r) override { return m_real.browseFolder(t, r); }
    int runModal(QWidget* window) override { return m_usuari.runModal(window); }

private:
    void respondre()
    {
        // As a user answers: once the box shows, active.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || QApplication::activeWindow() != modal)
            return;
        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* b = caixa->button(QMessageBox::Yes);
            (b ? b : static_cast<QAbstractButton*>(caixa->defaultButton()))->click();
        } else if (auto* selector = qobject_cast<QFileDialog*>(modal)) {
            if (selector->directory().absolutePath() != m_carpeta) {
                selector->setDirectory(m_carpeta);
                return;
            }
            static_cast<QDialog*>(selector)->accept();
        }
    }

    Usuari& m_usuari;
    QString m_carpeta;
    QtDialogService m_real;
    QTimer m_resposta;
};

// Projectes and its sub-menus opened and painted, then closed.
void obrirMenus(MDIfrmMain* main)
{
    QMenu* menu = main->proyectos;
    menu->popup(main->mapToGlobal(QPoint(40, 20)));
    pintar();
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu()) {
            sub->popup(main->mapToGlobal(QPoint(240, 40)));
            pintar();
            sub->hide();
        }
    menu->hide();
}

frmListaProyectos* llistaAmbFila1(MDIfrmMain* main, qint16 accio)
{
    obrirMenus(main);
    main->CertificateItem_Click(accio, tipus::Petrolis);
    auto* llista = qobject_cast<frmListaProyectos*>(findOpenWindow(kProjectList));
    if (!llista || llista->ListView1->topLevelItemCount() == 0)
        return nullptr;
    llista->ListView1->topLevelItem(0)->setSelected(true);
    pintar();
    return llista;
}

// One cycle; what did not open or close as it should, or nullptr.
const char* cicle(MDIfrmMain* main)
{
    frmListaProyectos* llista = llistaAmbFila1(main, accio::Modificar);
    if (!llista)
        return "the list to modify";
    llista->cmdAceptar->click();
    pintar();
    QWidget* tecnics = findOpenWindow(QStringLiteral("frmTecnicos"));
    auto* hub = dynamic_cast<HubWindow*>(findOpenWindow(hubForType(tipus::Petrolis)));
    if (!tecnics || !hub)
        return "the hub and its technician";
    // The first cycle's project names no technician yet: the user picks the first.
    if (auto* cbo = tecnics->findChild<QComboBox*>(QStringLiteral("cboTecnico")); cbo && cbo->currentIndex() < 0)
        cbo->setCurrentIndex(0);
    clicar(tecnics, "cmdAceptar");
    pintar();
    hub->cmdPagina_Click(hub->pageCount());
    pintar();
    hub->cmdAceptar->click();
    pintar();
    if (findOpenWindow(hubForType(tipus::Petrolis)))
        return "the hub's closing";

    llista = llistaAmbFila1(main, accio::Imprimir);
    if (!llista)
        return "the list to print";
    llista->cmdPDF->click();
    pintar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return findOpenWindow(kProjectList) ? "the list's closing" : nullptr;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> camps = f.readAll().split(' ');
    return camps.size() > 1 ? camps.at(1).toLong() * 4 : 0;
}

struct Mesura
{
    double heap = 0; // bytes in use
    double resident = 0; // KB
    double pixmaps = 0; // MB in the pixmap cache
};

Mesura mesurar()
{
    malloc_trim(0);
    return {double(mallinfo2().uordblks), double(residentKb()), double(QPixmapCache::totalUsed())};
}

// A program folder with the program's base database, templates and font, one
// client, company, technician and petroleum project 1.
bool prepararCarpeta(const QTemporaryDir& casa)
{
    const QString origen = QStringLiteral(VORLU_PROGRAM_DIR "/");
    for (const char* nom : {"vorlu.mdb", "Tahoma.ttf"})
        QFile::copy(origen + QLatin1String(nom), casa.filePath(QLatin1String(nom)));
    QDir().mkpath(casa.filePath(QStringLiteral("rpt")));
    QDir().mkpath(casa.filePath(QStringLiteral("pdf")));
    for (const QString& nom : QDir(origen + QStringLiteral("rpt")).entryList(QDir::Files))
        QFile::copy(origen + QStringLiteral("rpt/") + nom, casa.filePath(QStringLiteral("rpt/") + nom));
    qputenv("VORLU_HOME", casa.path().toLocal8Bit());
    return true;
}

bool omplirDades()
{
    const char* sentencies[] = {
        "INSERT INTO Empresa (IdEmpresa, Nombre, Dni, calle, numero, codigopostal, poblacion) "
        "VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic')",
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni) VALUES (1, 'Anna', 'Puig Soler', '11111111H')",
        "INSERT INTO Clientes (IdCliente, titular, dni, direccion, numero, poblacion, codigopostal, provincia) "
        "VALUES (1, 'Pere Vila', '22222222J', 'Sol', '3', 'Vic', '08500', 'Barcelona')",
        "INSERT INTO Petroleos (IdProyecto, Cliente, Direccion, Num, Poblacion, NomEmpresa, DestA, Diposits, "
        "Proves) VALUES (1, 'Pere Vila', 'Sol', '3', 'Vic', 'Clima Vall SL', -1, 1, -1)",
    };
    for (const char* s : sentencies)
        if (!gConexion.execute(QString::fromUtf8(s)))
            return false;
    // The columns left empty as a saved project has them: texts empty, numbers 0.
    db::Recordset columnes = gConexion.openRecordset(QStringLiteral("PRAGMA table_info(Petroleos)"));
    for (; !columnes.IsEOF(); columnes.MoveNext()) {
        const QString nom = columnes.value("name").toString();
        const bool text = columnes.value("type").toString().contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
        if (!gConexion.execute(QStringLiteral("UPDATE Petroleos SET \"%1\" = COALESCE(\"%1\", %2)")
                                   .arg(nom, text ? QStringLiteral("''") : QStringLiteral("0"))))
            return false;
    }
    return true;
}

void BM_DiaDeFeina(benchmark::State& state)
{
    QTemporaryDir casa;
    prepararCarpeta(casa);
    Usuari usuari(casa.filePath(QStringLiteral("pdf")));
    setDefaultDialogService(&usuari);
    // The windows of the cycle, as the program's start registers them.
    registrarFrmTecnicos();
    registrarFrmEmpresa();
    registrarFrmClientes();
    registrarFrmListaProyectos();
    registrarFrmPetrolis();
    MainWindowHost host;
    if (!IniciarVorlu(host, OnlineStartup{}) || !host.window() || !omplirDades()) {
        state.SkipWithError("the program did not start");
        return;
    }
    UsuariReal real(usuari, casa.filePath(QStringLiteral("pdf")));
    setDialogService(gDialegsReals ? static_cast<DialogService*>(&real) : &usuari);
    if (gCacheGran)
        QPixmapCache::setCacheLimit(1024 * 1024);
    MDIfrmMain* main = host.window();
    pintar();
    const auto aturat = [&](const char* que) {
        state.SkipWithError((std::string("the cycle stopped at ") + que + " (last box: " +
                             usuari.darrerAvis.toStdString() + ")")
                                .c_str());
    };
    for (int i = 0; i < gEscalfament; ++i)
        if (const char* que = cicle(main)) {
            aturat(que);
            return;
        }
    const Mesura abans = mesurar();
    int fets = 0;
    for (auto _ : state) {
        if (const char* que = cicle(main)) {
            aturat(que);
            return;
        }
        ++fets;
        if (gCada > 0 && fets % gCada == 0) {
            const Mesura ara = mesurar();
            std::printf("cycle %d: heap %.0f KB, resident %.0f KB, pixmap cache %.0f MB\n", gEscalfament + fets,
                        ara.heap / 1024, ara.resident, ara.pixmaps);
            std::fflush(stdout);
        }
    }
    const Mesura despres = mesurar();
    const int pdfs = int(QDir(casa.filePath(QStringLiteral("pdf"))).entryList(QDir::Files).size());
    state.counters["heap_B_per_cycle"] = (despres.heap - abans.heap) / fets;
    state.counters["rss_KB_per_cycle"] = (despres.resident - abans.resident) / fets;
    state.counters["pixmap_cache_MB_per_cycle"] = (despres.pixmaps - abans.pixmaps) / fets;
    state.counters["rss_MB"] = despres.resident / 1024;
    state.counters["pdfs"] = pdfs;
    std::printf("%d cycles after %d: heap %+.0f B, resident %+.1f KB, pixmap cache %+.3f MB a cycle; "
                "%d boxes other than questions\n",
                fets, gEscalfament, (despres.heap - abans.heap) / fets, (despres.resident - abans.resident) / fets,
                (despres.pixmaps - abans.pixmaps) / fets, usuari.avisos);
    // What the cycles left behind stays in use at the end, for a heap profiler.
    if (gSortirSenseDesfer) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    setDialogService(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int rest = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cycles=", 9) == 0)
            gCicles = std::atoi(argv[i] + 9);
        else if (std::strncmp(argv[i], "--warmup=", 9) == 0)
            gEscalfament = std::atoi(argv[i] + 9);
        else if (std::strcmp(argv[i], "--raised-cache") == 0)
            gCacheGran = true;
        else if (std::strcmp(argv[i], "--real-dialogs") == 0)
            gDialegsReals = true;
        else if (std::strncmp(argv[i], "--every=", 8) == 0)
            gCada = std::atoi(argv[i] + 8);
        else if (std::strcmp(argv[i], "--exit-in-use") == 0)
            gSortirSenseDesfer = true;
        else
            argv[rest++] = argv[i];
    }
    argc = rest;
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_DiaDeFeina", BM_DiaDeFeina)
        ->Iterations(gCicles)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
