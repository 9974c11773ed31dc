/*
 * The symbol dialog shows a scrollable grid of characters with a vertical scroll bar, a label
 * describing the selected cell and a box collecting chosen characters. Scrolling refills the grid
 * from a start code derived from the scroll value. Choosing a character appends it to the box, and
 * Insert turns the box's text into character references, inserted with selectInSource set.
 */
#include "frmsymbols.h"

#include "insertlayout.h"

#include "symbolbuilder.h"
#include "symbolgrid.h"

#include <inserthtml.h>

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace quorvel;

frmSymbols::frmSymbols(DocumentHost &host)
    : InsertDialog(&host, "frmSymbols", QStringLiteral("إدراج رمز"), mainWindowOf(host),
                   {"cmOK", "cmNo"})
{
    QBoxLayout *layout = body();

    picHolder = new QFrame(this);
    picHolder->setObjectName(QStringLiteral("picHolder"));
    picHolder->setLayoutDirection(Qt::LeftToRight); // a code chart, the scroll bar on its right
    // Auto-fill paints the white palette colour behind the grid.
    picHolder->setAutoFillBackground(true);
    QPalette white = picHolder->palette();
    white.setColor(QPalette::Window, Qt::white);
    picHolder->setPalette(white);
    auto *holder = new QGridLayout(picHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(0);
    lblSymbols = new SymbolGrid(kColumns, kVisibleRows, picHolder);
    lblSymbols->setObjectName(QStringLiteral("lblSymbols"));
    lblSymbols->setAccessibleName(QStringLiteral("الرموز"));
    VScroll1 = new QScrollBar(Qt::Vertical, picHolder);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setAccessibleName(QStringLiteral("تمرير الرموز"));
    // A disabled horizontal bar fills the row under the grid.
    auto *across = new QScrollBar(Qt::Horizontal, picHolder);
    across->setEnabled(false);
    across->setAccessibleName(QStringLiteral("تمرير أفقي"));
    holder->addWidget(lblSymbols, 0, 0);
    holder->addWidget(VScroll1, 0, 1);
    holder->addWidget(across, 1, 0);
    layout->addWidget(picHolder, 0, Qt::AlignHCenter);

    lblAsc = new QLabel(this);
    lblAsc->setObjectName(QStringLiteral("lblAsc"));
    layout->addWidget(lblAsc);
    auto *form = new QFormLayout;
    txtInsert = new QLineEdit(this);
    txtInsert->setObjectName(QStringLiteral("txtInsert"));
    form->addRow(fieldLabel(QStringLiteral("إدراج"), txtInsert), txtInsert);
    layout->addLayout(form);

    // The grid is filled from the first code before the scroll range is set.
    lblSymbols->fill(kFirstSymbolCode);
    {
        // The blocker stops valueChanged while the range and step are set, and the slot is
        // connected only afterwards. The range runs to symbolHiddenRows, and a page step is one
        // screen of visible rows.
        const QSignalBlocker filling(VScroll1);
        VScroll1->setRange(0, symbolHiddenRows(kColumns, kVisibleRows));
        VScroll1->setPageStep(kVisibleRows);
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmSymbols::VScroll1_Change);
    connect(lblSymbols, &SymbolGrid::cellSelected, this,
            [this](int code, const QString &) { lblAsc->setText(symbolKeyboardText(code)); });
    connect(lblSymbols, &SymbolGrid::characterChosen, this,
            [this](const QString &character) { txtInsert->setText(txtInsert->text() + character); });

    finishLayout();
}

void frmSymbols::VScroll1_Change(int value)
{
    // A wait cursor is shown during the refill and restored before the selection is reapplied.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The selected position in the grid is kept, not its code. After the refill the same cell is
    // selected, now holding another character.
    const int selected = lblSymbols->selectedIndex();
    // Each step moves the grid by one row.
    lblSymbols->fill(symbolStartCode(value, lblSymbols->columns()));
    QApplication::restoreOverrideCursor();
    lblSymbols->selectIndex(selected);
    // Focus returns to the grid after the scroll bar is used.
    lblSymbols->setFocus();
}

void frmSymbols::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys that no control took move the selection in the grid.
    const int key = event->key();
    // Shift with these keys goes to the base class, as do all other keys.
    if ((key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Down) && !(event->modifiers() & Qt::ShiftModifier)) {
        lblSymbols->moveSelection(key);
        return;
    }
    forms::InsertDialog::keyPressEvent(event);
}

void frmSymbols::onInsert()
{
    const QString text = txtInsert->text();
    if (const std::optional<InputProblem> problem = checkSymbols(text))
        return refuse(problem->message, findChild<QWidget *>(problem->focus));
    // The collected text, not the grid selection, is inserted after characterReferences converts
    // it.
    insertAndClose(characterReferences(text), InsertOptions{.selectInSource = true});
}
