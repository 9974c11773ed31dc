#pragma once

#include "winrect.h"

#include <QColor>

class QPainter;

// Three-dimensional borders in the system colours: the look of classic buttons and
// wells. An edge is made of an outer and an inner one-pixel border; a single border is
// drawn on the rectangle's own edge, two are drawn one inside the other.
namespace tinzel {

enum EdgeBorder {
    RaisedOuter = 0x1,
    SunkenOuter = 0x2,
    RaisedInner = 0x4,
    SunkenInner = 0x8,
    EdgeRaised = RaisedOuter | RaisedInner,
    EdgeSunken = SunkenOuter | SunkenInner,
};

enum EdgeFlag {
    EdgePlain = 0x0,
    // Flat: outer borders in the button-shadow colour, inner ones in the button face.
    EdgeFlat = 0x1,
    // With EdgeFlat: outer borders in the window-frame colour, inner ones in the window
    // background.
    EdgeMono = 0x2,
};

void drawEdge(QPainter &p, const WinRect &r, int borders, int flags = EdgePlain);
// A one-pixel frame around r (inside it).
void frameRect(QPainter &p, const WinRect &r, const QColor &color);
// The dotted focus frame.
void drawFocusRect(QPainter &p, const WinRect &r);

} // namespace tinzel
