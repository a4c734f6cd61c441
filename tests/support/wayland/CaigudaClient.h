#pragma once

// A crash of a test program on the Wayland compositor told on its standard error.
//
// Qt 6.4's Wayland client handles a window's frame callback on its frame event
// thread ("WaylandEventThr") while the GUI thread may be destroying that window
// (every hide and delete destroys the callback, with no lock against that
// thread). On a busy machine the handler now and then runs on what is already
// gone: libwayland aborts ("wl_proxy_unref: Assertion"), or the handler
// (QWaylandWindow::handleFrameCallback) works on the freed window and dies of a
// segmentation fault, often after "QWaitCondition::wakeAll(): mutex lock failure".
namespace vorlu::test {

// The line said when a segmentation fault is that handler's, on that thread:
// una_altra_vegada.sh runs the program once more for it.
inline constexpr char kCaigudaDelClient[] = "== The toolkit's Wayland client crashed in its frame callback "
                                            "(QWaylandWindow::handleFrameCallback on its event thread) ==";

// From now on, a segmentation fault or bus error of the process writes the
// thread's name and its frames to the standard error, and kCaigudaDelClient when
// it is the frame callback's; then the process dies of the signal as before.
void avisarCaigudes();

} // namespace vorlu::test
