/*
 * Opens the folder browser at a start folder given as a path or as a special-folder number.
 */
#include "core/DialogAPI.h"

#include "core/mSystem.h"
#include "platform/dialogs/DialogService.h"

namespace vorlu {

QString SeleccionarCarpeta(const QString& title, const QString& root)
{
    bool isNumber = false;
    const qint32 folder = root.toInt(&isNumber);
    // Text that toInt rejects, the empty text included, goes to the browser unchanged.
    const QString start = isNumber ? CarpetaEspecial(folder) : root;
    return dialogs().browseFolder(title, start);
}

} // namespace vorlu
