#pragma once

#include <QDialog>
#include <QString>

class ColorPicker;
class DocumentHost;
class QBoxLayout;
class QFormLayout;
class QLineEdit;
class QPushButton;
struct InsertOptions;

namespace quorvel::forms {

// The frame of the insertion dialogs of this family: their fields above, an Insert and a
// Cancel button below. Insert runs accept(); the text goes to the page that is active at
// that moment and the dialog then closes (and is deleted); Cancel only closes it.
class InsertDialog : public QDialog
{
    Q_OBJECT

public:
    struct ButtonNames {
        const char *insert = "Command1";
        const char *cancel = "Command2";
    };

    InsertDialog(DocumentHost *host, const char *name, const QString &caption, QWidget *parent,
                 ButtonNames buttons);
    InsertDialog(DocumentHost *host, const char *name, const QString &caption, QWidget *parent)
        : InsertDialog(host, name, caption, parent, ButtonNames{})
    {
    }

    QPushButton *insertButton() const { return m_insert; }

protected:
    // Where the fields go: a form of labelled rows, and the box that holds it, for the
    // parts that are not rows.
    QFormLayout *fields() const { return m_fields; }
    QBoxLayout *body() const { return m_body; }

    // A labelled one-line field, with a unit after it where one is given.
    QLineEdit *addLineField(const char *name, const QString &label, const QString &text = {},
                            const QString &unit = {});
    // A labelled colour picker holding `color` (&H00BBGGRR).
    ColorPicker *addColorField(const char *name, const QString &label, qint32 color);

    // Builds the text or refuses; called by the Insert button.
    virtual void onInsert() = 0;
    // Gives the text to the active page and closes the dialog.
    void insertAndClose(const QString &html);
    void insertAndClose(const QString &html, const InsertOptions &options);
    // A check failed: a plain box with the message, then the focus to the field; the
    // dialog stays open.
    void refuse(const QString &message, QWidget *field);

    // Fixes the frame and centres the dialog; call at the end of a subclass constructor.
    void finishLayout();

private:
    DocumentHost *m_host = nullptr;
    QBoxLayout *m_body = nullptr;
    QFormLayout *m_fields = nullptr;
    QPushButton *m_insert = nullptr;
};

// The colour text (#RRGGBB) of a picker's colour, a system colour taken as it shows now.
QString pickerColorText(const ColorPicker *picker);

} // namespace quorvel::forms
