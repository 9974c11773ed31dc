#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// Turns a filter text of the form "description|*.a;*.b|description|*.c" into the filters
// of a Qt file dialog: "description (*.a *.b)", "description (*.c)". A description that
// already shows its patterns in brackets keeps them as written; an odd last part (a
// description without patterns) is left out.
QStringList qtFileFilters(const QString &filterText);

} // namespace quorvel
