#pragma once

#include <functional>

class QDialog;

namespace vorlu::test {

// Runs crida, a call that opens a modal dialog and waits on it; once the dialog
// shows, passes it to fer and then closes it as cancelled. False when no dialog
// showed before crida returned.
bool quanEsMostri(const std::function<void()>& crida, const std::function<void(QDialog*)>& fer);

} // namespace vorlu::test
