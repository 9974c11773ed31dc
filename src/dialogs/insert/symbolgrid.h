#pragma once

#include <QTableWidget>

class QLabel;

namespace quorvel {

// The grid of the symbol dialog: one cell a character from a start code up to 255, in
// rows of a fixed number of cells, read left to right like a code chart. The selected
// cell carries a magnifier (a larger copy of its character); a double click on the
// magnifier, or Enter, hands its character on. Cells are counted from 1; 0 is none.
class SymbolGrid : public QTableWidget
{
    Q_OBJECT

public:
    SymbolGrid(int columns, int visibleRows, QWidget *parent = nullptr);

    // Fills the grid from startCode; the selection is dropped.
    void fill(int startCode);
    int startCode() const { return m_startCode; }
    int cellCount() const { return m_count; }
    int columns() const { return m_columns; }

    int selectedIndex() const { return m_selected; }
    // Selects a cell and shows the magnifier over it; an index with no cell selects none.
    void selectIndex(int index);
    // Moves the selection as an arrow key does.
    void moveSelection(int key);

    QLabel *magnifier() const { return m_magnifier; }

Q_SIGNALS:
    void cellSelected(int code, const QString &character);
    void characterChosen(const QString &character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeMagnifier();

    int m_columns;
    int m_startCode = 0;
    int m_count = 0;
    int m_selected = 0;
    QLabel *m_magnifier;
};

} // namespace quorvel
