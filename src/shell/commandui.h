#pragma once

#include "commandtable.h"
#include "viewstate.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace quorvel::shell {

// Builds the menu bar, the pop-up menu and the toolbars of a main window from the command
// table, and keeps each command's state: enabled as the view and the surface's status ask,
// but never while nothing provides what the command opens, nor while a menu or toolbar
// that holds it is disabled (its shortcut then does nothing, as its item cannot be clicked).
class CommandUi : public QObject
{
    Q_OBJECT

public:
    // widgetsFor(arg) gives the widgets that a Widgets row places on its toolbar.
    using WidgetFactory = std::function<QList<QWidget *>(const QString &arg)>;
    // isProvided(arg) tells whether a Provided row has something behind it.
    using Availability = std::function<bool(const QString &arg)>;

    CommandUi(QMainWindow *window, const WidgetFactory &widgetsFor, Availability isProvided);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QToolBar *toolbar(const QString &name) const;

    // Whether the command is asked to be enabled (by the view, the status or at start);
    // its item is enabled when it is also available and every holder above it is.
    void setCommandEnabled(const CommandSpec &command, bool on);
    void setCommandShown(const CommandSpec &command, bool on);
    void apply(const QList<StateChange> &changes);
    // Re-applies every state after something became provided or stopped being.
    void refreshAvailability();
    bool isAvailable(const CommandSpec &command) const;
    // Enabled as asked, available, and inside enabled menus and toolbars only.
    bool isUsable(const CommandSpec &command) const;

Q_SIGNALS:
    void triggered(const quorvel::shell::CommandSpec *command);

private:
    void build(QMainWindow *window, const WidgetFactory &widgetsFor);
    void place(QMainWindow *window, const CommandSpec &c, const WidgetFactory &widgetsFor);
    QAction *stateHolder(const CommandSpec &c) const; // the action that carries the enabled state
    // Gives the command's item its usable state, then the items it holds theirs.
    void applyEnabled(const CommandSpec &c);

    Availability m_isProvided;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QToolBar *> m_toolbars;
    QHash<const CommandSpec *, bool> m_wanted;
    QHash<QString, QList<const CommandSpec *>> m_held; // the rows under a menu or toolbar
};

} // namespace quorvel::shell
