#pragma once

#include "sitenodes.h"

#include <QHash>
#include <QIcon>
#include <QSet>
#include <QString>
#include <QTreeWidget>

class QFileSystemWatcher;
class QTimer;

namespace quorvel::shell {

struct FolderListing;

// The site folder as a tree (tvW): the site at the root, its subfolders, each read the
// first time it is opened, and its files. Every node carries its full path as its key.
// The tree follows changes on disk in every folder it has read. What opening, renaming or
// the menu do is not the tree's business: it reports them as signals.
class SiteTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit SiteTree(QWidget *parent = nullptr);
    ~SiteTree() override;

    // Shows folder as the site: nothing when it is no folder; false with the system's
    // reason when it cannot be read. The process's current folder is left alone.
    bool LoadWeb(const QString &folder, QString *error = nullptr);

    QTreeWidgetItem *root() const;
    QTreeWidgetItem *nodeOf(const QString &key) const;
    static QString keyOf(const QTreeWidgetItem *node);
    static QString pictureOf(const QTreeWidgetItem *node);
    static NodeKind kindOf(const QTreeWidgetItem *node);
    NodeKind selectedKind() const;
    QString selectedKey() const;

    // A folder node whose content has been read (the site's always has).
    bool isFilled(const QTreeWidgetItem *node) const;
    // Reads a folder node's content the first time; later calls do nothing.
    void fillFolder(QTreeWidgetItem *node);

    // A node for the file name in the filled folder node, in name order; the node already
    // there when there is one. Null when folder is no filled folder node.
    QTreeWidgetItem *addFileNode(QTreeWidgetItem *folder, const QString &name);
    void removeNode(QTreeWidgetItem *node);
    // A node renamed on disk: new text and key, for everything under it too.
    void renameNode(QTreeWidgetItem *node, const QString &newText);

    // Only this node is shown in bold.
    void setBoldNode(QTreeWidgetItem *node);
    QTreeWidgetItem *boldNode() const;

    // Every node collapsed, then the root selected.
    void CollapseAll();
    // The nodes there now expanded in order (nodes read meanwhile wait for the next time),
    // then the root selected.
    void ExpandAll();

    // Brings a filled folder's nodes in line with the disk: new entries added in name
    // order, gone ones removed, the others kept as they are (expanded or not).
    void refreshFolder(const QString &key);

    // The folders being watched for changes (the filled ones).
    QStringList watchedFolders() const;

Q_SIGNALS:
    void openRequested(const QString &key);  // double click, Enter
    void menuRequested(const QPoint &globalPos);
    // The user finished editing a node's label; the label keeps its old text until the
    // receiver renames the node.
    void labelEdited(const QString &key, const QString &newText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QTreeWidgetItem *makeNode(const QString &key, const QString &text, Picture picture);
    QTreeWidgetItem *makeFolderNode(const QString &key, const QString &text);
    QList<QTreeWidgetItem *> nodesOf(const QString &folderKey, const FolderListing &listing);
    void forget(QTreeWidgetItem *node);
    void rekeySubtree(QTreeWidgetItem *node, const QString &oldKey, const QString &newKey);
    void watch(const QString &folder);
    void unwatch(const QString &folder);
    void onExpanded(QTreeWidgetItem *node);
    void onCollapsed(QTreeWidgetItem *node);
    void onFolderChanged(const QString &folder);
    void refreshChanged();

    QHash<QString, QTreeWidgetItem *> m_nodes; // by key
    QString m_boldKey;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QSet<QString> m_changed;
    QSet<QString> m_watched;
};

// A node's picture: the desktop's icon theme, else the bundled one.
QIcon sitePicture(Picture picture);

} // namespace quorvel::shell
