#pragma once

#include <QFont>
#include <QWidget>

// Shared look of the program's small fixed windows.
namespace vorlu {

// Window flags of a fixed-size window with a title and Close, without minimise
// and maximise boxes.
constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                              Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint;

// Tahoma at a point size, bold when asked.
QFont tahoma(qreal pointSize, bool bold = false);

// Pixels of a length in twips: the fixed layouts count 15 twips to a pixel.
int tw(int twips);
// A control's place and size given in twips, in pixels.
QRect twRect(int left, int top, int width, int height);

} // namespace vorlu
