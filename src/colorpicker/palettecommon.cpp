/*
 * Holds the process-wide custom colour list and palette settings as function-local statics. Also
 * implements the eight-slot ring that new custom colours overwrite in turn.
 */
#include "palettecommon.h"

namespace tinzel {

CustomColorList &CustomColorList::shared()
{
    static CustomColorList list;
    return list;
}

void CustomColorList::AddCustomColor(qint32 color)
{
    // The list grows by one white placeholder per add until it holds eight entries, so slot
    // m_index - 1 exists when it is written.
    if (CustomColors.size() < MaxColors)
        CustomColors.append(0xFFFFFF);
    m_index = m_index % MaxColors + 1;
    CustomColors[m_index - 1] = color;
}

qint32 CustomColorList::colorAt(int k) const
{
    if (k < 1 || k > CustomColors.size())
        return 0xFFFFFF;
    return CustomColors[k - 1];
}

void CustomColorList::clear()
{
    CustomColors.clear();
    m_index = 0;
}

PaletteSettings &sharedPaletteSettings()
{
    static PaletteSettings settings;
    return settings;
}

} // namespace tinzel
