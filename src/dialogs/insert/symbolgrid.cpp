/*
 * Shows the symbol characters in a fixed-size table with no scroll bars, one character a cell. The
 * grid keeps its own 1-based selection in m_selected instead of the view's. fill loads the cells
 * from a start code. selectIndex sets the current cell, moves the magnifier label over it and
 * emits cellSelected with the code and character. moveSelection maps arrow keys through
 * symbolKeyTarget. The key, mouse and focus handlers are replaced, so selection changes pass
 * through selectIndex. Enter, or a double click on the magnifier, emits characterChosen with the
 * magnifier's text.
 */
#include "symbolgrid.h"

#include "symbolbuilder.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

constexpr int kCellSize = 22;

std::optional<SymbolKey> arrow(int key)
{
    switch (key) {
    case Qt::Key_Left: return SymbolKey::Left;
    case Qt::Key_Right: return SymbolKey::Right;
    case Qt::Key_Up: return SymbolKey::Up;
    case Qt::Key_Down: return SymbolKey::Down;
    default: return std::nullopt;
    }
}

} // namespace

SymbolGrid::SymbolGrid(int columns, int visibleRows, QWidget *parent)
    : QTableWidget(parent), m_columns(columns), m_magnifier(new QLabel(viewport()))
{
    // Cells run left to right even in a right-to-left dialog, so the index arithmetic follows
    // chart order.
    setLayoutDirection(Qt::LeftToRight);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(kCellSize);
    verticalHeader()->setMinimumSectionSize(kCellSize);
    horizontalHeader()->setDefaultSectionSize(kCellSize);
    verticalHeader()->setDefaultSectionSize(kCellSize);
    setColumnCount(columns);
    setFont(QFont(QStringLiteral("Arial")));
    ensurePolished(); // the style's frame counts in the size
    // Ten columns and 8 visible rows give 220 by 176 pixels, plus twice the frame width each way.
    setFixedSize(columns * kCellSize + 2 * frameWidth(), visibleRows * kCellSize + 2 * frameWidth());

    QFont big(QStringLiteral("Arial"));
    big.setPointSize(14);
    m_magnifier->setObjectName(QStringLiteral("lblBigDisplay"));
    m_magnifier->setFont(big);
    m_magnifier->setAlignment(Qt::AlignCenter);
    m_magnifier->setFrameShape(QFrame::Box);
    m_magnifier->setAutoFillBackground(true);
    m_magnifier->setBackgroundRole(QPalette::Base);
    // The magnifier is two cells square, and its filter catches double clicks on it.
    m_magnifier->setFixedSize(kCellSize * 2, kCellSize * 2);
    m_magnifier->hide();
    m_magnifier->installEventFilter(this);
}

void SymbolGrid::fill(int startCode)
{
    // Signals are blocked while the table is rebuilt. m_selected is reset so that no old index
    // points into the new cells.
    const QSignalBlocker quiet(this);
    m_selected = 0;
    m_magnifier->hide();
    clearContents();
    m_startCode = startCode;
    const QStringList characters = symbolCharacters(startCode);
    m_count = int(characters.size());
    // Rows round up: 223 characters in 10 columns need 23 rows, the last holding 3 cells.
    setRowCount((m_count + m_columns - 1) / m_columns);
    for (int i = 0; i < m_count; ++i) {
        const int code = startCode + i;
        auto *cell = new QTableWidgetItem(characters.at(i));
        cell->setTextAlignment(Qt::AlignCenter);
        // What a screen reader says for the cell: the character and how it is typed.
        cell->setData(Qt::AccessibleTextRole, characters.at(i));
        cell->setData(Qt::AccessibleDescriptionRole, symbolKeyboardText(code));
        // UserRole keeps the cell's code.
        cell->setData(Qt::UserRole, code);
        setItem(i / m_columns, i % m_columns, cell);
    }
    // The rest of the last row gets empty items with no flags, so they are neither enabled nor
    // selectable.
    for (int i = m_count; i < rowCount() * m_columns; ++i) {
        auto *empty = new QTableWidgetItem;
        empty->setFlags(Qt::NoItemFlags);
        setItem(i / m_columns, i % m_columns, empty);
    }
    scrollToTop();
}

void SymbolGrid::selectIndex(int index)
{
    // An index outside 1 to m_count silently clears both the grid's selection and the view's, and
    // cellSelected is not emitted.
    if (index < 1 || index > m_count) {
        m_selected = 0;
        m_magnifier->hide();
        const QSignalBlocker quiet(this);
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    m_selected = index;
    const int row = (index - 1) / m_columns;
    const int column = (index - 1) % m_columns;
    {
        // Only setCurrentCell is silenced; cellSelected below is still emitted.
        const QSignalBlocker quiet(this);
        setCurrentCell(row, column);
    }
    const QString character = item(row, column)->text();
    m_magnifier->setText(character);
    m_magnifier->setAccessibleName(character);
    placeMagnifier();
    m_magnifier->show();
    // The code is startCode + index - 1, so index 1 after fill(53) is code 53.
    Q_EMIT cellSelected(m_startCode + index - 1, character);
}

void SymbolGrid::moveSelection(int key)
{
    if (const std::optional<SymbolKey> k = arrow(key))
        selectIndex(symbolKeyTarget(m_selected, *k, m_columns, m_count));
}

void SymbolGrid::placeMagnifier()
{
    // The cell rectangle and the magnifier, a child of the viewport, share viewport coordinates.
    const QRect cell = visualRect(model()->index((m_selected - 1) / m_columns, (m_selected - 1) % m_columns));
    QRect box(QPoint(0, 0), m_magnifier->size());
    box.moveCenter(cell.center());
    // Kept inside the grid at its edges.
    const QRect area = viewport()->rect();
    // A magnifier centred on an edge cell would stick out of the viewport and is pushed back to
    // its edge.
    box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width() + 1));
    box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height() + 1));
    m_magnifier->move(box.topLeft());
}

void SymbolGrid::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Shift with an arrow falls through to ignore, so no range selection is made.
    if (arrow(event->key()) && !shift) {
        moveSelection(event->key());
        return;
    }
    // Enter with nothing selected falls through and is ignored, reaching the dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_selected > 0) {
        Q_EMIT characterChosen(m_magnifier->text());
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->ignore(); // Escape and the rest go to the dialog
}

void SymbolGrid::mousePressEvent(QMouseEvent *event)
{
    // A click on a padding cell gives an index past m_count, which selectIndex turns into no
    // selection. A click outside every cell leaves the selection as it was.
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid())
        selectIndex(cell.row() * m_columns + cell.column() + 1);
    // The view's own press handling is skipped, so the view never moves the current cell by
    // itself.
    setFocus(Qt::MouseFocusReason);
}

void SymbolGrid::focusInEvent(QFocusEvent *event)
{
    // The view would select its first cell on entry; the grid starts with none selected.
    QWidget::focusInEvent(event);
    viewport()->update();
}

bool SymbolGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Only double clicks are taken from the magnifier. It covers the selected cell, so this is how
    // a character is chosen with the mouse.
    if (watched == m_magnifier && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT characterChosen(m_magnifier->text());
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace quorvel
