#include "masterdata/gui/CompartirPendent.h"

#include "ite/store/Registros.h"
#include "masterdata/Clientes.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "shell/gui/PendingWindow.h"
#include "shell/gui/WindowStyle.h"

#include <memory>
#include <QLabel>
#include <QPushButton>

namespace vorlu {

namespace {

CompartirClient& instalada()
{
    // Created on the first call, so a sharing can be installed even while other files' statics are
    // still being initialised.
    static CompartirClient compartir;
    return compartir;
}

// The stand-in's line about the client handed over.
QString descripcioClient(qint16 idCliente)
{
    ErrorScope scope; // the sharing itself will report an unknown client
    const auto cliente = LeerCliente(idCliente);
    if (!cliente)
        return QStringLiteral("No s'ha trobat el client núm. %1.").arg(idCliente);
    return QStringLiteral("Client: %1 (núm. %2)").arg(cliente->campos.titular).arg(idCliente);
}

} // namespace

void setCompartirClient(CompartirClient compartir)
{
    instalada() = std::move(compartir);
}

void CompartirClientElegit(QWidget* owner)
{
    if (instalada()) {
        instalada()(owner);
        return;
    }
    // The pointer deletes the dialog when this function ends, after runModal has returned.
    // Deleting it first also takes it off its parent, so the owner does not delete it again.
    auto dialog = std::make_unique<frmCompartirPendent>(owner);
    dialogs().runModal(dialog.get());
}

frmCompartirPendent::frmCompartirPendent(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCompartir"));
    setWindowTitle(QStringLiteral("Compartir"));
    setFont(tahoma(9));

    lblClient = new QLabel(descripcioClient(gTitular.IdCliente), this);
    lblClient->setObjectName(QStringLiteral("lblClient"));
    lblClient->setFont(tahoma(9, true));
    cmdAcceptar = new QPushButton(QStringLiteral("Acceptar"), this);
    cmdAcceptar->setObjectName(QStringLiteral("cmdAcceptar"));
    cmdAcceptar->setMinimumWidth(110);
    cmdAcceptar->setDefault(true);
    connect(cmdAcceptar, &QPushButton::clicked, this, &QDialog::accept);
    layoutPending(this, lblClient,
                  QStringLiteral("La còpia del client als altres programes instal·lats encara no està "
                                 "disponible en aquesta versió del programa."),
                  300, {cmdAcceptar});
}

} // namespace vorlu
