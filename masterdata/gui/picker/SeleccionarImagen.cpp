/*
 * Lets the user pick a picture file and writes its path into a line edit.
 */
#include "masterdata/gui/picker/SeleccionarImagen.h"

#include <QDir>
#include <QLineEdit>

#include "platform/dialogs/DialogService.h"
#include "platform/files/ProgramFolder.h"
#include "platform/vb/VbText.h"

namespace vorlu {

void SeleccionarImagen(QLineEdit* ruta)
{
    FileRequest request;
    request.title = QStringLiteral("Obrir");
    request.filter = QStringLiteral("Tots els Arxius (*);;Arxius Jpg (*.jpg);;Arxius Bmp (*.bmp)");
    const QString fitxer = dialogs().openFile(request);
    if (vb::Trim(fitxer).isEmpty())
        return;
    ruta->setText(fitxer);
    // The current folder belongs to the whole process, so relative paths used after a pick resolve
    // against the program folder, wherever the dialog left it.
    QDir::setCurrent(programFolder());
}

} // namespace vorlu
