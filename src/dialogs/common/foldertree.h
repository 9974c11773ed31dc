#pragma once

#include <QTreeView>

class QFileSystemModel;

// The folder tree of the page-file dialogs: the folders of the file system by name only,
// right to left. The size, type and date columns of the file system model are never
// shown: they speak the platform's language and date format, not the program's.
class FolderTree : public QTreeView
{
    Q_OBJECT

public:
    explicit FolderTree(QWidget *parent = nullptr);

    // Selects folder, opens its branch and brings it into view, also once the tree has
    // read it in the background; false when it is no folder.
    bool setFolder(const QString &folder);
    // The selected folder; empty when none is.
    QString folder() const;
    QString folderAt(const QModelIndex &index) const;

Q_SIGNALS:
    void folderChosen(const QString &folder); // the user or setFolder selected a folder

private:
    void showNamesOnly();

    QFileSystemModel *m_folders;
    QString m_wanted; // the folder to bring into view once its branch has been read
};
