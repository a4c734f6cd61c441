#pragma once

#include <QtGlobal>

// The page buttons' colours as the program's colour numbers, written out so that
// a test never takes them from the code it checks.
namespace vorlu::test {

constexpr qint64 kBotoObert = 8421631;   // &H8080FF light red: the page is open
constexpr qint64 kBotoComplet = 8454016; // &H80FF80 light green: the page is complete
constexpr qint64 kBotoCara = 0x8000000F; // the system's button face

} // namespace vorlu::test
