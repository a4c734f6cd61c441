#pragma once

#include <QIcon>
#include <QList>

// The pictures of the sharing dialog, drawn here.
namespace vorlu::imatges {

// The five product icons of the sharing dialog's image list, image n at n - 1:
// MirboCat, a spare one, Orvo, Tundo and VorluCat.
QList<QIcon> iconesProductes();

// The picture of the "Exportar tots" button.
QIcon exportarTots();

} // namespace vorlu::imatges
