#pragma once

class QAbstractScrollArea;
class QWidget;

// The mouse wheel over a list or grid scrolls it one line per notch: towards the
// user one line down, away from the user one line up. One control at a time.
// In a window's scrolled content, the wheel scrolls rather than changing a list.
namespace vorlu {

// Hooks control (a scroll area, such as a table, or a widget inside one). Call it
// once, then DesactivarRoda for the same control before hooking another.
void ActivarRoda(QWidget* control);

// Unhooks the control hooked by ActivarRoda.
void DesactivarRoda(QWidget* control);

// In the content that area scrolls, every list box and spin box passes the wheel
// on to area, which scrolls, and keeps its value, unless it has the keyboard's
// focus; the wheel gives it no focus either. While area has nothing to scroll,
// each takes the wheel, and the focus with it, as outside a scroll area. For the
// controls area holds now; the filter lasts as long as area.
void RodaAlDesplacament(QAbstractScrollArea* area);

} // namespace vorlu
