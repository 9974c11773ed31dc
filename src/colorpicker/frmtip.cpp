/*
 * Draws the palette's one-line tooltip window. showText stores the text, sizes the window from the
 * current font's metrics, places it and shows it. paintEvent then fills the window with the system
 * tooltip colours, centres the text and draws a raised inner edge around it.
 */
#include "frmtip.h"

#include "edges.h"
#include "systemcolors.h"

#include <QFontMetrics>
#include <QPainter>

using namespace tinzel;

frmTip::frmTip(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::NoFocus);
}

void frmTip::showText(const QString &text, QPoint topLeft)
{
    m_text = text;
    const QFontMetrics fm(font());
    // The window is the text advance plus 8 wide and the font height plus 6 high, leaving room
    // around the text for the edge. For example, text 60 pixels wide in a 13-pixel font gives a 68
    // x 19 window.
    const QSize size(fm.horizontalAdvance(text) + 8, fm.height() + 6);
    setGeometry(QRect(topLeft, size));
    raise();
    show();
    update();
}

void frmTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const WinRect r{0, 0, width(), height()};
    p.fillRect(r.toQRect(), systemQColor(InfoBackground));
    p.setPen(systemQColor(InfoText));
    p.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    drawEdge(p, r, RaisedInner);
}
