/*
 * A QTreeView over a QFileSystemModel that is filtered to folders and drives and rooted at the
 * file-system root, with every column but the name hidden. Selecting a row emits folderChosen with
 * the row's path. setFolder records the wanted folder and selects it at once when the model
 * already has it; otherwise the directoryLoaded handler selects it when the background loading
 * reaches it.
 */
#include "foldertree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

FolderTree::FolderTree(QWidget *parent)
    : QTreeView(parent)
    , m_folders(new QFileSystemModel(this))
{
    setLayoutDirection(Qt::RightToLeft);
    // NoDotAndDotDot keeps "." and ".." out of the tree, and without a Files flag no files are
    // listed.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    setModel(m_folders);
    header()->hide();
    showNamesOnly();
    // A reset of the model gives the header its sections back, all shown.
    connect(m_folders, &QAbstractItemModel::modelReset, this, &FolderTree::showNamesOnly);
    // Columns the model adds later are hidden too, because hideColumn only acts on columns that
    // exist when it is called.
    connect(m_folders, &QAbstractItemModel::columnsInserted, this, &FolderTree::showNamesOnly);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            Q_EMIT folderChosen(m_folders->filePath(current));
    });
    // The model reads folders in the background: once the wanted folder's branch has
    // come in, bring it into view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        // Only loads on the wanted path go further: "/home" passes while the tree waits for
        // "/home/a/b". m_wanted is never cleared, so later loads still select the folder.
        if (m_wanted.isEmpty() || !m_wanted.startsWith(loaded))
            return;
        const QModelIndex index = m_folders->index(m_wanted);
        // The index can still be invalid while a deeper branch has not been read; the next
        // directoryLoaded call tries again.
        if (index.isValid()) {
            setCurrentIndex(index);
            scrollTo(index, QAbstractItemView::PositionAtCenter);
        }
    });
}

void FolderTree::showNamesOnly()
{
    for (int column = 1; column < m_folders->columnCount(); ++column)
        hideColumn(column);
}

bool FolderTree::setFolder(const QString &folder)
{
    // Only an existing folder is accepted; on false, m_wanted is left unchanged.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    m_wanted = folder;
    const QModelIndex index = m_folders->index(folder);
    if (index.isValid()) {
        setCurrentIndex(index);
        expand(index);
        scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    return true;
}

QString FolderTree::folder() const
{
    return folderAt(currentIndex());
}

QString FolderTree::folderAt(const QModelIndex &index) const
{
    // An invalid index, such as the one returned when there is no current row, gives an empty
    // path.
    return index.isValid() ? m_folders->filePath(index) : QString();
}
