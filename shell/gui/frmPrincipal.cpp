/*
 * Asks which type of certificate the action in gTipoAccion is for, then opens the windows that
 * carry on with it. The constructor builds the pictures and buttons and ends with Form_Load, which
 * fits them to the action and the edition, so both globals must be set before the panel is made.
 * Each type button ends in typeButton, which stores the type in gTipoCertificado, opens what comes
 * next and closes the panel. Every close passes through closeEvent and Form_Unload, which decide
 * whether the main window is enabled again.
 */
#include "shell/gui/frmPrincipal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/CertificateTypes.h"
#include "core/Edition.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "shell/Lletres.h"
#include "widgets/CanvisFinestra.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

using namespace vorlu;

namespace {

constexpr int kPictureSize = 112;

// The picture starts hidden; Form_Load shows at most one of the three.
QLabel* operationPicture(const QString& name, PanelPicture which, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pictures::panelPicture(which, kPictureSize));
    label->setFixedSize(kPictureSize, kPictureSize);
    label->hide();
    return label;
}

} // namespace

frmPrincipal::frmPrincipal(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    // A chooser: Escape loses nothing typed.
    ExcloureDeCanvis(this);
    setWindowTitle(QStringLiteral("Certificats"));
    setAttribute(Qt::WA_DeleteOnClose);

    imgCreModEliCop = operationPicture(QStringLiteral("imgCreModEliCop"), PanelPicture::CreModEliCop, this);
    imgVis = operationPicture(QStringLiteral("imgVis"), PanelPicture::Vis, this);
    imgImp = operationPicture(QStringLiteral("imgImp"), PanelPicture::Imp, this);
    // The three pictures share one place.
    auto* pictureArea = new QWidget(this);
    // This area has no layout, so the pictures all lie at its top left corner. Its fixed size
    // keeps the place even when none is shown.
    pictureArea->setFixedSize(kPictureSize, kPictureSize);
    for (QLabel* picture : {imgCreModEliCop, imgVis, imgImp})
        picture->setParent(pictureArea);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    auto makeButton = [&](qint16 code) {
        // The result is used without a check, so each code passed in needs an entry among the
        // certificate types.
        const CertificateType* type = certificateType(code);
        // The letter the Projectes menu gives the kind.
        auto* b = new QPushButton(ambLletra(type->panelCaption, lletraCertificat(code)), this);
        b->setObjectName(type->panelButton);
        b->setFont(tahoma(14.25));
        b->setMinimumHeight(56);
        b->setMinimumWidth(560);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
        return b;
    };
    // The order of these calls is the order of the buttons from top to bottom.
    cmdRiteES = makeButton(tipus::ITE);
    cmdManteniment = makeButton(tipus::Manteniment);
    cmdPetrolis = makeButton(tipus::Petrolis);
    cmdFrigorifica = makeButton(tipus::Frigo);
    cmdSiete = makeButton(tipus::Siete);
    cmdSiete->hide();
    connect(cmdRiteES, &QPushButton::clicked, this, &frmPrincipal::cmdRiteES_Click);
    connect(cmdManteniment, &QPushButton::clicked, this, &frmPrincipal::cmdManteniment_Click);
    connect(cmdPetrolis, &QPushButton::clicked, this, &frmPrincipal::cmdPetrolis_Click);
    connect(cmdFrigorifica, &QPushButton::clicked, this, &frmPrincipal::cmdFrigorifica_Click);
    connect(cmdSiete, &QPushButton::clicked, this, &frmPrincipal::cmdSiete_Click);

    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setIconSize(QSize(24, 24));
    cmdCancelar->setMinimumSize(130, 40);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPrincipal::cmdCancelar_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(pictureArea);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    top->addLayout(left);
    top->addLayout(buttons, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 18);
    layout->setSpacing(18);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Runs after the layouts are filled, because it hides a button and then measures the panel.
    Form_Load();
    ordenarTabulacio(this);
}

void frmPrincipal::Form_Load()
{
    setMainWindowEnabled(false);
    if (isBalearic(gEsBal))
        cmdFrigorifica->hide();
    switch (panelPicture(gTipoAccion)) {
    case PanelPicture::CreModEliCop:
        imgCreModEliCop->show();
        break;
    case PanelPicture::Vis:
        imgVis->show();
        break;
    case PanelPicture::Imp:
        imgImp->show();
        break;
    case PanelPicture::None:
        break;
    }
    // Replaces the constructor's title with the one for the action; typeButton later reuses it for
    // its error message.
    setWindowTitle(panelCaption(gTipoAccion));
    // Hidden buttons give their room back; the panel keeps one fixed size.
    layout()->activate();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

// This slot and the four after it only pass their button's type to typeButton.
void frmPrincipal::cmdRiteES_Click()
{
    typeButton(tipus::ITE);
}

void frmPrincipal::cmdManteniment_Click()
{
    typeButton(tipus::Manteniment);
}

void frmPrincipal::cmdPetrolis_Click()
{
    typeButton(tipus::Petrolis);
}

void frmPrincipal::cmdSiete_Click()
{
    typeButton(tipus::Siete);
}

void frmPrincipal::cmdFrigorifica_Click()
{
    typeButton(tipus::Frigo);
}

// Takes the same path as a button, for a caller that has the type as a number.
void frmPrincipal::clickType(qint16 tipoCertificado)
{
    typeButton(tipoCertificado);
}

// Creating opens a hub window with frmTecnicos over it; any other action opens the project list.
// The type is stored first because the list's caption is built from it.
void frmPrincipal::typeButton(qint16 tipoCertificado)
{
    gTipoCertificado = tipoCertificado;
    if (gTipoAccion == accio::Crear) {
        // Failures while opening the hub and the chooser are not reported.
        ErrorScope scope;
        QWidget* hub = openWindow(hubForType(tipoCertificado));
        showOnce(hub);
        showOnce(openWindow(QStringLiteral("frmTecnicos")), hub);
        close();
        scope.clear();
        return;
    }
    ErrorScope scope;
    // Without a list window nothing is shown, but the panel still closes and MostrarError still
    // runs.
    if (QWidget* list = openWindow(kProjectList)) {
        list->setWindowTitle(list->windowTitle() + listCaptionSuffix(gTipoCertificado, gTipoAccion));
        showOnce(list);
    }
    // Copied before close(), which sets the panel's deletion in motion. Qt defers that deletion,
    // so the method can still finish.
    const QString caption = windowTitle();
    close();
    MostrarError(Wording::Catalan, caption);
}

// Leaves gTipoCertificado as it was.
void frmPrincipal::cmdCancelar_Click()
{
    close();
}

void frmPrincipal::Form_Unload()
{
    // typeButton opens the next window before it closes the panel, so the names are gathered with
    // that window already opened.
    if (panelClosingEnablesMain(openWindowNames()))
        setMainWindowEnabled(true);
}

void frmPrincipal::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}
