/*
 * Builds the menu bar, the toolbars and the actions of a main window from the command table, then
 * keeps their enabled and shown states. The first pass creates each item under the parent named by
 * its row, so a parent's row must come earlier in the table. The second pass records each row's
 * wanted enabled state and the rows that each parent holds. An item is usable only when its wanted
 * state, its provider's availability and the usability of every ancestor all allow it, and a
 * change on a parent is pushed down to what it holds. Each action's triggered signal is sent on
 * with its table row.
 */
#include "commandui.h"

#include "icons.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace quorvel::shell {

namespace {

// Indent and outdent carry no tooltip; assistive technology still needs a name.
QString accessibleNameOf(const CommandSpec &c)
{
    // Only rows without a caption get one of these fixed names; any other row's name is its
    // trimmed caption.
    if (c.text().isEmpty() && c.arg) {
        if (qstrcmp(c.arg, "INDENT") == 0)
            return QStringLiteral("زيادة الإزاحة");
        if (qstrcmp(c.arg, "OUTDENT") == 0)
            return QStringLiteral("إنقاص الإزاحة");
    }
    return c.text().trimmed();
}

} // namespace

CommandUi::CommandUi(QMainWindow *window, const WidgetFactory &widgetsFor, Availability isProvided)
    : QObject(window), m_isProvided(std::move(isProvided))
{
    build(window, widgetsFor);
}

void CommandUi::build(QMainWindow *window, const WidgetFactory &widgetsFor)
{
    // Every item exists before any state is recorded or applied, so refreshAvailability finds an
    // item for each row.
    for (const CommandSpec &c : commandTable())
        place(window, c, widgetsFor);
    for (const CommandSpec &c : commandTable()) {
        if (c.kind != Kind::Separator && c.kind != Kind::Widgets)
            m_wanted.insert(&c, !c.has(DisabledAtStart));
        if (c.parent)
            m_held[QString::fromLatin1(c.parent)].append(&c);
    }
    // Only top-level rows are applied here; applyEnabled reaches the rest through m_held.
    refreshAvailability();
}

void CommandUi::place(QMainWindow *window, const CommandSpec &c, const WidgetFactory &widgetsFor)
{
    const QString parentName = c.parent ? QString::fromLatin1(c.parent) : QString();
    // A row under the menu bar has an empty parent name, so both lookups give null.
    QMenu *parentMenu = m_menus.value(parentName);
    QToolBar *parentBar = m_toolbars.value(parentName);

    switch (c.kind) {
    case Kind::TopMenu: {
        auto *m = new QMenu(c.text(), window);
        m->setObjectName(c.objectName());
        // The menu's own action gets a distinct object name, so the menu and its action can be
        // told apart by name.
        m->menuAction()->setObjectName(c.objectName() + QStringLiteral("_action"));
        if (!c.has(PopupOnly))
            window->menuBar()->addMenu(m);
        m_menus.insert(c.objectName(), m);
        return;
    }
    case Kind::Submenu: {
        auto *m = new QMenu(c.text(), parentMenu);
        m->setObjectName(c.objectName());
        m->menuAction()->setObjectName(c.objectName() + QStringLiteral("_action"));
        parentMenu->addMenu(m);
        m_menus.insert(c.objectName(), m);
        return;
    }
    case Kind::Toolbar: {
        // The break is added before the bar, so this bar starts the new row.
        if (c.has(ToolbarBreak))
            window->addToolBarBreak(Qt::TopToolBarArea);
        auto *bar = new QToolBar(window);
        bar->setObjectName(c.objectName());
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setAccessibleName(c.objectName());
        window->addToolBar(Qt::TopToolBarArea, bar);
        m_toolbars.insert(c.objectName(), bar);
        return;
    }
    case Kind::Separator: {
        QAction *sep = parentMenu ? parentMenu->addSeparator() : parentBar->addSeparator();
        sep->setObjectName(c.objectName());
        return;
    }
    case Kind::Widgets:
        if (parentBar && widgetsFor) {
            // The factory supplies the widgets for the row's arg, and they go onto the toolbar in
            // the order given.
            for (QWidget *w : widgetsFor(QString::fromLatin1(c.arg)))
                parentBar->addWidget(w);
        }
        return;
    default:
        break;
    }

    auto *a = new QAction(c.text(), window);
    a->setObjectName(c.objectName());
    if (c.has(Checkable))
        a->setCheckable(true);
    if (c.has(HiddenAtStart))
        a->setVisible(false);
    if (c.shortcut)
        a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
    // A toolbar parent takes precedence: the action gets a tooltip and an icon and is put in no
    // menu.
    if (parentBar) {
        a->setToolTip(c.text());
        a->setIcon(commandIcon(c));
        parentBar->addAction(a);
        if (QWidget *button = parentBar->widgetForAction(a))
            button->setAccessibleName(accessibleNameOf(c));
    } else if (parentMenu) {
        parentMenu->addAction(a);
    }
    // Shortcuts of every command, the pop-up menu's included, work anywhere in the window.
    window->addAction(a);
    // Rows are captured, and keyed in m_wanted and m_held, by their address in the command table,
    // so the table's rows must stay in place for the life of the window.
    connect(a, &QAction::triggered, this, [this, &c] { Q_EMIT triggered(&c); });
    m_actions.insert(c.objectName(), a);
}

QAction *CommandUi::action(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *CommandUi::menu(const QString &name) const
{
    return m_menus.value(name);
}

QToolBar *CommandUi::toolbar(const QString &name) const
{
    return m_toolbars.value(name);
}

QAction *CommandUi::stateHolder(const CommandSpec &c) const
{
    // Menus have no entry in m_actions; their menuAction carries their enabled and shown state.
    if (c.kind == Kind::TopMenu || c.kind == Kind::Submenu) {
        QMenu *m = menu(c.objectName());
        return m ? m->menuAction() : nullptr;
    }
    return action(c.objectName());
}

bool CommandUi::isAvailable(const CommandSpec &c) const
{
    if (c.kind == Kind::Provided)
        return m_isProvided && m_isProvided(QString::fromLatin1(c.arg));
    // A submenu with an arg is available only while its provider exists; every other submenu
    // always is.
    if (c.kind == Kind::Submenu && c.arg) // a submenu filled by a provider
        return m_isProvided && m_isProvided(QString::fromLatin1(c.arg));
    return true;
}

bool CommandUi::isUsable(const CommandSpec &c) const
{
    // A row that was never recorded counts as wanted. Each level up must also be usable, so
    // disabling a menu makes everything under it unusable without changing their wanted states.
    if (!m_wanted.value(&c, true) || !isAvailable(c))
        return false;
    const CommandSpec *holder = c.parent ? findCommand(QString::fromLatin1(c.parent)) : nullptr;
    return !holder || isUsable(*holder);
}

void CommandUi::setCommandEnabled(const CommandSpec &c, bool on)
{
    const auto was = m_wanted.constFind(&c);
    // A row that was never recorded counts as a change.
    const bool changed = was == m_wanted.cend() || *was != on;
    // Stored before applying, because isUsable reads this map. Rows that hold nothing are applied
    // even without a change; only parents skip a request that changes nothing.
    m_wanted.insert(&c, on);
    // The view state asks for the same states every tick: only a change reaches the items.
    if (changed || !m_held.contains(c.objectName()))
        applyEnabled(c);
}

void CommandUi::applyEnabled(const CommandSpec &c)
{
    // Worked out from the whole ancestor chain, so enabling a child of a disabled menu still
    // leaves the child disabled.
    const bool enabled = isUsable(c);
    // A toolbar's state goes on the bar widget itself, which disables all its buttons and widgets
    // together.
    if (c.kind == Kind::Toolbar) {
        if (QToolBar *bar = toolbar(c.objectName()))
            bar->setEnabled(enabled);
    } else if (QAction *a = stateHolder(c)) {
        a->setEnabled(enabled);
    }
    // A disabled menu or toolbar disables what it holds: their shortcuts stop with it.
    for (const CommandSpec *held : m_held.value(c.objectName()))
        applyEnabled(*held);
}

void CommandUi::setCommandShown(const CommandSpec &c, bool on)
{
    // Shown state is not layered: it changes only this one item and is not recorded.
    if (QAction *a = stateHolder(c))
        a->setVisible(on);
}

void CommandUi::apply(const QList<StateChange> &changes)
{
    for (const StateChange &change : changes) {
        // Either part of a change may be absent, and an absent part leaves that state as it is.
        if (change.enabled)
            setCommandEnabled(*change.command, *change.enabled);
        if (change.shown)
            setCommandShown(*change.command, *change.shown);
    }
}

void CommandUi::refreshAvailability()
{
    for (const CommandSpec &c : commandTable()) {
        if (!c.parent && m_wanted.contains(&c))
            applyEnabled(c);
    }
}

} // namespace quorvel::shell
