#pragma once

// Mouse and key input for the palette popup and the picker, delivered straight to the
// widget as the window system would, so that no test depends on a real pointer.
#include "frmcolorpalette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace paletteinput {

inline Qt::MouseButtons &heldButtons()
{
    static Qt::MouseButtons held;
    return held;
}

inline void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        heldButtons() |= button;
    else if (type == QEvent::MouseButtonRelease)
        heldButtons() &= ~Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, heldButtons(), modifiers);
    QApplication::sendEvent(w, &event);
}

inline void move(QWidget *w, QPoint pos) { send(w, QEvent::MouseMove, pos, Qt::NoButton); }
inline void press(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers m = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonPress, pos, b, m);
}
inline void release(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
                    Qt::KeyboardModifiers m = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonRelease, pos, b, m);
}

inline QPoint centreOf(const frmColorPalette &palette, int cell)
{
    return palette.layout().cell(cell).Rect.toQRect().center();
}

// Pointer onto the cell, primary press and release there.
inline void clickCell(frmColorPalette &palette, int cell)
{
    const QPoint at = centreOf(palette, cell);
    move(&palette, at);
    press(&palette, at);
    release(&palette, at);
}

inline void key(QWidget *w, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
}

} // namespace paletteinput
