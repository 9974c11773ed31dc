#pragma once

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The common frame of the design view's small dialogs: Arabic title, laid out right to
// left, a column of labelled fields and a row of buttons at the bottom. Messages go
// through one replaceable function so that tests can answer them.
class RtlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RtlDialog(const QString &title, QWidget *parent = nullptr);

    using Messenger = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
    // Replaces the message box for every such dialog (nullptr: the message box again).
    static void setMessenger(Messenger messenger);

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
