#pragma once

#include <insertdialog.h>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace quorvel {
class SymbolGrid;
}

// "إدراج رمز": characters of the Arabic code page collected from a grid and inserted as
// numeric character references at the caret of the active page.
class frmSymbols : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmSymbols(DocumentHost &host);

    static constexpr int kColumns = 16;
    static constexpr int kVisibleRows = 8;

    QFrame *picHolder;
    quorvel::SymbolGrid *lblSymbols;
    QScrollBar *VScroll1;
    QLineEdit *txtInsert;
    QLabel *lblAsc;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void VScroll1_Change(int value);
    void onInsert() override;
};
