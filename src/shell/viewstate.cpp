/*
 * Works out menu and toolbar states from the command table. Each command carries four-letter
 * strings, one letter per view: E/D for enabled or disabled, S/H for shown or hidden. Any other
 * letter, or a string that is missing or of another length, leaves that state unchanged. Other
 * helpers give the source view's edit-button states, the rows of a status group, and the list of
 * status queries to report.
 */
#include "viewstate.h"

#include <cstring>

namespace quorvel::shell {

namespace {

// Column of the four-letter state strings for a tab: design, source, preview, no page.
int columnOf(int tab)
{
    switch (tab) {
    case DesignView: return 0;
    case SourceView: return 1;
    case PreviewView: return 2;
    case NoPage: return 3;
    default: return -1;
    }
}

std::optional<bool> letterState(const char *states, int column, char on, char off)
{
    // A null or malformed string yields no opinion instead of reading past the string.
    if (!states || std::strlen(states) != 4)
        return std::nullopt;
    const char c = states[column];
    // For example, enabledIn "EEDE" with the preview column 2 gives 'D', so the command is
    // disabled in preview.
    if (c == on)
        return true;
    if (c == off)
        return false;
    return std::nullopt;
}

} // namespace

QList<StateChange> viewStateChanges(int tab)
{
    QList<StateChange> changes;
    const int column = columnOf(tab);
    // An unknown tab maps to column -1 and yields no changes, so every command keeps its state.
    if (column < 0)
        return changes;
    for (const CommandSpec &c : commandTable()) {
        StateChange change{&c, letterState(c.enabledIn, column, 'E', 'D'),
                           letterState(c.shownIn, column, 'S', 'H')};
        // Rows that ask nothing of this view are left out, so the caller touches only the commands
        // the view names.
        if (change.enabled || change.shown)
            changes.append(change);
    }
    return changes;
}

QList<StateChange> sourceEditChanges(bool hasSelection, bool canPaste)
{
    QList<StateChange> changes;
    for (const CommandSpec &c : commandTable()) {
        // Only source-edit rows with an argument are affected; "Paste" follows the clipboard, and
        // every other such row follows the selection.
        if (c.kind != Kind::SourceEdit || !c.arg)
            continue;
        const bool paste = std::strcmp(c.arg, "Paste") == 0;
        changes.append({&c, paste ? canPaste : hasSelection, std::nullopt});
    }
    return changes;
}

QList<const CommandSpec *> commandsInGroup(StatusGroup group)
{
    QList<const CommandSpec *> rows;
    for (const CommandSpec &c : commandTable()) {
        if (c.status == group)
            rows.append(&c);
    }
    return rows;
}

QStringList displayedStatuses()
{
    // The formatting bar's three lists follow these commands too.
    QStringList names{QStringLiteral("SETFONTNAME"), QStringLiteral("SETFONTSIZE"), QStringLiteral("SETBLOCKFMT")};
    for (const CommandSpec &c : commandTable()) {
        if (c.status != StatusGroup::None && c.query)
            names << QString::fromLatin1(c.query);
    }
    // Several rows can share a query, and the three formatting-list queries may appear again, so
    // each name is kept once.
    names.removeDuplicates();
    return names;
}

} // namespace quorvel::shell
