/*
 * Carries out what the site tree only reports: open requests, menu requests and label edits arrive
 * through the tree's signals, while menu items reach this object through the named commands
 * registered in provideSiteTreeCommands. Each file operation runs on disk first through the Shell
 * calls and asks the user where a choice is needed. The tree changes only after the operation
 * succeeds, and a failure is reported in a warning. Nodes are looked up again by key after a
 * dialog or an open, because events run in the meantime and may have rebuilt them.
 */
#include "sitetreecommands.h"

#include "commandtable.h"
#include "commandui.h"
#include "frmfile.h"
#include "frmweb.h"
#include "mfrmprogram.h"
#include "sitefileops.h"
#include "sitepanel.h"
#include "sitetexts.h"
#include "sitetree.h"

#include <dialogframe.h>
#include <documenthost.h>
#include <frmmain.h>
#include <messages.h>
#include <pagefiles.h>
#include <paths.h>

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QUrl>

namespace quorvel::shell {

// Parented to the panel, which therefore owns this object; m_tree is the panel's tvW.
SiteTreeCommands::SiteTreeCommands(SitePanel &panel, DocumentHost &host, CommandUi &ui, QWidget *dialogParent)
    : QObject(&panel), m_tree(*panel.tvW), m_host(host), m_ui(ui), m_dialogParent(dialogParent)
{
    connect(&m_tree, &SiteTree::openRequested, this, &SiteTreeCommands::OpenTreeNode);
    connect(&m_tree, &SiteTree::menuRequested, this, &SiteTreeCommands::showMenu);
    connect(&m_tree, &SiteTree::labelEdited, this, &SiteTreeCommands::rename);
}

// --- opening ---------------------------------------------------------------------------------

bool SiteTreeCommands::activateWindowOf(const QString &key)
{
    QMdiArea *area = m_host.mdiArea();
    if (!area)
        return false;
    // A file that is already open is found by a sub-window whose widget's window title equals the
    // full key; without an MDI area, nothing counts as open.
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (sub->widget() && sub->widget()->windowTitle() == key) {
            area->setActiveSubWindow(sub);
            return true;
        }
    }
    return false;
}

void SiteTreeCommands::OpenTreeNode(const QString &key)
{
    QTreeWidgetItem *node = m_tree.nodeOf(key);
    // A folder is only read, not opened or expanded; the site and unknown keys do nothing.
    switch (SiteTree::kindOf(node)) {
    case NodeKind::Folder:
        m_tree.fillFolder(node);
        return;
    case NodeKind::File:
        break;
    default:
        return;
    }
    // A file already open is only brought forward, and the bold node stays as it is.
    if (activateWindowOf(key))
        return;
    switch (openActionFor(key)) {
    case OpenAction::Page:
        // Only the window this page opened in takes its folder's settings: a page that
        // fails to open changes no other page.
        if (frmMain *form = OpenPage(m_host, key))
            applyPathLog(*form, FolderOf(key));
        break;
    case OpenAction::Nothing:
        break;
    case OpenAction::External:
        // On failure, the warning names only the last component of the path.
        if (!m_host.openExternally(QUrl::fromLocalFile(key)))
            showMessage(m_dialogParent, {QMessageBox::Warning, executeFailedMessage(LastComponent(key))});
        break;
    }
    // Opening a page lets events run: the node is looked up again.
    m_tree.setBoldNode(m_tree.nodeOf(key));
}

// --- the pop-up menu ---------------------------------------------------------------------------

void SiteTreeCommands::showMenu(const QPoint &globalPos)
{
    QMenu *menu = m_ui.menu(QStringLiteral("mnuTree"));
    if (!menu)
        return;
    // The enabled state of the items follows the kind of the current node.
    const TreeMenuState state = treeMenuStateFor(m_tree.selectedKind());
    const auto enable = [this](const char *name, bool on) {
        if (const CommandSpec *c = findCommand(QLatin1String(name)))
            m_ui.setCommandEnabled(*c, on);
    };
    // Collapse and expand follow the folder state, and the five file commands follow the file
    // state; names with no command entry are skipped.
    for (const char *name : {"mnuTreeCollapse", "mnuTreeExpand"})
        enable(name, state.folderItems);
    for (const char *name : {"mnuTreeDelete", "mnuTreeCopy", "mnuTreeMove", "mnuTreeRename", "mnuTreeOpen"})
        enable(name, state.fileItems);
    // Centred on the pointer.
    menu->popup(globalPos - QPoint(menu->sizeHint().width() / 2, 0));
}

// --- file operations -----------------------------------------------------------------------------

void SiteTreeCommands::reportFailure(const QString &name, const QString &reason)
{
    showMessage(m_dialogParent, {QMessageBox::Warning, operationFailedMessage(name, reason)});
}

void SiteTreeCommands::deleteSelected()
{
    // Only files can be deleted; folders and the site are refused without a message.
    if (m_tree.selectedKind() != NodeKind::File)
        return;
    const QString key = m_tree.selectedKey();
    const QString name = LastComponent(key);
    if (!askYesNo(m_dialogParent, deleteQuestion(name)))
        return;
    const FileOpResult result = ShellDelete(key);
    // When the disk operation fails, the node stays in the tree.
    if (!result.ok) {
        reportFailure(name, result.reason);
        return;
    }
    // The node is looked up again after the modal question, and removeNode ignores a null node.
    m_tree.removeNode(m_tree.nodeOf(key));
}

void SiteTreeCommands::copySelected()
{
    transferSelected(Transfer::Copy);
}

void SiteTreeCommands::moveSelected()
{
    transferSelected(Transfer::Move);
}

void SiteTreeCommands::transferSelected(Transfer how)
{
    if (m_tree.selectedKind() != NodeKind::File)
        return;
    const QString key = m_tree.selectedKey();
    // The file name is taken from the node's label, which tracks the disk name because labels
    // change only through renameNode.
    const QString name = m_tree.currentItem()->text(0);
    const QString destination = ChooseSiteFolder(m_dialogParent, FolderOf(key));
    // An empty result means the choice was cancelled.
    if (destination.isEmpty())
        return;
    const QString target = joinPath(destination, name);
    // Onto itself: nothing to do (a replacing copy would only destroy the file).
    if (isSameFile(key, target))
        return;
    // Unless the user agrees to replace it, an existing target is refused rather than overwritten.
    Existing existing = Existing::Refuse;
    if (QFileInfo::exists(target)) {
        if (!askYesNo(m_dialogParent, replaceQuestion(name)))
            return;
        existing = Existing::Replace;
    }
    const FileOpResult result = how == Transfer::Copy ? ShellCopy(key, target, existing) : ShellMove(key, target, existing);
    if (!result.ok) {
        reportFailure(name, result.reason);
        return;
    }
    // A folder not read yet lists the file when it is first opened.
    m_tree.addFileNode(m_tree.nodeOf(rootKeyOf(destination)), name);
    // The source node is removed only for a move, after the destination folder has had its node
    // added.
    if (how == Transfer::Move)
        m_tree.removeNode(m_tree.nodeOf(key));
}

void SiteTreeCommands::rename(const QString &key, const QString &newText)
{
    QTreeWidgetItem *node = m_tree.nodeOf(key);
    // When there is no node, or the text is unchanged, there is nothing to do; the editor never
    // wrote the label, so nothing needs restoring.
    if (!node || newText == node->text(0))
        return;
    // The site's own label is taken back: the site folder is not renamed from here.
    QTreeWidgetItem *parentNode = node->parent();
    if (!parentNode)
        return;
    const QString oldName = node->text(0);
    // The name is checked before the disk is touched, and the label still shows the old name.
    if (!isAcceptableName(newText)) {
        reportFailure(oldName, badNameReason());
        return;
    }
    // The target is the parent's key joined with the new name, so the file stays in its folder.
    const FileOpResult result = ShellRename(key, joinPath(SiteTree::keyOf(parentNode), newText));
    if (!result.ok) {
        reportFailure(oldName, result.reason);
        return;
    }
    // The tree takes the new text and keys only after the disk rename has succeeded.
    m_tree.renameNode(node, newText);
}

void SiteTreeCommands::showFileInformation()
{
    frmFile dialog(m_dialogParent);
    // A folder has no size to show: nothing is said.
    if (!dialog.showFile(m_tree.selectedKey()))
        return;
    // The dialog is centred, then shown modally, and lives on the stack until exec returns.
    centreDialog(&dialog);
    dialog.exec();
}

// --- the main window's part ------------------------------------------------------------------------

void provideSiteTreeCommands(MfrmProgram &window)
{
    SitePanel *panel = window.sitePanel();
    // The window serves as document host, command UI and dialog parent, and the commands object
    // belongs to the panel.
    auto *commands = new SiteTreeCommands(*panel, window, window.commands(), &window);
    window.provide(QStringLiteral("filetree"), [panel] { panel->show(); });
    window.provide(QStringLiteral("treeCollapseAll"), [panel] { panel->tvW->CollapseAll(); });
    window.provide(QStringLiteral("treeExpandAll"), [panel] { panel->tvW->ExpandAll(); });
    window.provide(QStringLiteral("treeDelete"), [commands] { commands->deleteSelected(); });
    window.provide(QStringLiteral("treeCopy"), [commands] { commands->copySelected(); });
    window.provide(QStringLiteral("treeMove"), [commands] { commands->moveSelected(); });
    // treeOpen opens whichever node is current at the moment the command runs.
    window.provide(QStringLiteral("treeOpen"), [commands, panel] { commands->OpenTreeNode(panel->tvW->selectedKey()); });
    window.provide(QStringLiteral("treeFileInfo"), [commands] { commands->showFileInformation(); });
}

} // namespace quorvel::shell
