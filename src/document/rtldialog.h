#pragma once

#include <QDialog>

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The body of the design view's small dialogs (find, link, picture): a column of labelled
// fields and a row of buttons at the bottom, in the program's one dialog frame. Their
// messages are information boxes titled like the dialog, through the one message routine.
class RtlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RtlDialog(const QString &title, QWidget *parent = nullptr);

protected:
    QLineEdit *addLineEdit(const QString &label, const QString &objectName);
    void addField(const QString &label, QWidget *field);
    QPushButton *addButton(const QString &text, const QString &objectName);
    // "موافق" (cmdOK, default) and "إلغاء" (cmdCancel), wired to accept and reject.
    void addOkCancel();
    void showMessage(const QString &text);

private:
    QFormLayout *m_form = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
