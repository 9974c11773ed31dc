#pragma once

#include "tinzel_testing.h"

#include <QAccessibleWidget>

class ColorPicker;
class frmColorPalette;

// The picker as assistive technology sees it: a drop-down button named by the host's
// accessible name, or else by its colour, and described by its colour as #RRGGBB.
// Pressing it opens the palette as a click does.
class ColorPickerAccessible : public QAccessibleWidget
{
public:
    explicit ColorPickerAccessible(ColorPicker *picker);
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

namespace tinzel {

// Makes the picker and the palette cells known to assistive technology: the picker
// names its colour as #RRGGBB, every palette cell its tooltip, its colour or its text.
// Safe to call more than once.
TINZEL_TESTS_EXPORT void installAccessibility();

// Tells assistive technology which cell is now under the pointer.
void notifyPaletteHotCell(frmColorPalette *palette, int cell);

} // namespace tinzel
