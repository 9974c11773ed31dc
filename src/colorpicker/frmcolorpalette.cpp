/*
 * Implements the drop-down colour palette: a frameless popup whose cells PaletteLayout places and
 * fills from the shared settings and custom colour list. Hovering makes a cell hot and, after
 * HoverDelayMs, shows a tip that hides itself after TipLifetimeMs; a press marks the hot cell
 * pressed, and a release over it selects it. exec shows the popup and spins a local event loop
 * until finished. hideEvent raises finished on every hide except while the More Colours dialog
 * runs, when SelectCell raises it after the dialog. The colour dialog and the opened hook are
 * static and replaceable.
 */
#include "frmcolorpalette.h"

#include "accessibility.h"
#include "edges.h"
#include "frmtip.h"
#include "systemcolors.h"

#include <QColorDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <array>

using namespace tinzel;

namespace {

// One colour dialog function serves every palette; setColorDialog replaces it, and an empty
// function restores runColorDialog.
frmColorPalette::ColorDialogFunction &colorDialog()
{
    static frmColorPalette::ColorDialogFunction dialog = &frmColorPalette::runColorDialog;
    return dialog;
}

// Empty unless set; exec calls it once the popup is shown, before the event loop starts.
frmColorPalette::OpenedHook &openedHook()
{
    static frmColorPalette::OpenedHook hook;
    return hook;
}

// Packs red in the low byte, green next and blue above; QColor(255, 128, 0) gives 0x0080FF.
qint32 bgrOf(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

frmColorPalette::frmColorPalette(const PaletteSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_layout(settings)
{
    setObjectName(QStringLiteral("frmColorPalette"));
    setLayoutDirection(Qt::RightToLeft);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    setFont(arial);
    setAccessibleName(QStringLiteral("لوحة الألوان"));
    installAccessibility();

    // Cells are laid out before being filled with the normal page, and the size is fixed from the
    // finished layout.
    m_layout.LayoutCells();
    m_layout.fillCells(false, CustomColorList::shared());
    setFixedSize(m_layout.size());

    // Both timers fire once; their timeouts reach TipTimer as ids 1 and 2.
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(HoverDelayMs);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(TipLifetimeMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] { TipTimer(1); });
    connect(&m_hideTimer, &QTimer::timeout, this, [this] { TipTimer(2); });

    m_tip = new frmTip(this);
}

frmColorPalette::~frmColorPalette()
{
    m_hoverTimer.stop();
    m_hideTimer.stop();
    m_layout.clear();
}

void frmColorPalette::setColorDialog(ColorDialogFunction dialog)
{
    colorDialog() = dialog ? std::move(dialog) : ColorDialogFunction(&runColorDialog);
}

void frmColorPalette::setOpenedHook(OpenedHook hook)
{
    openedHook() = std::move(hook);
}

std::optional<qint32> frmColorPalette::runColorDialog(QWidget *owner)
{
    // The 16 application-wide custom colours are saved and blanked to black for this dialog, then
    // put back whether it was accepted or not.
    std::array<QColor, 16> kept;
    for (int i = 0; i < 16; ++i) {
        kept[std::size_t(i)] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(i, Qt::black);
    }
    QColorDialog dialog(Qt::black, owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    const int result = dialog.exec();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, kept[std::size_t(i)]);
    // A cancel returns nothing; an accepted colour comes back as a BGR integer.
    if (result != QDialog::Accepted)
        return std::nullopt;
    return bgrOf(dialog.selectedColor());
}

void frmColorPalette::exec()
{
    QPointer<frmColorPalette> self(this);
    // finished may fire during show or the opened hook, before any loop exists; done records that,
    // so the loop is skipped.
    bool done = false;
    const auto conn = connect(this, &frmColorPalette::finished, this, [&done] { done = true; });
    show();
    setFocus(Qt::PopupFocusReason);
    if (auto &hook = openedHook())
        hook(*this);
    if (self && !done && isVisible()) {
        QEventLoop loop;
        connect(this, &frmColorPalette::finished, &loop, &QEventLoop::quit);
        // The loop also ends if the palette is destroyed, so exec cannot wait on a deleted popup.
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The first connection captures the local done, so it is removed before returning; a destroyed
    // palette has already dropped it.
    if (self)
        disconnect(conn);
}

void frmColorPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const WinRect client{0, 0, width(), height()};
    p.fillRect(client.toQRect(), systemQColor(ButtonFace));
    // Each separator is an etched groove: a shadow line above a highlight line, two and three
    // pixels below the separator's y.
    for (int y : m_layout.separators()) {
        p.fillRect(QRect(4, y + 2, 139 - 4, 1), systemQColor(ButtonShadow));
        p.fillRect(QRect(4, y + 3, 139 - 4, 1), systemQColor(ButtonHighlight));
    }
    for (int i = 1; i <= PaletteLayout::CellCount; ++i) {
        if (!m_layout.isShown(i))
            continue;
        drawCell(p, i);
        const WinRect &r = m_layout.cell(i).Rect;
        // A pressed cell is drawn sunken and takes precedence over hot, which is drawn raised.
        if (i == m_pressedCell)
            drawEdge(p, r, SunkenOuter);
        else if (i == m_hotCell)
            drawEdge(p, r, RaisedInner);
    }
    // The popup's own raised outline goes last, over everything else.
    drawEdge(p, client, RaisedInner);
}

void frmColorPalette::drawCell(QPainter &p, int i) const
{
    const PaletteCell &cell = m_layout.cell(i);
    const WinRect &r = cell.Rect;
    const QColor grey = systemQColor(GrayText);
    p.setPen(systemQColor(ButtonText));
    // The default cell has an inset frame, a swatch near its left edge and its caption to the
    // right of the swatch.
    if (i == PaletteLayout::DefaultCell) {
        frameRect(p, r.inset(3), grey);
        const WinRect swatch{r.left + 5, r.top + 5, r.left + 17, r.top + 17};
        p.fillRect(swatch.toQRect(), toQColor(cell.Color));
        frameRect(p, swatch, grey);
        const WinRect text{r.left + 17, r.top + 3, r.right - 2, r.bottom - 3};
        p.drawText(text.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, m_layout.cellText(i));
    } else if (i < PaletteLayout::NormalPageCell) {
        const WinRect swatch = r.inset(2);
        p.fillRect(swatch.toQRect(), toQColor(cell.Color));
        frameRect(p, swatch, grey);
    } else {
        const bool pressed = i == m_pressedCell;
        // The text of a pressed button shifts one pixel right and down.
        const WinRect text = pressed ? r.adjusted(1, 1, 1, 1) : r;
        p.drawText(text.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, m_layout.cellText(i));
    }
}

void frmColorPalette::setHotCell(int cell)
{
    // An unchanged cell returns early, so hotCellChanged and the accessibility notice follow real
    // changes only.
    if (cell == m_hotCell)
        return;
    m_hotCell = cell;
    update();
    Q_EMIT hotCellChanged(cell);
    notifyPaletteHotCell(this, cell);
}

void frmColorPalette::mouseMoveEvent(QMouseEvent *event)
{
    m_lastGlobalPos = event->globalPosition().toPoint();
    // While a cell is held down, the hot cell stays fixed whatever the pointer crosses.
    if (m_pressedCell != -1)
        return;
    const int found = m_layout.hitTest(event->position().toPoint());
    // Moving from cell 5 to cell 6 first clears 5 and its tip, then makes 6 hot and restarts the
    // hover delay.
    if (m_hotCell != -1 && m_hotCell != found) {
        setHotCell(-1);
        HideTip();
    }
    if (found != -1 && found != m_hotCell) {
        setHotCell(found);
        if (m_layout.settings().ShowToolTips)
            m_hoverTimer.start();
    }
    // Over no cell, a pending tip is cancelled.
    if (found == -1 && m_hoverTimer.isActive())
        m_hoverTimer.stop();
}

void frmColorPalette::mousePressEvent(QMouseEvent *event)
{
    // A press outside the popup must not close it: only the release decides.
    m_lastGlobalPos = event->globalPosition().toPoint();
    // Only the hot cell, taken from the last move rather than from this position, can be pressed;
    // not calling QWidget::mousePressEvent keeps its default popup closing from running.
    if (event->button() != Qt::LeftButton || m_hotCell == -1)
        return;
    m_pressedCell = m_hotCell;
    update();
    HideTip();
}

void frmColorPalette::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second click is handled as another press rather than lost.
    mousePressEvent(event);
}

void frmColorPalette::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_lastGlobalPos = event->globalPosition().toPoint();
    QPointer<frmColorPalette> self(this);
    if (m_pressedCell != -1) {
        const int cell = m_pressedCell;
        // Shown raised until the pointer moves, wherever it is now.
        m_hotCell = cell;
        update();
        // Selection needs the release inside the pressed cell's rectangle; released anywhere else,
        // the press is dropped.
        if (m_layout.cell(cell).Rect.contains(pos))
            SelectCell(cell);
        // SelectCell may run the colour dialog, and the palette may be gone when it returns.
        if (!self)
            return;
        m_pressedCell = -1;
    }
    // After a colour choice the popup is already hidden and nothing more is done.
    if (!isVisible())
        return;
    // A release outside the popup closes it, which raises finished with no new choice.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height())
        hide();
}

void frmColorPalette::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the popup with no choice; other keys are accepted so they go no further.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    event->accept();
}

void frmColorPalette::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    HideTip();
    // While the More Colours dialog runs, the hide only steps the popup aside, so finished waits
    // for SelectCell.
    if (!m_dialogRunning)
        Q_EMIT finished();
}

void frmColorPalette::SelectCell(int cell)
{
    // Cells up to LastCustomCell hold colours; choosing one records it and closes the popup.
    if (cell <= PaletteLayout::LastCustomCell) {
        m_selectedColor = m_layout.cell(cell).Color;
        m_isCanceled = false;
        hide();
    } else if (cell == PaletteLayout::NormalPageCell) {
        // Page buttons refill the cells only when switching to the other page.
        if (m_systemPage)
            showPage(false);
    } else if (cell == PaletteLayout::SystemPageCell) {
        if (!m_systemPage)
            showPage(true);
    } else if (cell == PaletteLayout::MoreColorsCell) {
        // The popup steps aside while the dialog runs; it is closed either way.
        m_dialogRunning = true;
        hide();
        QPointer<frmColorPalette> self(this);
        // The dialog is owned by the palette's parent, since the popup itself is hidden.
        const std::optional<qint32> chosen = colorDialog()(parentWidget());
        if (!self)
            return;
        m_dialogRunning = false;
        if (chosen) {
            m_selectedColor = *chosen;
            // An accepted colour joins the shared custom list, so the next fill of the cells can
            // show it.
            CustomColorList::shared().AddCustomColor(*chosen);
            m_isCanceled = false;
        } else {
            m_selectedColor = -1;
            m_isCanceled = true;
        }
        Q_EMIT finished();
    }
}

void frmColorPalette::showPage(bool systemPage)
{
    m_systemPage = systemPage;
    // Refills from the shared custom list, which the More Colours dialog may have grown.
    m_layout.fillCells(systemPage, CustomColorList::shared());
    update();
}

void frmColorPalette::TipTimer(int idEvent)
{
    // Id 1 is the end of the hover delay, id 2 the end of the tip's lifetime.
    if (idEvent == 1) {
        ShowTip();
        m_hoverTimer.stop();
    } else if (idEvent == 2) {
        HideTip();
    }
}

void frmColorPalette::ShowTip()
{
    if (m_hotCell == -1)
        return;
    // A cell with no tooltip text shows nothing.
    const QString text = m_layout.cell(m_hotCell).ToolTip;
    if (text.isEmpty())
        return;
    // The tip sits 2 pixels right of and 20 below the last pointer position, and the hide timer
    // limits how long it stays.
    m_tip->showText(text, m_lastGlobalPos + QPoint(2, 20));
    m_hideTimer.start();
}

void frmColorPalette::HideTip()
{
    if (m_tip)
        m_tip->hide();
    // Both timers stop, so a pending tip cannot appear after it was hidden.
    m_hideTimer.stop();
    m_hoverTimer.stop();
}
