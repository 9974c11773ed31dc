#pragma once

#include "commandtable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the view shown asks of the menus and toolbars: for design, source, preview and no
// page, which commands are enabled, disabled, shown or hidden. Commands a view does not
// mention keep the state they had.
namespace quorvel::shell {

struct StateChange {
    const CommandSpec *command = nullptr;
    std::optional<bool> enabled;
    std::optional<bool> shown;
};

// The changes for tab 0 (design), 1 (source), 2 (preview) or -1 (no page), in table order;
// none for any other value.
QList<StateChange> viewStateChanges(int tab);

// The source-view edit buttons after a change of the source box's selection or of the
// clipboard: cut enabled exactly when something is selected, copy and delete as cut,
// paste exactly when the clipboard holds text.
QList<StateChange> sourceEditChanges(bool hasSelection, bool canPaste);

// The rows whose state follows the surface's status for one group, in table order.
QList<const CommandSpec *> commandsInGroup(StatusGroup group);

// Every command whose status the bars and menus show, once each: what each display change
// of the design view reports, so that refreshing them asks the page nothing.
QStringList displayedStatuses();

} // namespace quorvel::shell
