/*
 * Shows the program's icon beside a small grid with the build date and the version number. The
 * constructor creates the two value labels empty, and Form_Load fills them from the globals
 * gFechaVersion and gVersion and sets the title from gEsBal. Those globals must therefore be set
 * before the window is made, as the start-up does.
 */
#include "shell/gui/frmVersion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/Edition.h"
#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/TeclesFinestres.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

using namespace vorlu;

namespace {
QLabel* label(const QString& name, const QString& text, bool bold, Qt::Alignment alignment, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(tahoma(bold ? 9.75 : 11.25, bold));
    l->setAlignment(alignment);
    return l;
}
} // namespace

frmVersion::frmVersion(QWidget* parent) : QWidget(parent, kFixedWindowFlags)
{
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(QStringLiteral("Versió del Vorlu"));
    // The window destroys itself on closing, so whoever keeps a pointer to it must not use it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // No button: Escape closes it, as Alt+F4 does.
    TancarAmbEscape(this);
    setFont(tahoma(9.75));

    auto* icon = new QLabel(this);
    icon->setPixmap(pictures::programIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);

    Label3 = label(QStringLiteral("Label3"), QStringLiteral("Data:"), true, Qt::AlignCenter, this);
    lbData = label(QStringLiteral("lbData"), QString(), false, Qt::AlignCenter, this);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Versió:"), true, Qt::AlignCenter, this);
    lbVersio = label(QStringLiteral("lbVersio"), QString(), false, Qt::AlignCenter, this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(lbData, 1, 0);
    grid->addWidget(lbVersio, 1, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 28, 18);
    layout->setSpacing(22);
    layout->addWidget(icon);
    layout->addLayout(grid);

    // Filled before the size is fixed: with the labels still empty, the size hint would leave no
    // room for their texts.
    Form_Load();
    // At least 340 wide, with the hint's own height: a hint of 300 becomes 340, one of 400 stays
    // 400.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    centreOnScreen(this);
    ordenarTabulacio(this);
}

void frmVersion::Form_Load()
{
    ErrorScope scope;
    // Replaces the constructor's plain title, and comes before MostrarError, which is given the
    // title in force.
    setWindowTitle(versionCaption(gEsBal));
    lbData->setText(gFechaVersion);
    lbVersio->setText(QStringLiteral("v ") + gVersion);
    MostrarError(Wording::Catalan, windowTitle());
}
