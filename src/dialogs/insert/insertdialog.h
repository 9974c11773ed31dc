#pragma once

#include "insertpieces.h"

#include <QDialog>

#include <optional>

class DocumentHost;
class QBoxLayout;
class QLabel;
class QPushButton;

namespace quorvel {

// What the eight small insertion dialogs share: the frame (right to left, fixed border,
// no minimise or maximise box, centred), the row of Insert and Cancel buttons, the check
// of the input with its message and focus, and the hand-over of the finished text to
// the page that is active when Insert is pressed.
class InsertDialog : public QDialog
{
    Q_OBJECT

public:
    DocumentHost &host() const { return m_host; }

protected:
    InsertDialog(DocumentHost &host, const QString &objectName, const QString &title);

    // The Insert "إدراج" and Cancel "إلغاء الأمر" buttons at the end of `layout`, under the
    // given object names; Cancel closes the dialog. Insert is connected by the caller.
    QPushButton *addButtons(QBoxLayout *layout, const QString &insertName, const QString &cancelName);

    // True when there is no problem; otherwise its message is shown (plain box, OK only)
    // and the control it names gets the focus.
    bool passes(const std::optional<InputProblem> &problem);

    enum class Selection { Caret, KeepInserted };
    // Puts the text into the active page and closes the dialog.
    void insertAndClose(const QString &html, Selection selection = Selection::Caret);

    // Sets up the frame once the controls are laid out.
    void finishFrame();

private:
    DocumentHost &m_host;
};

// A label for a field: the field is its buddy and takes its text as accessible name.
QLabel *fieldLabel(const QString &text, QWidget *field);

} // namespace quorvel
