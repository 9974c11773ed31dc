#pragma once

#include "foldertree.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The folder-and-file chooser shared by the open, save and save-as dialogs: a hint, the
// desktop and documents buttons, the folder tree, the folder's pages, and either the
// name box of the save dialogs or the read-only path of the picked file.
class PageFolderBrowser : public QWidget
{
    Q_OBJECT

public:
    enum class Mode {
        Save, // Label1 + Text2 (name without extension), Text1 hidden: the target path
        Open, // Text1 read-only: the picked file's full path
    };

    PageFolderBrowser(Mode mode, const QString &hint, QWidget *parent = nullptr);

    // The path of a special folder by its platform identifier: 16 the desktop, 5 the
    // user's documents. The home folder stands in for one that does not exist; an
    // unknown identifier gives an empty text.
    static QString DossierSpecial(int csidl);

    // The folder whose files the list shows.
    QString folder() const { return m_folder; }
    // Shows folder in the tree and its pages in the list; false when it is no folder.
    bool setFolder(const QString &folder);

    QString typedName() const;   // Save mode: Text2
    QString pickedPath() const;  // Open mode: Text1
    // Save mode: Text1 = the list's folder + the typed name with its extension.
    QString computeTargetPath();

    // Members by their names, for the dialogs and for tests.
    QLabel *Label2 = nullptr;
    QPushButton *Command3 = nullptr; // desktop
    QPushButton *Command4 = nullptr; // documents
    FolderTree *ftwMain = nullptr;
    QListWidget *File1 = nullptr;
    QLabel *Label1 = nullptr;        // Save mode only
    QLineEdit *Text2 = nullptr;      // Save mode only
    QLineEdit *Text1 = nullptr;

Q_SIGNALS:
    void fileActivated(); // a file was double-clicked: the dialog's main button

private:
    void showFilesOf(const QString &folder);
    void onFileClicked(QListWidgetItem *item);

    Mode m_mode;
    QString m_folder;
};
