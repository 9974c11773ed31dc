#pragma once

#include "tinzel_testing.h"

#include <QColor>
#include <QString>

// OLE colour values: RGB 0x00BBGGRR, or 0x800000nn for system colour nn. The 25 system
// colours are taken from the application palette.
namespace tinzel {

constexpr int SystemColorCount = 25;
constexpr qint32 SystemColorFlag = qint32(0x80000000);

// System colour indices the drawing code uses by name.
enum SystemColor {
    AppWorkspace = 12,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    ButtonHighlight = 20,
    DarkShadow = 21,
    LightShadow = 22,
    InfoText = 23,
    InfoBackground = 24,
    WindowFrame = 6,
};

constexpr qint32 systemColorRef(int index) { return SystemColorFlag | index; }
constexpr bool isSystemColorRef(qint32 ole) { return (quint32(ole) >> 24) == 0x80; }

// RGB 0x00BBGGRR of any OLE colour; see ColorPicker::TranslateColor.
TINZEL_TESTS_EXPORT qint32 translateColor(qint32 ole);
// The same as a QColor, for painting.
TINZEL_TESTS_EXPORT QColor toQColor(qint32 ole);
inline QColor systemQColor(SystemColor c) { return toQColor(systemColorRef(c)); }
// "#RRGGBB" of the translated colour, for assistive technology.
TINZEL_TESTS_EXPORT QString colorText(qint32 ole);

} // namespace tinzel
