/*
 * Computes the button's rectangles and edge styles from its size and appearance in one function,
 * so painting and arrow hit testing use the same numbers.
 */
#include "pickergeometry.h"

#include "edges.h"

namespace tinzel {

PickerGeometry pickerGeometry(int w, int h, bool threeD, bool arrowPressed)
{
    PickerGeometry g;
    g.client = {0, 0, w, h};
    if (threeD) {
        g.borderEdge = EdgeSunken;
        g.borderFlags = EdgePlain;
        // The arrow is a 13-pixel strip inset 2 from the right, top and bottom. At 100 x 21 it
        // spans x 85 to 98 and y 2 to 19.
        g.arrow = {w - 15, 2, w - 2, h - 2};
        if (arrowPressed) {
            g.arrowEdge = EdgeRaised;
            g.arrowFlags = EdgeFlat;
            // When pressed, the glyph box moves 2 pixels right; when not pressed, it loses one
            // pixel at the bottom.
            g.glyph = g.arrow.adjusted(2, 0, 0, 0);
        } else {
            g.arrowEdge = EdgeRaised;
            g.arrowFlags = EdgePlain;
            g.glyph = g.arrow.adjusted(0, 0, 0, -1);
        }
        g.swatch = {4, 4, w - 17, h - 4};
        g.focus = {6, 6, w - 19, h - 6};
    } else {
        g.borderEdge = SunkenOuter;
        g.borderFlags = EdgeFlat | EdgeMono;
        // In the flat look the arrow reaches the right, top and bottom edges, and arrowPressed is
        // ignored.
        g.arrow = {w - 15, 0, w, h};
        g.arrowEdge = SunkenOuter;
        g.arrowFlags = EdgeFlat;
        g.glyph = g.arrow.adjusted(1, 0, 0, -1);
        g.swatch = {3, 3, w - 17, h - 3};
        g.focus = {5, 5, w - 19, h - 5};
    }
    return g;
}

} // namespace tinzel
