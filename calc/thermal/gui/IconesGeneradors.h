#pragma once

#include <QIcon>

// The pictures of the load calculation's window, drawn here.
namespace vorlu::generadors {

// The five page buttons' pictures: 0 sun on glass, 1 sun on a wall, 2 window and
// wall, 3 a person, 4 a drop.
QIcon iconaPagina(int k);

} // namespace vorlu::generadors
