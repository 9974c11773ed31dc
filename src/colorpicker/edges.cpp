/*
 * Draws classic three-dimensional edges, plain frames and dotted focus frames with QPainter, all
 * built from one-pixel lines. drawEdge splits its border bits into an outer and an inner part.
 * colorsOf picks a top-left and a bottom-right colour for each part from the system colours, and
 * border paints them along the rectangle's sides.
 */
#include "edges.h"

#include "systemcolors.h"

#include <QPainter>

namespace tinzel {
namespace {

// Top and left are painted first and bottom and right over them, so the top-right and bottom-left
// corner pixels take bottomRight; bottom() and right() are the last pixel rows inside q.
void border(QPainter &p, const WinRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    if (r.isEmpty())
        return;
    const QRect q = r.toQRect();
    p.fillRect(QRect(q.left(), q.top(), q.width(), 1), topLeft);
    p.fillRect(QRect(q.left(), q.top(), 1, q.height()), topLeft);
    p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), bottomRight);
    p.fillRect(QRect(q.right(), q.top(), 1, q.height()), bottomRight);
}

struct Pair {
    QColor topLeft;
    QColor bottomRight;
};

// Flat edges use one colour on all four sides; otherwise raised borders are lighter at top and
// left and darker at bottom and right, and sunken ones the reverse.
Pair colorsOf(int oneBorder, int flags)
{
    const bool isOuter = oneBorder == RaisedOuter || oneBorder == SunkenOuter;
    if (flags & EdgeFlat) {
        QColor c;
        if (flags & EdgeMono)
            c = isOuter ? systemQColor(WindowFrame) : toQColor(systemColorRef(5));
        else
            c = isOuter ? systemQColor(ButtonShadow) : systemQColor(ButtonFace);
        return {c, c};
    }
    switch (oneBorder) {
    case RaisedOuter:
        return {systemQColor(LightShadow), systemQColor(DarkShadow)};
    case RaisedInner:
        return {systemQColor(ButtonHighlight), systemQColor(ButtonShadow)};
    case SunkenOuter:
        return {systemQColor(ButtonShadow), systemQColor(ButtonHighlight)};
    default: // SunkenInner
        return {systemQColor(DarkShadow), systemQColor(LightShadow)};
    }
}

} // namespace

void drawEdge(QPainter &p, const WinRect &r, int borders, int flags)
{
    const int outer = borders & (RaisedOuter | SunkenOuter);
    const int inner = borders & (RaisedInner | SunkenInner);
    WinRect at = r;
    if (outer) {
        const Pair c = colorsOf(outer, flags);
        border(p, at, c.topLeft, c.bottomRight);
        // The inner border moves one pixel in only when an outer one was drawn; EdgeSunken on a
        // 20-pixel square puts its inner border on the 18-pixel square inside it.
        at = at.inset(1);
    }
    if (inner) {
        const Pair c = colorsOf(inner, flags);
        border(p, at, c.topLeft, c.bottomRight);
    }
}

void frameRect(QPainter &p, const WinRect &r, const QColor &color)
{
    border(p, r, color, color);
}

void drawFocusRect(QPainter &p, const WinRect &r)
{
    if (r.isEmpty())
        return;
    // save and restore keep the caller's pen and brush.
    p.save();
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRect q = r.toQRect();
    // A one-pixel pen outlines one pixel past the right and bottom of a QRect, so the rectangle is
    // shrunk by one to stay inside r.
    p.drawRect(q.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace tinzel
