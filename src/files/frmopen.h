#pragma once

#include <QDialog>

class DocumentHost;
class PageFolderBrowser;
class QPushButton;

// The open dialog. After an open it is hidden, not closed, so that the next opening
// shows the same folder and file; cancel closes it for good.
class frmopen : public QDialog
{
    Q_OBJECT

public:
    explicit frmopen(DocumentHost &host, QWidget *parent = nullptr);

    PageFolderBrowser *browser() const { return m_browser; }

    QPushButton *Command1 = nullptr; // open
    QPushButton *Command2 = nullptr; // cancel

private:
    void onOpen();

    DocumentHost &m_host;
    PageFolderBrowser *m_browser = nullptr;
};
