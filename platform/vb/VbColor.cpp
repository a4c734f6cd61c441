#include "platform/vb/VbColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace vorlu::vb {

namespace {

struct SystemColour
{
    int index;
    QPalette::ColorRole role;
    QRgb classic;
};

// The system colour numbers (low byte) with their palette role and classic value.
constexpr SystemColour kSystemColours[] = {
    {0x00, QPalette::Button, 0xC8C8C8},          // scroll bars
    {0x01, QPalette::Window, 0x000000},          // desktop
    {0x04, QPalette::Window, 0xF0F0F0},          // menu bar
    {0x05, QPalette::Base, 0xFFFFFF},            // window background
    {0x07, QPalette::WindowText, 0x000000},      // menu text
    {0x08, QPalette::Text, 0x000000},            // window text
    {0x0A, QPalette::Mid, 0xB4B4B4},             // active window border
    {0x0C, QPalette::Dark, 0xABABAB},            // application workspace
    {0x0D, QPalette::Highlight, 0x0078D7},       // highlight
    {0x0E, QPalette::HighlightedText, 0xFFFFFF}, // highlighted text
    {0x0F, QPalette::Button, 0xF0F0F0},          // button face
    {0x10, QPalette::Dark, 0xA0A0A0},            // button shadow
    {0x11, QPalette::PlaceholderText, 0x6D6D6D}, // grey text
    {0x12, QPalette::ButtonText, 0x000000},      // button text
    {0x14, QPalette::Light, 0xFFFFFF},           // button highlight
    {0x15, QPalette::Shadow, 0x696969},          // 3D dark shadow
    {0x16, QPalette::Midlight, 0xE3E3E3},        // 3D light
    {0x17, QPalette::ToolTipText, 0x000000},     // tooltip text
    {0x18, QPalette::ToolTipBase, 0xFFFFE1},     // tooltip background
};

} // namespace

QColor color(qint64 number)
{
    if (number >= 0 && number <= 0xFFFFFF)
        return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
    // System colours come as &H800000xx, written as a positive or a negative 32-bit number.
    const quint32 bits = static_cast<quint32>(number);
    if ((bits & 0xFFFFFF00u) != 0x80000000u)
        return {};
    for (const SystemColour& s : kSystemColours) {
        if (s.index != int(bits & 0xFF))
            continue;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(QPalette::Active, s.role);
        return QColor::fromRgb(s.classic);
    }
    return {};
}

qint32 colorNumber(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace vorlu::vb
