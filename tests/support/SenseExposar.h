#pragma once

// Windows shown but never exposed, as on a desktop's other workspace: Qt lays
// them out, places them, activates them and gives them the focus as it does on
// the screen, and paints nothing to a screen no check reads. A check of what a
// window draws renders it itself (QWidget::grab), the same pixels as the
// painted window. Only for tests that neither wait for a window's exposure nor
// read the screen, nor count on a widget having been painted.
namespace vorlu::test {

// From the call on, for every window of the application.
void noExposarFinestres();

} // namespace vorlu::test
