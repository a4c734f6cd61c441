#pragma once

#include <QList>
#include <QString>

// The scan of the maker's programs installed on the computer: the uninstall
// entries of the registry whose publisher is the maker and whose display name is
// one of its products, one item each for the sharing dialog's list.
namespace vorlu {

// One program found: what its list item carries.
struct ProgramaInstalat
{
    QString clau;        // the entry's sub-key name
    QString text;        // product prefix, "-", install folder (empty when missing)
    int icona = 1;       // the large icon: image 1 of the dialog's images
    int iconaPetita = 0; // the product's image, 1 to 5
};

// Adds an item to llista for every program of the maker taken, in the order the
// entries are met, and gives -1 when at least one was taken, 0 when none. With
// none it shows "No hi han mes programes instalats" (the caller closes its dialog).
// Display names compare exactly, with the program's own title ("Vorlu") left out.
qint16 CarregarProgramesInstalats(QList<ProgramaInstalat>& llista);

} // namespace vorlu
