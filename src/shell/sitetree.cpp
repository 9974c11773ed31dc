/*
 * Shows a site folder as a tree whose nodes carry their full path as a key, with m_nodes mapping
 * each key back to its node. LoadWeb reads the site folder and builds the root with its first
 * level; every other folder starts with a placeholder child and is read by fillFolder when first
 * expanded. Each folder that has been read is added to a file system watcher, and its change
 * signals collect in m_changed until, after a short pause, refreshFolder brings that folder's
 * children in line with a new listing. Opening, label edits and menus are only reported as
 * signals, while renameNode, addFileNode and removeNode keep keys, watches and the bold node
 * consistent once the disk has changed.
 */
#include "sitetree.h"

#include "sitelisting.h"

#include <paths.h>

#include <QCollator>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <array>
#include <utility>

namespace quorvel::shell {

namespace {

// Per-node data in column 0: KeyRole holds the full path, PictureRole the Picture as an int, and
// FilledRole whether a folder's content has been read. The placeholder child has none of these, so
// its key is empty and kindOf gives None for it.
enum Role {
    KeyRole = Qt::UserRole,
    PictureRole,
    FilledRole,
};

// Changes on disk come in bursts (a copy, an editor's save): one refresh after a pause.
constexpr int kRefreshDelayMs = 150;

// Finishing an edit reports the new text instead of writing it: the label changes only
// when the file on disk has been renamed.
class LabelEditor : public QStyledItemDelegate
{
public:
    explicit LabelEditor(SiteTree *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        const auto *line = qobject_cast<QLineEdit *>(editor);
        // An editor of any other type reports nothing.
        if (!line)
            return;
        // The key and text are read now, while the index is still valid; the queued call carries
        // only these copies.
        const QString key = index.data(KeyRole).toString();
        const QString text = line->text();
        // After the editor has gone: the receiver may rebuild the tree.
        QMetaObject::invokeMethod(m_tree, [tree = m_tree, key, text] { Q_EMIT tree->labelEdited(key, text); },
                                  Qt::QueuedConnection);
    }

private:
    SiteTree *m_tree;
};

} // namespace

QIcon sitePicture(Picture picture)
{
    // Looked up once: the tree sets one on each of thousands of nodes.
    static const std::array<QIcon, 6> pictures = [] {
        // Each picture tries the theme name first and falls back to the bundled SVG of the second
        // name.
        const auto icon = [](const char *theme, const char *bundled) {
            return QIcon::fromTheme(QLatin1String(theme), QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(bundled))));
        };
        // The order must follow the Picture values, because the array is indexed by them.
        return std::array<QIcon, 6>{
            icon("text-html", "tree-page"),   icon("image-x-generic", "tree-image"), icon("text-x-generic", "tree-file"),
            icon("folder-html", "tree-site"), icon("folder", "tree-folder"),         icon("folder-open", "tree-folder-open"),
        };
    }();
    // at() throws for a value past the sixth instead of reading outside the array.
    return pictures.at(std::size_t(picture));
}

SiteTree::SiteTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvW"));
    setAccessibleName(QStringLiteral("شجرة الملفات"));
    setColumnCount(1);
    header()->hide();
    setUniformRowHeights(true);
    // Editing starts from a click on an already selected node or from the platform's edit key,
    // never from a double click, which is connected to opening instead.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new LabelEditor(this));

    m_watcher = new QFileSystemWatcher(this);
    m_refreshTimer = new QTimer(this);
    // Single-shot and restarted by every change signal, so a burst of changes produces one
    // refreshChanged 150 ms after its last signal.
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SiteTree::onFolderChanged);
    connect(m_refreshTimer, &QTimer::timeout, this, &SiteTree::refreshChanged);

    connect(this, &QTreeWidget::itemExpanded, this, &SiteTree::onExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &SiteTree::onCollapsed);
    // The key comes from the current item; the placeholder has no key, so it opens nothing.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] {
        const QString key = selectedKey();
        if (!key.isEmpty())
            Q_EMIT openRequested(key);
    });
}

SiteTree::~SiteTree() = default;

// --- nodes -------------------------------------------------------------------------------

QString SiteTree::keyOf(const QTreeWidgetItem *node)
{
    return node ? node->data(0, KeyRole).toString() : QString();
}

QString SiteTree::pictureOf(const QTreeWidgetItem *node)
{
    // Gives an empty string when the node is null or has no picture, as with the placeholder.
    const QVariant picture = node ? node->data(0, PictureRole) : QVariant();
    return picture.isValid() ? pictureKey(Picture(picture.toInt())) : QString();
}

NodeKind SiteTree::kindOf(const QTreeWidgetItem *node)
{
    // Only Site and Folder map to their own kinds, and every other stored picture counts as a
    // file. Expanding a folder changes only its icon to the open one and never PictureRole, so the
    // folder is still reported as a Folder here.
    const QVariant picture = node ? node->data(0, PictureRole) : QVariant();
    if (!picture.isValid())
        return NodeKind::None;
    switch (Picture(picture.toInt())) {
    case Picture::Site: return NodeKind::Site;
    case Picture::Folder: return NodeKind::Folder;
    default: return NodeKind::File;
    }
}

NodeKind SiteTree::selectedKind() const
{
    return kindOf(currentItem());
}

QString SiteTree::selectedKey() const
{
    return keyOf(currentItem());
}

QTreeWidgetItem *SiteTree::root() const
{
    // Null while the tree is empty; LoadWeb adds the site as the only top-level node.
    return topLevelItem(0);
}

QTreeWidgetItem *SiteTree::nodeOf(const QString &key) const
{
    // Null for keys that have no node, including files in folders that have not been read yet.
    return m_nodes.value(key);
}

bool SiteTree::isFilled(const QTreeWidgetItem *node) const
{
    return node && node->data(0, FilledRole).toBool();
}

QTreeWidgetItem *SiteTree::makeNode(const QString &key, const QString &text, Picture picture)
{
    auto *node = new QTreeWidgetItem(QStringList(text));
    node->setData(0, KeyRole, key);
    node->setData(0, PictureRole, int(picture));
    node->setIcon(0, sitePicture(picture));
    node->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // This replaces any earlier entry under the same key; forget and rekeySubtree check that an
    // entry still points at their node before they remove it.
    m_nodes.insert(key, node);
    return node;
}

QTreeWidgetItem *SiteTree::makeFolderNode(const QString &key, const QString &text)
{
    QTreeWidgetItem *node = makeNode(key, text, Picture::Folder);
    // Until the folder is read, one empty child gives it its expander.
    auto *placeholder = new QTreeWidgetItem(node);
    // Only enabled: the placeholder can be neither selected nor edited, and because it has no key
    // it never enters m_nodes.
    placeholder->setFlags(Qt::ItemIsEnabled);
    return node;
}

QList<QTreeWidgetItem *> SiteTree::nodesOf(const QString &folderKey, const FolderListing &listing)
{
    // Subfolders come first, then files, each in the listing's order and keyed under folderKey by
    // childKeyOf. The nodes are returned unattached, so that a single addChildren call can insert
    // them.
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(listing.folders.size() + listing.files.size());
    m_nodes.reserve(m_nodes.size() + listing.folders.size() + listing.files.size());
    for (const QString &name : listing.folders)
        nodes << makeFolderNode(childKeyOf(folderKey, name), name);
    for (const QString &name : listing.files)
        nodes << makeNode(childKeyOf(folderKey, name), name, pictureOfFile(name));
    return nodes;
}

bool SiteTree::LoadWeb(const QString &folder, QString *error)
{
    // An empty path, or one that is not a folder, returns true and leaves the current tree
    // unchanged.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return true;
    const QString rootKey = rootKeyOf(folder);
    // The folder is read before anything is cleared, so a failed read returns false while the old
    // tree is still shown.
    const std::optional<FolderListing> listing = listFolder(rootKey, error);
    if (!listing)
        return false;

    clear();
    m_nodes.clear();
    m_boldKey.clear();
    m_changed.clear();
    // Every watched path is dropped, because the nodes that needed those watches are about to go.
    if (!m_watched.isEmpty())
        m_watcher->removePaths(QStringList(m_watched.cbegin(), m_watched.cend()));
    m_watched.clear();

    const QString text = LastComponent(rootKey);
    // When LastComponent gives nothing, the full key becomes the label.
    QTreeWidgetItem *site = makeNode(rootKey, text.isEmpty() ? rootKey : text, Picture::Site);
    // The site counts as read from the start, so fillFolder skips it and refreshFolder accepts it.
    site->setData(0, FilledRole, true);
    // Children first, then the whole branch into the tree: one insertion, not thousands.
    site->addChildren(nodesOf(rootKey, *listing));
    addTopLevelItem(site);
    watch(rootKey);
    site->setExpanded(true);
    return true;
}

void SiteTree::fillFolder(QTreeWidgetItem *node)
{
    // Sites and files are skipped, and so is any folder already read, which makes repeated
    // expansions do nothing.
    if (kindOf(node) != NodeKind::Folder || isFilled(node))
        return;
    const QString key = keyOf(node);
    const std::optional<FolderListing> listing = listFolder(key);
    // On a failed read the placeholder stays, so the folder keeps its expander and the next
    // expansion tries again.
    if (!listing)
        return;
    const QList<QTreeWidgetItem *> placeholders = node->takeChildren();
    qDeleteAll(placeholders);
    node->setData(0, FilledRole, true);
    node->addChildren(nodesOf(key, *listing));
    // Watching begins only once a folder has been read; changes in an unread folder show up when
    // it is first opened.
    watch(key);
}

QTreeWidgetItem *SiteTree::addFileNode(QTreeWidgetItem *folder, const QString &name)
{
    // An unknown or unread folder gets no node here, because its listing will include the file
    // once it is read.
    if (!isFilled(folder))
        return nullptr;
    const QString key = childKeyOf(keyOf(folder), name);
    // A name already shown returns its existing node, so copying over an existing file adds no
    // duplicate.
    if (QTreeWidgetItem *existing = nodeOf(key))
        return existing;
    const QCollator collator = nameCollator();
    // The node goes before the first file whose label sorts after the name, and folders are passed
    // over so files stay after them. Example: with children img/, a.html and c.html, the name
    // b.html gives at = 2; when the folder holds only subfolders, at stays at the end.
    int at = folder->childCount();
    for (int i = 0; i < folder->childCount(); ++i) {
        const QTreeWidgetItem *child = folder->child(i);
        if (kindOf(child) == NodeKind::File && collator.compare(child->text(0), name) > 0) {
            at = i;
            break;
        }
    }
    QTreeWidgetItem *node = makeNode(key, name, pictureOfFile(name));
    folder->insertChild(at, node);
    return node;
}

void SiteTree::forget(QTreeWidgetItem *node)
{
    // Recurses through the whole subtree before it is deleted. An entry is removed only while it
    // still points at this node, and only filled folders were ever watched, so only those are
    // unwatched; the placeholder's empty key is skipped.
    const QString key = keyOf(node);
    if (!key.isEmpty()) {
        if (m_nodes.value(key) == node)
            m_nodes.remove(key);
        if (isFilled(node))
            unwatch(key);
    }
    for (int i = 0; i < node->childCount(); ++i)
        forget(node->child(i));
}

void SiteTree::removeNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    forget(node);
    // Only an exact match clears the bold key. A bold node deeper in the removed branch leaves its
    // key behind, but boldNode then finds nothing, because forget dropped that key from m_nodes.
    if (keyOf(node) == m_boldKey)
        m_boldKey.clear();
    delete node;
}

void SiteTree::rekeySubtree(QTreeWidgetItem *node, const QString &oldKey, const QString &newKey)
{
    // Each node in the subtree gets the key that rekeyed gives for it from oldKey and newKey, is
    // registered again under that key and, when filled, has its watch moved to the new path.
    const QString key = keyOf(node);
    if (!key.isEmpty()) {
        const QString moved = rekeyed(key, oldKey, newKey);
        if (m_nodes.value(key) == node)
            m_nodes.remove(key);
        m_nodes.insert(moved, node);
        node->setData(0, KeyRole, moved);
        if (isFilled(node)) {
            unwatch(key);
            watch(moved);
        }
    }
    for (int i = 0; i < node->childCount(); ++i)
        rekeySubtree(node->child(i), oldKey, newKey);
}

void SiteTree::renameNode(QTreeWidgetItem *node, const QString &newText)
{
    // The site has no parent, so it is never renamed here.
    QTreeWidgetItem *parentNode = node ? node->parent() : nullptr;
    if (!parentNode)
        return;
    const QString oldKey = keyOf(node);
    const QString newKey = childKeyOf(keyOf(parentNode), newText);
    node->setText(0, newText);
    // A file's picture follows its new name, since a new extension can change it; folders keep the
    // picture they have.
    if (kindOf(node) == NodeKind::File) {
        node->setData(0, PictureRole, int(pictureOfFile(newText)));
        node->setIcon(0, sitePicture(pictureOfFile(newText)));
    }
    // Everything under a renamed folder moved with it: its keys follow.
    rekeySubtree(node, oldKey, newKey);
    // The bold key goes through the same rekeying, so a bold node inside the renamed branch stays
    // bold.
    if (!m_boldKey.isEmpty())
        m_boldKey = rekeyed(m_boldKey, oldKey, newKey);
}

void SiteTree::setBoldNode(QTreeWidgetItem *node)
{
    // The previous bold node is found by key, so one already removed is simply skipped. A null
    // node clears the key and leaves no node bold.
    if (QTreeWidgetItem *old = boldNode()) {
        QFont font = old->font(0);
        font.setBold(false);
        old->setFont(0, font);
    }
    m_boldKey = keyOf(node);
    if (node) {
        QFont font = node->font(0);
        font.setBold(true);
        node->setFont(0, font);
    }
}

QTreeWidgetItem *SiteTree::boldNode() const
{
    return m_boldKey.isEmpty() ? nullptr : nodeOf(m_boldKey);
}

// --- expanding and collapsing --------------------------------------------------------------

void SiteTree::onExpanded(QTreeWidgetItem *node)
{
    // Expanding or collapsing makes that node current, so the selection-based commands and the
    // menu then act on it.
    setCurrentItem(node);
    if (kindOf(node) == NodeKind::Folder) {
        // Only the icon becomes the open-folder picture; PictureRole stays Folder.
        node->setIcon(0, sitePicture(Picture::OpenFolder));
        fillFolder(node);
    }
}

void SiteTree::onCollapsed(QTreeWidgetItem *node)
{
    setCurrentItem(node);
    if (kindOf(node) == NodeKind::Folder)
        node->setIcon(0, sitePicture(Picture::Folder));
}

void SiteTree::CollapseAll()
{
    QList<QTreeWidgetItem *> expanded;
    // The iterator also visits items inside collapsed branches, so nested expanded nodes are found
    // and collapsed as well.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if ((*it)->isExpanded())
            expanded << *it;
    }
    for (QTreeWidgetItem *node : std::as_const(expanded))
        node->setExpanded(false);
    // Each collapse made its own node current, so the root is selected again at the end.
    if (root())
        setCurrentItem(root());
}

void SiteTree::ExpandAll()
{
    // Counted once: the folders read on the way are expanded the next time.
    QList<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // A node whose only child is the placeholder also counts, so unread folders are expanded,
        // which reads them too.
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            nodes << *it;
    }
    // Expanding runs onExpanded, which replaces a folder's children; collecting the nodes first
    // keeps those changes out of the iteration.
    for (QTreeWidgetItem *node : std::as_const(nodes))
        node->setExpanded(true);
    if (root())
        setCurrentItem(root());
}

// --- following the disk ----------------------------------------------------------------------

void SiteTree::watch(const QString &folder)
{
    // A path is recorded only when the watcher accepted it, so unwatch never removes a path that
    // was never added.
    if (!m_watched.contains(folder) && m_watcher->addPath(folder))
        m_watched.insert(folder);
}

void SiteTree::unwatch(const QString &folder)
{
    if (m_watched.remove(folder))
        m_watcher->removePath(folder);
}

QStringList SiteTree::watchedFolders() const
{
    // Taken from the watcher itself rather than from m_watched.
    return m_watcher->directories();
}

void SiteTree::onFolderChanged(const QString &folder)
{
    // The set merges repeated signals for the same folder, and each signal restarts the timer.
    m_changed.insert(folder);
    m_refreshTimer->start();
}

void SiteTree::refreshChanged()
{
    // m_changed is emptied before refreshing, so folders that change during the refresh wait for
    // the next timeout.
    const QSet<QString> changed = std::exchange(m_changed, {});
    for (const QString &folder : changed)
        refreshFolder(folder);
}

void SiteTree::refreshFolder(const QString &key)
{
    QTreeWidgetItem *folder = nodeOf(key);
    // Unknown keys and unread folders are ignored; an unread folder gets a fresh listing when it
    // is first expanded.
    if (!isFilled(folder))
        return;
    const std::optional<FolderListing> listing = listFolder(key);
    if (!listing)
        return; // gone: the folder above it removes its node

    struct Entry {
        QString name;
        bool isFolder;
    };
    QList<Entry> wanted;
    wanted.reserve(listing->folders.size() + listing->files.size());
    // Maps each listed child key to whether it is a folder, for the removal pass below.
    QHash<QString, bool> isFolderByKey;
    for (const QString &name : listing->folders) {
        wanted.append({name, true});
        isFolderByKey.insert(childKeyOf(key, name), true);
    }
    for (const QString &name : listing->files) {
        wanted.append({name, false});
        isFolderByKey.insert(childKeyOf(key, name), false);
    }

    // Nodes of entries that are gone (or changed from file to folder) go first.
    for (int i = folder->childCount() - 1; i >= 0; --i) {
        // Walking backwards keeps the indices still to visit valid while children are deleted. A
        // node whose entry is gone, or has switched between file and folder, is removed together
        // with its subtree.
        QTreeWidgetItem *child = folder->child(i);
        const auto found = isFolderByKey.constFind(keyOf(child));
        if (found == isFolderByKey.constEnd() || *found != (kindOf(child) == NodeKind::Folder))
            removeNode(child);
    }

    // New entries go in name order among the nodes kept, which stay where they are.
    QSet<QString> passed;
    // at is the insertion cursor, and passed holds the keys already handled so kept nodes met
    // again are stepped over. Example: with children a and c and listing a, b, c, the entry a
    // matches at 0, so at = 1; b differs from c at index 1 and has no node, so it is inserted at
    // 1; c then matches at 2.
    int at = 0;
    for (const Entry &entry : std::as_const(wanted)) {
        const QString childKey = childKeyOf(key, entry.name);
        while (at < folder->childCount() && passed.contains(keyOf(folder->child(at))))
            ++at;
        passed.insert(childKey);
        if (at < folder->childCount() && keyOf(folder->child(at)) == childKey) {
            ++at;
            continue;
        }
        if (nodeOf(childKey))
            continue; // kept, elsewhere in the folder
        // A new folder gets a placeholder, as in a first read, and is not read until it is
        // expanded.
        QTreeWidgetItem *node = entry.isFolder ? makeFolderNode(childKey, entry.name)
                                               : makeNode(childKey, entry.name, pictureOfFile(entry.name));
        folder->insertChild(at++, node);
    }
}

// --- keyboard and mouse --------------------------------------------------------------------

void SiteTree::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter open the current node unless a label is being edited, in which case they
    // reach the editor and finish the edit. They are consumed even when no node is selected.
    if (state() != EditingState && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        const QString key = selectedKey();
        if (!key.isEmpty())
            Q_EMIT openRequested(key);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SiteTree::contextMenuEvent(QContextMenuEvent *event)
{
    // An empty tree shows no menu.
    if (topLevelItemCount() == 0)
        return;
    QPoint at = event->globalPos();
    // When the menu is opened from the keyboard, it goes to the centre of the current node instead
    // of the reported position.
    if (event->reason() == QContextMenuEvent::Keyboard && currentItem())
        at = viewport()->mapToGlobal(visualItemRect(currentItem()).center());
    Q_EMIT menuRequested(at);
}

} // namespace quorvel::shell
