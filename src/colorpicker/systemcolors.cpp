#include "systemcolors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace tinzel {
namespace {

struct RoleOf {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The closest palette role of each system colour, by index.
constexpr std::array<RoleOf, SystemColorCount> SystemRoles = {{
    {QPalette::Active, QPalette::Button},             //  0 scroll bar
    {QPalette::Active, QPalette::Dark},               //  1 desktop
    {QPalette::Active, QPalette::Highlight},          //  2 active title bar
    {QPalette::Inactive, QPalette::Highlight},        //  3 inactive title bar
    {QPalette::Active, QPalette::Window},             //  4 menu bar
    {QPalette::Active, QPalette::Base},               //  5 window background
    {QPalette::Active, QPalette::Shadow},             //  6 window frame
    {QPalette::Active, QPalette::WindowText},         //  7 menu text
    {QPalette::Active, QPalette::Text},               //  8 window text
    {QPalette::Active, QPalette::HighlightedText},    //  9 active title text
    {QPalette::Active, QPalette::Window},             // 10 active border
    {QPalette::Inactive, QPalette::Window},           // 11 inactive border
    {QPalette::Active, QPalette::Mid},                // 12 application workspace
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::Text},             // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive title text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 dark button shadow
    {QPalette::Active, QPalette::Midlight},           // 22 light button shadow
    {QPalette::Active, QPalette::ToolTipText},        // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 tooltip background
}};

qint32 bgrOf(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

qint32 translateColor(qint32 ole)
{
    if (!isSystemColorRef(ole))
        return ole & 0x00FFFFFF;
    const int index = ole & 0x00FFFFFF;
    if (index >= SystemColorCount)
        return 0;
    const RoleOf r = SystemRoles[std::size_t(index)];
    return bgrOf(QGuiApplication::palette().color(r.group, r.role));
}

QColor toQColor(qint32 ole)
{
    const qint32 bgr = translateColor(ole);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString colorText(qint32 ole)
{
    return toQColor(ole).name(QColor::HexRgb).toUpper();
}

} // namespace tinzel
