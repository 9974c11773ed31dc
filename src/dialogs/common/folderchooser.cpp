/*
 * A dialog that lets the user pick a folder from a FolderTree, with the title repeated as a label
 * above the tree. OK is enabled only while the tree has a selection and is updated from the tree's
 * folderChosen signal. A double click accepts at once when a folder is selected. Callers read the
 * answer with folder() after the dialog closes.
 */
#include "folderchooser.h"

#include "foldertree.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FolderChooser::FolderChooser(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setLayoutDirection(Qt::RightToLeft);
    // Removes the context help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lblTitle = new QLabel(title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);
    ftwFolders = new FolderTree(this);
    ftwFolders->setObjectName(QStringLiteral("ftwFolders"));
    ftwFolders->setAccessibleName(QStringLiteral("المجلدات"));
    ftwFolders->setMinimumSize(320, 320);
    cmdOK = new QPushButton(QStringLiteral("موافق"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(ftwFolders, 1);
    layout->addLayout(buttons);

    // folder() is empty when the tree has no current index, which keeps OK disabled.
    auto updateOk = [this] { cmdOK->setEnabled(!folder().isEmpty()); };
    connect(ftwFolders, &FolderTree::folderChosen, this, updateOk);
    connect(ftwFolders, &QAbstractItemView::doubleClicked, this, [this] {
        if (!folder().isEmpty())
            accept();
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts the tree on the home folder. When the model already has that folder, selecting it
    // emits folderChosen and runs updateOk through the connection above.
    setFolder(QDir::homePath());
    // This call covers the case where the folder is not in the model yet: OK starts disabled and
    // turns on once the background load selects the folder.
    updateOk();
}

void FolderChooser::setFolder(const QString &folder)
{
    ftwFolders->setFolder(folder);
}

QString FolderChooser::folder() const
{
    return ftwFolders->folder();
}
