#pragma once

class QWidget;

// The mouse wheel over a list or grid scrolls it one line per notch: towards the
// user one line down, away from the user one line up. One control at a time.
namespace vorlu {

// Hooks control (a scroll area, such as a table, or a widget inside one). Call it
// once, then DesactivarRoda for the same control before hooking another.
void ActivarRoda(QWidget* control);

// Unhooks the control hooked by ActivarRoda.
void DesactivarRoda(QWidget* control);

} // namespace vorlu
