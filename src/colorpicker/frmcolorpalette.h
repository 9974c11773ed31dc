#pragma once

#include "palettelayout.h"
#include "tinzel_testing.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class frmTip;

// The drop-down palette of a ColorPicker: a borderless popup drawn entirely by hand.
// It exists only while open; the picker creates it, runs it with exec() and reads
// IsCanceled() and SelectedColor() afterwards.
//
// Mouse rules: the pointer lights the cell under it (HotCell); the primary button
// presses the lit cell (PressedCell); releasing over the pressed cell acts on it; a
// release outside the popup closes it as cancelled, and so does Escape.
class TINZEL_TESTS_EXPORT frmColorPalette : public QWidget
{
    Q_OBJECT

public:
    // Runs the colour chooser; the chosen colour as 0x00BBGGRR, nothing when cancelled.
    using ColorDialogFunction = std::function<std::optional<qint32>(QWidget *owner)>;
    // Called with the popup once it is shown and before exec() waits, so that tests can
    // drive it without a real screen.
    using OpenedHook = std::function<void(frmColorPalette &)>;

    static constexpr int HoverDelayMs = 1000;
    static constexpr int TipLifetimeMs = 4000;

    explicit frmColorPalette(const tinzel::PaletteSettings &settings, QWidget *parent = nullptr);
    ~frmColorPalette() override;

    // Shows the popup at its current position and returns when it has hidden itself.
    void exec();

    qint32 SelectedColor() const { return m_selectedColor; }
    bool IsCanceled() const { return m_isCanceled; }

    int HotCell() const { return m_hotCell; }
    int PressedCell() const { return m_pressedCell; }
    bool SystemPage() const { return m_systemPage; }
    bool HoverTimerOn() const { return m_hoverTimer.isActive(); }
    bool HideTimerOn() const { return m_hideTimer.isActive(); }
    const tinzel::PaletteLayout &layout() const { return m_layout; }
    frmTip *tip() const { return m_tip; }

    // What the two tooltip timers do when they fire: 1 shows the tooltip of the hot
    // cell, 2 hides it.
    void TipTimer(int idEvent);

    static void setColorDialog(ColorDialogFunction dialog);
    static void setOpenedHook(OpenedHook hook);
    // The platform colour chooser: non-native so that it lays out right to left; it
    // opens on black with its sixteen custom slots black, and what the user defines in
    // them is not kept.
    static std::optional<qint32> runColorDialog(QWidget *owner);

Q_SIGNALS:
    void finished();
    void hotCellChanged(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setHotCell(int cell);
    void SelectCell(int cell);
    void showPage(bool systemPage);
    void ShowTip();
    void HideTip();
    void drawCell(QPainter &p, int cell) const;

    tinzel::PaletteLayout m_layout;
    frmTip *m_tip = nullptr;
    QTimer m_hoverTimer;
    QTimer m_hideTimer;
    QPoint m_lastGlobalPos;
    int m_hotCell = -1;
    int m_pressedCell = -1;
    bool m_systemPage = false;
    bool m_isCanceled = true;
    bool m_dialogRunning = false;
    qint32 m_selectedColor = 0;
};
