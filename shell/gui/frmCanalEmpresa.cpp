/*
 * Shows a fixed window with a picture and four clickable captions, and opens the web page of the
 * one clicked. The constructor places everything by coordinates and disables the main window;
 * closeEvent enables it again. Mouse events of the labels reach eventFilter first, which has
 * optionOf turn the label into an index from 0 to 3 and hands it to the move or click method. The
 * same index picks the highlight and the page's address.
 */
#include "shell/gui/frmCanalEmpresa.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "core/mSystem.h"
#include "core/Settings.h"
#include "platform/dialogs/DialogService.h"
#include "platform/files/ProgramFolder.h"
#include "shell/Portal.h"
#include "shell/Toolbar.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

using namespace vorlu;

namespace {

constexpr int kWidth = 520;
constexpr int kMargin = 20;
constexpr int kPictureHeight = 110;
constexpr int kOptionWidth = 320;
constexpr int kOptionHeight = 36;
constexpr int kOptionGap = 16;
// Applied in full at the left and right and by half above and below: a 320 by 36 option gets a 336
// by 44 highlight, and the 16-pixel gap leaves 8 pixels between neighbours.
constexpr int kHighlight = 8; // how much larger a highlight is than its option

// The hand pointer of the program folder's "h_point.cur"; the usual hand when it
// cannot be read.
QCursor handCursor()
{
    const QPixmap pixmap(inProgramFolder(QStringLiteral("\\h_point.cur")));
    if (pixmap.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot is the top left corner; without the two zeros Qt would put it at the centre.
    return QCursor(pixmap, 0, 0);
}

} // namespace

frmCanalEmpresa::frmCanalEmpresa(QWidget* parent) : QWidget(parent, kFixedWindowFlags), m_hand(handCursor())
{
    setObjectName(QStringLiteral("frmCanalEmpresa"));
    setWindowTitle(QStringLiteral("Presentació Declaració Responsable"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, moves would be reported only while a button is held, and the highlights
    // would not follow the pointer.
    setMouseTracking(true);

    Imagen_0 = new QLabel(this);
    Imagen_0->setObjectName(QStringLiteral("Imagen_0"));
    Imagen_0->setFrameShape(QFrame::Box);
    Imagen_0->setLineWidth(1);
    Imagen_0->setToolTip(QStringLiteral("Canal Empresa"));
    Imagen_0->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kPictureHeight);
    // The box line takes one pixel on each side, so the picture is 478 by 108.
    Imagen_0->setPixmap(pictures::portalPicture(Imagen_0->width() - 2, Imagen_0->height() - 2));
    Imagen_0->setMouseTracking(true);
    Imagen_0->installEventFilter(this);

    const QStringList captions = portalOptions();
    int y = kMargin + kPictureHeight + 28;
    for (int i = 0; i < 4; ++i) {
        const QRect option((kWidth - kOptionWidth) / 2, y, kOptionWidth, kOptionHeight);
        // The highlight first, so it stays behind its option.
        Shape1[i] = new QFrame(this);
        Shape1[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setGeometry(option.adjusted(-kHighlight, -kHighlight / 2, kHighlight, kHighlight / 2));
        Shape1[i]->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #1f5fa8; border-radius: 6px; "
                                                "background: #e3eefa; }"));
        Shape1[i]->hide();

        lblOpciones[i] = new QLabel(captions[i], this);
        lblOpciones[i]->setObjectName(QStringLiteral("lblOpciones_%1").arg(i));
        lblOpciones[i]->setGeometry(option);
        lblOpciones[i]->setAlignment(Qt::AlignCenter);
        lblOpciones[i]->setFont(tahoma(14.25, true));
        lblOpciones[i]->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; background: transparent; }"));
        lblOpciones[i]->setMouseTracking(true);
        lblOpciones[i]->setCursor(m_hand);
        lblOpciones[i]->installEventFilter(this);
        y += kOptionHeight + kOptionGap;
    }
    // After the loop y is one gap too far: 158 + 4 * 52 = 366, so the height is 366 - 16 + 20 + 8
    // = 378.
    setFixedSize(kWidth, y - kOptionGap + kMargin + 8);
    centreOnScreen(this);

    // The load.
    setMainWindowEnabled(false);
    ordenarTabulacio(this);
}

int frmCanalEmpresa::optionOf(QObject* object) const
{
    for (int i = 0; i < 4; ++i)
        if (lblOpciones[i] == object)
            return i;
    // The picture ends here too, which is how eventFilter takes it for background.
    return -1;
}

void frmCanalEmpresa::Form_MouseMove()
{
    for (QFrame* shape : Shape1)
        shape->hide();
}

void frmCanalEmpresa::lblOpciones_MouseMove(int index)
{
    lblOpciones[index]->setCursor(m_hand);
    for (int i = 0; i < 4; ++i)
        Shape1[i]->setVisible(i == index);
}

void frmCanalEmpresa::lblOpciones_Click(int index)
{
    QString web = WebFabricant();
    if (!HiHaInternet(web)) {
        MsgBox(kSenseConexio, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Info"));
        return;
    }
    // The index has to follow the order of portalOptions(), whose captions label the options.
    gUrlPortal = portalPageUrl(PortalCanalEmpresa(), index);
    ObrirIEsperar(gUrlPortal);
}

void frmCanalEmpresa::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

bool frmCanalEmpresa::eventFilter(QObject* watched, QEvent* event)
{
    const int index = optionOf(watched);
    if (event->type() == QEvent::MouseMove) {
        // The picture counts as background. A move over an option stops there:
        // passed on to the window it would count as background too.
        if (index < 0) {
            Form_MouseMove();
        } else {
            lblOpciones_MouseMove(index);
            return true;
        }
    } else if (index >= 0 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The label that took the press also gets the release, wherever the pointer is by then, so
        // dragging off an option before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton &&
            lblOpciones[index]->rect().contains(mouse->position().toPoint())) {
            lblOpciones_Click(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCanalEmpresa::closeEvent(QCloseEvent* event)
{
    // Pairs with the constructor's disabling; a close that skipped this would leave the main
    // window disabled.
    setMainWindowEnabled(true);
    event->accept();
}
