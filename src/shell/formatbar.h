#pragma once

#include <htmlelement.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;
class frmMain;

namespace quorvel::shell {

class UpDown;

// The formatting boxes of the main window: block format, font name and font size, and the
// height and width boxes of the table cell in `Table`. They send their values to the
// active page's surface and show what the surface reports for the selection.
class FormatBar : public QObject
{
    Q_OBJECT

public:
    FormatBar(std::function<frmMain *()> activeForm, QWidget *parent);

    QComboBox *cobFormat;
    QComboBox *cobFonts;
    QComboBox *cobSize;
    QLineEdit *Text1;  // cell height
    UpDown *UpDown1;
    QLineEdit *Text2;  // cell width
    UpDown *UpDown2;

    // The cell that Text1 and Text2 edit, and the page it belongs to.
    HtmlElement Table;
    QPointer<frmMain> tableForm;

    QList<QWidget *> boxes() const;
    QList<QWidget *> cellBoxes() const;

    void fillSizes();
    void fillFonts();
    // The boxes' enabled state from the surface's status of their commands.
    void refreshEnabled(const std::function<bool(const QString &command)> &commandEnabled);
    // Shows the font, block format and size of the selection of form's surface.
    void showSelection(frmMain *form);
    // A click in a cell: fills and enables the cell boxes, or disables them.
    void cellClicked(frmMain *form, const HtmlElement &cell, bool enable);

private:
    void fontChosen();
    void sizeChosen();
    void formatChosen();
    void cellBoxEdited();
    void cellBoxStepped(QLineEdit *box, UpDown *spinner, int delta);
    void setCellBoxesEnabled(bool on);
    void fillFormats(frmMain *form);

    std::function<frmMain *()> m_activeForm;
};

} // namespace quorvel::shell
