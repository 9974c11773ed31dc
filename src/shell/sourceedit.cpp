/*
 * Translates edit command names into EditOp values, maps each value to the design surface's
 * command word, and runs an operation in the source view.
 */
#include "sourceedit.h"

#include <sourceview.h>

namespace quorvel::shell {

std::optional<EditOp> editOpFromName(const QString &name)
{
    // Names must match exactly, case included; any other name gives no value.
    if (name == QLatin1String("Cut"))
        return EditOp::Cut;
    if (name == QLatin1String("Copy"))
        return EditOp::Copy;
    if (name == QLatin1String("Paste"))
        return EditOp::Paste;
    if (name == QLatin1String("Delete"))
        return EditOp::Delete;
    if (name == QLatin1String("SelectAll"))
        return EditOp::SelectAll;
    return std::nullopt;
}

QString designCommandOf(EditOp op)
{
    switch (op) {
    case EditOp::Cut: return QStringLiteral("CUT");
    case EditOp::Copy: return QStringLiteral("COPY");
    case EditOp::Paste: return QStringLiteral("PASTE");
    case EditOp::Delete: return QStringLiteral("DELETE");
    case EditOp::SelectAll: return QStringLiteral("SELECTALL");
    }
    // Reached only for a value outside the enum, which gets an empty command.
    return {};
}

void runSourceEdit(EditOp op, ::SourceView *view)
{
    // A null view does nothing.
    if (!view)
        return;
    switch (op) {
    case EditOp::Cut: view->cut(); break;
    case EditOp::Copy: view->copy(); break;
    case EditOp::Paste: view->paste(); break;
    case EditOp::Delete: view->deleteSelection(); break;
    case EditOp::SelectAll: view->selectAll(); break;
    }
}

} // namespace quorvel::shell
