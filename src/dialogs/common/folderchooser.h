#pragma once

#include <QDialog>

class FolderTree;
class QLabel;
class QPushButton;

// The folder browser of the folder settings dialogs: the question above a tree of
// folders shown by name only, OK and cancel.
class FolderChooser : public QDialog
{
    Q_OBJECT

public:
    FolderChooser(const QString &title, QWidget *parent = nullptr);

    // The folder the tree starts on; the user's home folder unless set.
    void setFolder(const QString &folder);
    // The chosen folder; empty when none is selected.
    QString folder() const;

    QLabel *lblTitle = nullptr;
    FolderTree *ftwFolders = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
