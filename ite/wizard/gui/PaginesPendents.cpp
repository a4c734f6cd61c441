/*
 * Builds a page that carries only a message: an information icon and one sentence above the
 * Acceptar and Cancel·lar buttons. The page number gives the window its object name and, through
 * the hub's button of that number, its title. Both buttons hand straight over to the page's base
 * class, so no record is read or written here.
 */
#include "ite/wizard/gui/PaginesPendents.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ite/wizard/gui/frmRiteES.h"
#include "shell/gui/Pictures.h"
#include "shell/gui/QuitarBotonCerrar.h"
#include "shell/gui/Windows.h"
#include "shell/gui/WindowStyle.h"

namespace vorlu {

PaginaPendentITE::PaginaPendentITE(HubWindow& hub, int page) : HubPage(hub, page)
{
    setObjectName(QStringLiteral("frmRiteESP%1").arg(page));
    // The hub's buttons must exist by now, since the title is the button's own caption in
    // capitals.
    setWindowTitle(hub.pageButton(page)->text().toUpper());

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(
        QStringLiteral("Aquesta pàgina encara no està disponible en aquesta versió del programa."), this);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(text, 1);

    cmdAceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(pictures::cancelIcon(), QStringLiteral("Cancel·lar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setFont(tahoma(12, true));
        b->setIconSize(QSize(24, 24));
        b->setAutoDefault(false);
    }
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAceptar);
    buttons->addWidget(cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // Comes after both rows are in the layout, because the size hint is worked out from them;
    // centring then uses the final size.
    setFixedSize(sizeHint());
    centreOnScreen(this);
    QuitarBotonCerrar(this);
}

void PaginaPendentITE::cmdAceptar_Click()
{
    // There are no boxes to check or store first.
    acceptPage();
}

void PaginaPendentITE::cmdCancelar_Click()
{
    cancelPage();
}

} // namespace vorlu
