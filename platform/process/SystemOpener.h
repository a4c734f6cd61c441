#pragma once

#include <functional>
#include <QString>

namespace vorlu {

// Opens a document or web address with the program the desktop associates with
// it and returns at once; the outcome is not looked at. Windows separators in a
// document path are accepted.
// The opener used, in this order: the one set with setOpener; the command named
// by VORLU_OPENER (started detached with the target as its one argument); the
// desktop's handler (QDesktopServices in a GUI application, else xdg-open).
void openWithSystem(const QString& target);

using Opener = std::function<void(const QString& target)>;
// Replaces the opener (tests); an empty function restores the default.
void setOpener(Opener opener);

} // namespace vorlu
