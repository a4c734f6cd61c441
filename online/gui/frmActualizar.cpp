/*
 * Runs the program's update from a small window, on the window's own thread. "Iniciar" makes a new
 * FTP client and calls ActualitzarPrograma, which returns only when the update has ended;
 * meanwhile the client's two events refresh the panel and the bar and let pending window messages
 * through, so that a cancel can arrive. m_enCurs marks that span: it blocks a second start and
 * turns closing into a cancel request. m_tancarEnAcabar remembers that request until
 * cmdIniciar_Click has the outcome.
 */
#include "online/gui/frmActualizar.h"

#include <limits>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/mSystem.h"
#include "core/mVariables.h"
#include "core/Settings.h"
#include "online/cFTP.h"
#include "online/mActualitzar.h"
#include "online/RitmeProgres.h"
#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbColor.h"
#include "platform/vb/VbFormat.h"
#include "widgets/FiPrograma.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

const QString kSenseInternet =
    QStringLiteral("Atenció, per poder actualitzar és necessari tenir conexió a Internet ...");
const QString kMascaraBytes = QStringLiteral("###,###,##0");

} // namespace

frmActualizar::frmActualizar(QWidget* owner) : QDialog(owner, kFixedWindowFlags)
{
    setObjectName(QStringLiteral("frmActualizar"));
    setWindowTitle(QStringLiteral("Actualitzar Software"));
    setWindowIcon(pictures::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(7500), tw(3150));

    lblActu = new QLabel(QStringLiteral("ACTUALITZACIÓ VORLU"), this);
    lblActu->setObjectName(QStringLiteral("lblActu"));
    lblActu->setFont(tahoma(20.25));
    QPalette red = lblActu->palette();
    // The low byte of a VB colour is red, so 255 is pure red.
    red.setColor(QPalette::WindowText, vb::color(255));
    lblActu->setPalette(red);
    lblActu->setAlignment(Qt::AlignCenter);
    lblActu->setGeometry(0, tw(240), width(), tw(600));

    cmdIniciar = new QPushButton(QStringLiteral("Iniciar"), this);
    cmdIniciar->setObjectName(QStringLiteral("cmdIniciar"));
    cmdIniciar->setFont(tahoma(15.75));
    cmdIniciar->setGeometry(tw(2550), tw(1080), tw(2400), tw(720));
    // Without this, Enter pressed in another control of the dialog could start the update.
    cmdIniciar->setAutoDefault(false);

    txtPanel = new QLineEdit(this);
    txtPanel->setObjectName(QStringLiteral("txtPanel"));
    txtPanel->setReadOnly(true);
    txtPanel->setFont(tahoma(8.25));
    txtPanel->setGeometry(0, tw(2430), width(), tw(330));

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setGeometry(0, tw(2790), width(), tw(330));

    cmdCancelar = new QPushButton(QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setFont(tahoma(15.75));
    // Both buttons share one place, so one of them must be hidden whenever the other shows.
    cmdCancelar->setGeometry(cmdIniciar->geometry());
    cmdCancelar->setAutoDefault(false);
    cmdCancelar->hide();

    connect(cmdIniciar, &QPushButton::clicked, this, [this] { cmdIniciar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    ordenarTabulacio(this);
}

// Defined here because the header only declares cFTP, and the unique_ptr needs the whole type to
// delete it.
frmActualizar::~frmActualizar() = default;

// Stays on the stack for the whole update, so the window must outlive it; reject() and
// closeEvent() see to that. The buttons and m_enCurs are put back before the outcome is told.
void frmActualizar::cmdIniciar_Click()
{
    if (m_enCurs)
        return;
    QString web = WebFabricant();
    if (!HiHaInternet(web)) {
        MsgBox(kSenseInternet, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
        return;
    }
    // Set before the first event can be processed: a click delivered during the download then
    // finds the update running.
    m_enCurs = true;
    m_tancarEnAcabar = false;
    cmdIniciar->setEnabled(false);
    cmdIniciar->hide();
    cmdCancelar->setEnabled(true);
    cmdCancelar->show();
    // A cancelled client fails every later call, so each run needs a new one.
    mFTP = nouFTP();
    const PaquetEdicio edicio = paquetEdicio(gEsBal);
    InformeActualitzacio informe;
    const qint16 resultat =
        ActualitzarPrograma(kExecutablePrograma, edicio.paquet, edicio.carpeta, *mFTP, &informe);
    // Must be false before close() below, or closeEvent() would ignore it and ask for a cancel
    // instead.
    m_enCurs = false;
    cmdCancelar->hide();
    cmdIniciar->show();
    cmdIniciar->setEnabled(true);

    // Only a finished update gives 0; every other ending gives -1, with its kind and reason in
    // informe.
    if (resultat != -1) {
        Acabada();
        return;
    }
    switch (informe.fi) {
    case FiActualitzacio::Cancellada:
        txtPanel->setText(QStringLiteral(" Actualització cancel·lada ... "));
        if (m_tancarEnAcabar)
            close();
        return;
    // The public key setting is empty, which is found out before the server is contacted.
    case FiActualitzacio::NoConfigurada:
        txtPanel->setText(QStringLiteral(" Actualitzacions no configurades ... "));
        MsgBox(informe.error, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Info"));
        return;
    // Feta comes back as 0, so in practice only Error arrives here.
    case FiActualitzacio::Feta:
    case FiActualitzacio::Error:
        break;
    }
    txtPanel->setText(QStringLiteral(" ERROR! "));
    // reiniciar is set when the installation failed and left a journal, or the program's folder is
    // no longer at its path; the advice is then to restart rather than to run the update again.
    MsgBox(QStringLiteral("Hi ha hagut errors en el procés ...\n") +
               (informe.reiniciar
                    ? QStringLiteral("Torni a iniciar el programa: en iniciar-se acabarà o desfarà "
                                     "l'actualització ...\n\n")
                    : QStringLiteral("Torni a executar l'actualització ...\n\n")) +
               informe.error,
           MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
}

void frmActualizar::Acabada()
{
    txtPanel->setText(QStringLiteral(" Actualització finalitzada correctament ... "));
    MsgBox(QStringLiteral("Actualització finalitzada correctament ...\nEs necessari tornar a executar "
                          "l'aplicació ..."),
           MsgButtons::OK, MsgIcon::Information, QStringLiteral("Info"));
    AcabarPrograma();
}

// The handlers capture this window by pointer, so the client must not outlive it. The pacer sits
// in a shared_ptr because std::function copies its target, and all copies must share one timing
// state. A progress call it turns down neither repaints nor processes events.
std::unique_ptr<cFTP> frmActualizar::nouFTP()
{
    auto ritme = std::make_shared<RitmeProgres>();
    return std::make_unique<cFTP>(cFTP::Events{[this, ritme](qint64 actuals, qint64 total) {
                                                   if (ritme->toca(actuals, total))
                                                       mFTP_FileTransferProgress(actuals, total);
                                               },
                                               [this](const QString& miss) { mFTP_EstatFTP(miss); }});
}

// Only raises the client's flag: the update ends later, when the running code looks at it. Also
// reached from reject() and closeEvent(), hence the checks for no update running and for a cancel
// already asked.
void frmActualizar::cmdCancelar_Click()
{
    if (!m_enCurs || !mFTP || mFTP->Cancellat())
        return;
    mFTP->Cancel();
    cmdCancelar->setEnabled(false);
    txtPanel->setText(QStringLiteral(" Cancel·lant l'actualització ... "));
}

void frmActualizar::mFTP_FileTransferProgress(qint64 lCurrentBytes, qint64 lTotalBytes)
{
    // The bar counts in ints: a size beyond them is counted in larger units.
    const qint64 unitat = lTotalBytes / std::numeric_limits<int>::max() + 1;
    // Up to 2,147,483,646 bytes the unit is 1. For 5,000,000,000 it is 2 + 1 = 3, giving a range
    // of 0 to 1,666,666,666. A total of 0 gives the range 0 to 0, which Qt shows as a busy bar.
    pb->setRange(0, int(lTotalBytes / unitat));
    if (lTotalBytes >= lCurrentBytes) {
        txtPanel->setText(QLatin1Char(' ') + vb::Format(double(lCurrentBytes), kMascaraBytes) + QStringLiteral(" Bytes / ") +
                          vb::Format(double(lTotalBytes), kMascaraBytes) + QStringLiteral(" Bytes "));
        pb->setValue(int(lCurrentBytes / unitat));
    }
    // Lets the window repaint and delivers a click on "Cancel·lar", Escape or a close while the
    // download holds the thread.
    QCoreApplication::processEvents();
}

void frmActualizar::mFTP_EstatFTP(const QString& Miss)
{
    txtPanel->setText(Miss);
    QCoreApplication::processEvents();
}

// Escape comes here. During an update the window has to stay, since cmdIniciar_Click is still
// using it.
void frmActualizar::reject()
{
    if (!m_enCurs) {
        QDialog::reject();
        return;
    }
    // Set before the call, which returns early if a cancel was already asked: closing after
    // "Cancel·lar" still closes the window at the end.
    m_tancarEnAcabar = true;
    cmdCancelar_Click();
}

void frmActualizar::closeEvent(QCloseEvent* event)
{
    // When idle, QDialog's own handler calls reject(), which finds no update running either and
    // lets the window go.
    if (!m_enCurs) {
        QDialog::closeEvent(event);
        return;
    }
    // The window goes once the update has been rolled back.
    event->ignore();
    m_tancarEnAcabar = true;
    cmdCancelar_Click();
}

void frmActualizar::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnMainWindow(this);
}

void registrarFrmActualizar()
{
    setWindowFactory(QStringLiteral("frmActualizar"), [] { return static_cast<QWidget*>(new frmActualizar); });
}

} // namespace vorlu
