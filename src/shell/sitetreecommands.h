#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class DocumentHost;
class MfrmProgram;

namespace quorvel::shell {

class CommandUi;
class SitePanel;
class SiteTree;

// What the site tree's nodes do: opening (pages into document windows, other files with
// the desktop's program), the tree's pop-up menu, deleting, copying, moving and renaming
// files, and the file information window.
class SiteTreeCommands : public QObject
{
    Q_OBJECT

public:
    SiteTreeCommands(SitePanel &panel, DocumentHost &host, CommandUi &ui, QWidget *dialogParent);

    void OpenTreeNode(const QString &key);
    void showMenu(const QPoint &globalPos);
    void deleteSelected();
    void copySelected();
    void moveSelected();
    void rename(const QString &key, const QString &newText);
    void showFileInformation();

private:
    enum class Transfer { Copy, Move };
    void transferSelected(Transfer how);
    bool activateWindowOf(const QString &key);
    void reportFailure(const QString &name, const QString &reason);

    SiteTree &m_tree;
    DocumentHost &m_host;
    CommandUi &m_ui;
    QWidget *m_dialogParent;
};

// Gives the main window the site panel's commands: the View menu's file tree item and
// the items of the tree's pop-up menu.
void provideSiteTreeCommands(MfrmProgram &window);

} // namespace quorvel::shell
