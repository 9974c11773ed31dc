#pragma once

#include <QDialog>

class DocumentHost;
class PageFolderBrowser;
class QPushButton;

// What the save and the save-as dialogs share: the folder browser with its name box,
// the save and cancel buttons and the check of the name. The subclass writes the page.
class PageSaveDialog : public QDialog
{
    Q_OBJECT

public:
    PageSaveDialog(DocumentHost &host, const QString &caption, QWidget *parent = nullptr);

    PageFolderBrowser *browser() const { return m_browser; }

    QPushButton *Command1 = nullptr; // save
    QPushButton *Command2 = nullptr; // cancel

protected:
    // Writes the active page to the browser's target path; true when it was written.
    // A false result has already told the user why.
    virtual bool commit() = 0;

    DocumentHost &host() const { return m_host; }

private:
    void onSave();
    // The target is a file other than the page's own.
    bool replacesAnotherFile(const QString &target) const;

    DocumentHost &m_host;
    PageFolderBrowser *m_browser = nullptr;
};
