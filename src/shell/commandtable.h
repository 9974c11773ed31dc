#pragma once

#include <QString>

#include <span>

// Every command of the main window as one row of data: menus, submenus, the pop-up menu,
// toolbars and their buttons, with what each does, where it sits and how its state
// follows the view shown and the editing surface's status. The menu bar, the toolbars,
// the view-state routine and the status refreshes are all built from these rows.
namespace quorvel::shell {

enum class Kind {
    TopMenu,      // a menu of the menu bar (or the pop-up menu)
    Submenu,      // a submenu of a menu
    Toolbar,      // a toolbar as a whole
    Separator,
    Component,    // the active page's surface runs the command `arg`
    ViewEdit,     // an edit operation that depends on the view shown (`arg`: Cut, Copy, ...)
    SourceEdit,   // the source-view column of an edit operation, whatever the view
    Provided,     // opens the window or runs the routine that another unit provides
                  // under the name `arg`; disabled while nothing provides it
    Toggle,       // inverts its check mark (`arg`: mnuDetail, extDetail, extSnap)
    Print,        // acts on the preview (`arg`: PageSetup, Print, Preview)
    Own,          // an action of the main window itself (`arg` names it)
    NoAction,     // present and enabled, does nothing
    Widgets,      // a place on a toolbar for the widgets named by `arg`
};

// How the surface's command status reaches the item (`query` is the command).
enum class StatusGroup {
    None,
    EditBar,      // enabled by the status when the edit bar is refreshed
    FormatBar,    // pressed when latched, enabled when available, on the same refresh
    ContextMenu,  // enabled by the status when the pop-up menu opens
};

enum Flag : unsigned {
    NoFlags = 0,
    Checkable = 1u << 0,
    DisabledAtStart = 1u << 1,
    RefreshBefore = 1u << 2,   // RefreshEditBar before the action
    RefreshAfter = 1u << 3,    // RefreshEditBar after the action
    DesignViewOnly = 1u << 4,  // does nothing unless the design view is shown
    CheckedWhenLatched = 1u << 5,
    HiddenAtStart = 1u << 6,
    PopupOnly = 1u << 7,        // a menu shown only as a pop-up, not on the menu bar
    ToolbarBreak = 1u << 8,     // a toolbar that starts a new row
    ShownWhenPopped = 1u << 9,  // shown again each time its pop-up menu opens
    DetailsToggle = 1u << 10,   // a Toggle of the design view's details
    SnapToggle = 1u << 11,      // a Toggle of the design view's snapping to the grid
};

struct CommandSpec {
    const char *name;          // object name of the action, menu or toolbar
    const char *parent;        // menu, submenu or toolbar that holds it; nullptr: the menu bar
    Kind kind;
    const char *caption;       // menu caption or button tooltip (UTF-8), exact
    const char *arg = nullptr; // command, operation, dialog or own action
    const char *shortcut = nullptr;
    const char *icon = nullptr;    // toolbar buttons: the desktop theme's icon name
    const char *picture = nullptr; // and the bundled picture used when the theme has none
    unsigned flags = NoFlags;
    StatusGroup status = StatusGroup::None;
    const char *query = nullptr;
    // State per view, four characters for design, source, preview and no page:
    // enabled 'E' / disabled 'D', shown 'S' / hidden 'H', '-' leaves it as it is.
    const char *enabledIn = nullptr;
    const char *shownIn = nullptr;

    QString objectName() const { return QString::fromLatin1(name); }
    QString text() const { return QString::fromUtf8(caption); }
    bool has(Flag f) const { return (flags & f) != 0; }
};

std::span<const CommandSpec> commandTable();
const CommandSpec *findCommand(const QString &name);

// The view indices of a page and the no-page state.
enum View { DesignView = 0, SourceView = 1, PreviewView = 2, NoPage = -1 };

} // namespace quorvel::shell
