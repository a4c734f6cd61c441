// The program as main runs it (the dialog service, the windows, the start, the
// event loop and the end after it), ended by the way its first argument names,
// as a user ends it once the main window shows:
//   sortir       the main window's Sortir;
//   tancar       the session's close request on the main window, which the test
//                asks for once this program has written "a punt" on its output;
//   empresa      the company window's Acceptar, its question answered Sí;
//   actualitzar  the update window, opened from the toolbar, at the end of an
//                update that has been done.
// Just before that step it saves, as the user's last work, the text of its second
// argument in the company's name ("Clima Vall " and the text; in the company
// window itself for empresa), as a new maintenance certificate's titular and as
// the settings' support telephone. With VORLU_FI_COPIAR set in its environment
// it also copies the company's name to the clipboard then (from the company
// window's box for empresa).
// Every box the program shows is answered by its button (Sí where it asks). When
// the event loop ends, the windows still shown are written out and the status is
// 3; else it is the event loop's.
#include <cstdio>
#include <functional>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QtGlobal>
#include <QTimer>
#include <QWindow>

#include "certificates/maintenance/CertificatMante.h"
#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Startup.h"
#include "masterdata/Empresa.h"
#include "masterdata/gui/frmEmpresa.h"
#include "masterdata/Registros.h"
#include "online/gui/frmActualizar.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "platform/files/ProgramFolder.h"
#include "shell/gui/MainWindowHost.h"
#include "shell/gui/MDIfrmMain.h"
#include "shell/gui/Programa.h"
#include "tests/support/LoopbackListener.h"
#include "widgets/Windows.h"

namespace {

using namespace vorlu;

bool aPantalla(const QWidget* w)
{
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

const QString kNomEmpresa = QStringLiteral("Clima Vall ");
const QString kDniEmpresa = QStringLiteral("B12345674");

bool copiar()
{
    return qEnvironmentVariableIsSet("VORLU_FI_COPIAR");
}

// The user's last work before the end: a new maintenance certificate and the
// support telephone, and the company unless its window saves it (its name
// copied then, when asked).
void desarFeina(const QString& text, bool tambeEmpresa)
{
    IniciarProyectoMante();
    gTitular.Cliente = text;
    GrabarCertificadoMante(gConexion, SiguienteNumeroMante(gConexion));
    EscriureIni(gRutaIni, QStringLiteral("CONFIGURACION"), QStringLiteral("Telefono"), text);
    if (!tambeEmpresa)
        return;
    FichaEmpresa ficha;
    LeerEmpresa(ficha, false);
    ficha.nombre = kNomEmpresa + text;
    ficha.dni = kDniEmpresa;
    GrabarEmpresa(ficha, DocumentosEmpresa{kDniEmpresa, {}});
    if (copiar())
        QApplication::clipboard()->setText(ficha.nombre);
}

// Answers the program's boxes and takes the way's steps, each once the window it
// acts in is on screen.
class Usuari
{
public:
    Usuari(QString manera, QString text, MainWindowHost& host)
        : m_manera(std::move(manera)), m_text(std::move(text)), m_host(host)
    {
        m_rellotge.setInterval(50);
        QObject::connect(&m_rellotge, &QTimer::timeout, [this] { mirar(); });
        m_rellotge.start();
    }

private:
    void mirar()
    {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (aPantalla(caixa))
                respondre(caixa);
            return;
        }
        MDIfrmMain* principal = m_host.window();
        if (m_fet || !aPantalla(principal))
            return;
        if (!m_desat) {
            // Once the main window is active, where a window manager's Alt+F4 goes.
            if (!principal->isActiveWindow())
                return;
            m_desat = true;
            desarFeina(m_text, m_manera != QLatin1String("empresa"));
        }
        if (m_manera == QLatin1String("tancar")) {
            m_fet = true;
            std::puts("a punt");
            std::fflush(stdout);
        } else if (m_manera == QLatin1String("sortir")) {
            ferApart([principal] { principal->findChild<QAction*>(QStringLiteral("Sortir"))->trigger(); });
        } else if (m_manera == QLatin1String("empresa")) {
            auto* empresa = dynamic_cast<frmEmpresa*>(findOpenWindow(QStringLiteral("frmEmpresa")));
            if (!m_obert)
                ferObrir(
                    [principal] { principal->findChild<QAction*>(QStringLiteral("Empresa"))->trigger(); });
            else if (aPantalla(empresa))
                ferApart([empresa, text = m_text] {
                    empresa->txtEmpresa->setText(kNomEmpresa + text);
                    empresa->txtDniCif->setText(kDniEmpresa);
                    if (copiar()) {
                        empresa->txtEmpresa->selectAll();
                        empresa->txtEmpresa->copy();
                    }
                    empresa->cmdAceptar->click();
                });
        } else if (m_manera == QLatin1String("actualitzar")) {
            auto* finestra = dynamic_cast<frmActualizar*>(QApplication::activeModalWidget());
            if (!m_obert)
                ferObrir([principal] {
                    principal->findChild<QAction*>(QStringLiteral("Actualitzar"))->trigger();
                });
            else if (aPantalla(finestra))
                ferApart([finestra] { finestra->Acabada(); });
        }
    }

    // A step that may open a modal loop runs from an event of its own, so that
    // this clock goes on answering the boxes it opens.
    void ferApart(std::function<void()> pas)
    {
        m_fet = true;
        QTimer::singleShot(0, QApplication::instance(), std::move(pas));
    }
    void ferObrir(std::function<void()> pas)
    {
        m_obert = true;
        QTimer::singleShot(0, QApplication::instance(), std::move(pas));
    }

    static void respondre(QMessageBox* caixa)
    {
        QAbstractButton* boto = caixa->button(QMessageBox::Yes);
        if (!boto)
            boto = caixa->defaultButton();
        if (!boto && !caixa->buttons().isEmpty())
            boto = caixa->buttons().constFirst();
        if (boto)
            boto->click();
    }

    QString m_manera;
    QString m_text;
    MainWindowHost& m_host;
    QTimer m_rellotge;
    bool m_desat = false;
    bool m_obert = false;
    bool m_fet = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString manera = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    vorlu::QtDialogService dialogService;
    vorlu::setDefaultDialogService(&dialogService);
    vorlu::registrarFrmEmpresa();
    vorlu::registrarFrmActualizar();

    // The update window opens once the maker's host answers.
    const vorlu::test::LoopbackListener web;
    if (web.port() == 0)
        vorlu::AcabarProces(4);
    vorlu::EscriureIni(vorlu::inProgramFolder(QStringLiteral("\\vorlu.ini")), QStringLiteral("CONFIGURACION"),
                       QStringLiteral("Web"), QStringLiteral("127.0.0.1:%1").arg(web.port()));

    vorlu::MainWindowHost host;
    if (!vorlu::IniciarVorlu(host, vorlu::OnlineStartup{}))
        vorlu::AcabarProces(1);
    Usuari usuari(manera, text, host);
    QStringList mostrades;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                mostrades.append(w->objectName());
    });
    const int codi = app.exec();
    if (!mostrades.isEmpty()) {
        std::fprintf(stderr, "shown when the event loop ended: %s\n",
                     qPrintable(mostrades.join(QStringLiteral(", "))));
        vorlu::AcabarProces(3);
    }
    vorlu::AcabarProces(codi);
}
