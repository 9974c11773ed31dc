#pragma once

#include "foldersettingsform.h"

#include <QDialog>

class DocumentHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the new-page dialog and the page save properties dialog share: the page folder
// with its browse button, the images folder name, the computed images folder path, the
// OK and cancel buttons and OK's checks. The subclass says what OK then does.
class FolderSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    FolderSettingsDialog(DocumentHost &host, const QString &caption, QWidget *parent = nullptr);

    const quorvel::FolderSettingsForm &form() const { return m_form; }

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;      // page folder (read-only: chosen by browsing)
    QPushButton *Command1 = nullptr; // browse
    QLabel *Label2 = nullptr;
    QLineEdit *Text3 = nullptr;      // images folder name
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;      // images folder path (computed)
    QLineEdit *Text4 = nullptr;      // page folder with a trailing separator (hidden)
    QPushButton *Command2 = nullptr; // creates the images folder (hidden)
    QPushButton *Command3 = nullptr; // OK
    QPushButton *Command4 = nullptr; // cancel

protected:
    // Runs after the checks passed; the dialog then closes.
    virtual void applySettings() = 0;

    DocumentHost &host() const { return m_host; }
    // Lays extra controls above the folder fields.
    QVBoxLayout *topArea() const { return m_top; }

private:
    void browse();
    void onOk();
    void recompute();

    DocumentHost &m_host;
    quorvel::FolderSettingsForm m_form;
    QVBoxLayout *m_top = nullptr;
};
