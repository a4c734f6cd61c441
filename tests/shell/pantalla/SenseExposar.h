#pragma once

// The windows of the screen test shown but never exposed, as on a desktop's
// other workspace: Qt lays them out, places them, activates them and gives them
// the focus as it does on the screen, and paints nothing to the screen, which
// none of the checks reads. A check of what a window draws renders it itself
// (QWidget::grab), the same pixels as the painted window.
namespace vorlu::test {

// From the call on, for every window of the application.
void noExposarFinestres();

} // namespace vorlu::test
