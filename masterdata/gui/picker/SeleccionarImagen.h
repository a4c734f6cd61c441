#pragma once

class QLineEdit;

namespace vorlu {

// The picture dialog of the sketch and site-plan buttons: an open-file dialog
// titled "Obrir" with the filters all files, JPEG and bitmap, through the dialog
// service. A chosen file's full path goes into the box as given, and the program
// folder becomes the current folder again; a cancelled dialog (a blank name)
// changes nothing. Neither the kind of file nor the path's length is checked.
void SeleccionarImagen(QLineEdit* ruta);

} // namespace vorlu
