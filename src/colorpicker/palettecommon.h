#pragma once

#include "tinzel_testing.h"

#include <QList>
#include <QString>

// State shared by every colour picker of the process: the settings a picker hands to
// the palette it opens, and the custom colours added through the colour dialog, which
// last as long as the library is loaded and are never saved.
namespace tinzel {

// Copies of the opening picker's properties, under the same names.
struct PaletteSettings {
    qint32 DefaultColor = 0xFFFFFF;
    qint32 Color = 0xFFFFFF; // carried, not marked among the cells
    QString DefaultCaption;
    QString MoreColorsCaption;
    bool ShowDefault = true;
    bool ShowCustomColors = true;
    bool ShowMoreColors = true;
    bool ShowSysColorButton = true;
    bool ShowToolTips = true;
};

// Up to eight colours; the ninth added replaces the first, the tenth the second, ...
class TINZEL_TESTS_EXPORT CustomColorList
{
public:
    static constexpr int MaxColors = 8;

    static CustomColorList &shared();

    void AddCustomColor(qint32 color);
    // Colour at position k (1 to 8), white where nothing has been added yet.
    qint32 colorAt(int k) const;
    int count() const { return int(CustomColors.size()); }
    // Position written last; 0 while none has been added.
    int CustomColorIndex() const { return m_index; }
    void clear();

private:
    QList<qint32> CustomColors;
    int m_index = 0;
};

// The settings of the palette being opened; written by the picker just before.
TINZEL_TESTS_EXPORT PaletteSettings &sharedPaletteSettings();

} // namespace tinzel
