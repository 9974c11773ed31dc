#pragma once

#include "tinzel_testing.h"
#include "winrect.h"

// Where each part of the colour button goes, for a client area of W x H pixels: the
// border, the drop arrow (its hit area and the place of its glyph) and the swatch with
// the focus frame inside it. Pure geometry, so both the drawing and the mouse handling
// use the same rectangles.
namespace tinzel {

struct PickerGeometry {
    WinRect client;
    int borderEdge = 0;   // EdgeBorder bits
    int borderFlags = 0;  // EdgeFlag bits
    WinRect arrow;        // also the hit area of the pressed look
    int arrowEdge = 0;
    int arrowFlags = 0;
    WinRect glyph;        // the down triangle is centred in it
    WinRect swatch;
    WinRect focus;
};

// threeD: the 3D appearance (any other appearance draws flat). arrowPressed only
// shows in the 3D appearance.
TINZEL_TESTS_EXPORT PickerGeometry pickerGeometry(int width, int height, bool threeD, bool arrowPressed);

} // namespace tinzel
