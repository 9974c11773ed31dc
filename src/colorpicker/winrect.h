#pragma once

#include <QPoint>
#include <QRect>

// A rectangle as the drawing code thinks of it: right and bottom are exclusive when
// drawing, but a point on any edge, right and bottom included, counts as inside it
// for hit-testing.
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(QPoint p) const
    {
        return !isEmpty() && left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom;
    }
    WinRect adjusted(int dl, int dt, int dr, int db) const
    {
        return {left + dl, top + dt, right + dr, bottom + db};
    }
    WinRect inset(int n) const { return adjusted(n, n, -n, -n); }
    // The pixels that drawing covers.
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    friend bool operator==(const WinRect &, const WinRect &) = default;
};
