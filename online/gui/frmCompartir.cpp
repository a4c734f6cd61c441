/*
 * Lets the user pick installed programs and exports one client's data to them.
 * CompartirDesDelRegistre drives it: it builds the dialog, fills the list and the client through
 * the two loaders, and shows it only if both gave -1. The buttons then lead to ExportarClients,
 * which passes the chosen names and the client to the function of the same name in the namespace
 * and closes the dialog.
 */
#include "online/gui/frmCompartir.h"

#include "online/gui/ImatgesProductes.h"
#include "online/mCompartir.h"
#include "online/ProgramesInstalats.h"
#include "platform/dialogs/DialogService.h"
#include "widgets/DisposicioPlecs.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/Pictures.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

#include <memory>
#include <QListWidget>
#include <QPushButton>

namespace vorlu {

frmCompartir::frmCompartir(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCompartir"));
    setWindowTitle(QStringLiteral("Compartir"));
    setWindowIcon(pictures::programIcon());
    setFont(tahoma(8.25));
    setFixedSize(tw(4665), tw(6330));

    // Needed before the list is filled, as CarregarProgramesInstalats takes the items' icons from
    // here.
    ImgL = imatges::iconesProductes();

    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(tw(240), tw(100), tw(4200), tw(5000));
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setIconSize(QSize(16, 16));
    // Each click switches one program on or off without touching the others.
    ListView1->setSelectionMode(QAbstractItemView::MultiSelection);
    ListView1->setSpacing(2);

    cmdTots = new QPushButton(imatges::exportarTots(), QStringLiteral("Exportar tots"), this);
    cmdTots->setObjectName(QStringLiteral("cmdTots"));
    cmdTots->setGeometry(tw(225), tw(5280), tw(2000), tw(800));
    cmdAcceptar = new QPushButton(pictures::acceptIcon(), QStringLiteral("Acceptar"), this);
    cmdAcceptar->setObjectName(QStringLiteral("cmdAcceptar"));
    cmdAcceptar->setGeometry(tw(2385), tw(5280), tw(2000), tw(800));
    for (QPushButton* b : {cmdTots, cmdAcceptar}) {
        b->setFont(tahoma(9.75, true));
        b->setIconSize(QSize(24, 24));
        b->setAutoDefault(false);
    }

    connect(cmdTots, &QPushButton::clicked, this, [this] { cmdTots_Click(); });
    connect(cmdAcceptar, &QPushButton::clicked, this, [this] { cmdAcceptar_Click(); });
    // On a short screen the list gives up to a third of its height.
    disposarAmbPlecs(this, {{ListView1->geometry().center().y(), ListView1->height() / 3}});
    centreOnWindow(this, owner);
    ordenarTabulacio(this);
}

void frmCompartir::cmdTots_Click()
{
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setSelected(true);
    ExportarClients();
}

void frmCompartir::cmdAcceptar_Click()
{
    ExportarClients();
}

// With nothing selected the export is still called, with an empty list, and the dialog closes as
// accepted.
void frmCompartir::ExportarClients()
{
    QStringList elegits;
    for (int i = 0; i < ListView1->count(); ++i)
        if (ListView1->item(i)->isSelected())
            elegits << ListView1->item(i)->text();
    // The qualifier is required: inside the class the plain name finds this method, which takes no
    // arguments.
    vorlu::ExportarClients(elegits, client);
    accept();
}

// Fills the list from the overload that does the scan. An item keeps the program's text, which the
// export later uses to name it, and its key as user data.
qint16 CarregarProgramesInstalats(QListWidget* list, frmCompartir* dialog)
{
    QList<ProgramaInstalat> programes;
    const qint16 trobat = CarregarProgramesInstalats(programes);
    for (const ProgramaInstalat& p : programes) {
        // Building the item with the list as parent appends it and gives the list its ownership.
        auto* item = new QListWidgetItem(list);
        item->setText(p.text);
        item->setData(Qt::UserRole, p.clau);
        // Icon numbers start at 1: number 1 takes ImgL.at(0) and number 5 the last one, while 0 or
        // 6 leaves the item without an icon.
        if (p.iconaPetita >= 1 && p.iconaPetita <= dialog->ImgL.size())
            item->setIcon(dialog->ImgL.at(p.iconaPetita - 1));
    }
    if (trobat == 0)
        dialog->reject();
    return trobat;
}

qint16 CarregarClientCompartir(frmCompartir* dialog)
{
    // The overload called here reads the client into the dialog; the result is passed on so that
    // the caller can decide whether to show it.
    const qint16 llegit = CarregarClientCompartir(gTitular.IdCliente, dialog->client);
    if (llegit == 0)
        dialog->reject();
    return llegit;
}

void CompartirDesDelRegistre(QWidget* owner)
{
    // The dialog belongs to this function and goes when it returns, so it must not be given
    // WA_DeleteOnClose, which would delete it a second time.
    auto dialog = std::make_unique<frmCompartir>(owner);
    const qint16 programes = CarregarProgramesInstalats(dialog->ListView1, dialog.get());
    const qint16 client = CarregarClientCompartir(dialog.get());
    // A loader that failed has already called reject() on the dialog, still unshown; this test is
    // what keeps it from appearing.
    if (programes == -1 && client == -1)
        dialogs().runModal(dialog.get());
}

} // namespace vorlu
