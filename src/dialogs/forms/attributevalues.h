#pragma once

#include <QString>

// Attribute values written into generated tags. Values go in as typed; only what would
// break the tag around them is rewritten.
namespace quorvel::forms {

// For a value inside double quotes: each `"` becomes `&quot;`, so the value cannot end
// the attribute early.
QString insideQuotes(const QString &value);

// For a value written without quotes: a simple value stays bare; a value that is empty
// or holds a blank, `"`, `'`, `=`, `<`, `>` or a backquote is put in double quotes
// (through insideQuotes), because bare it would swallow or split its neighbours:
// `name= value=1` would make "value=1" the name.
QString bareOrQuoted(const QString &value);

} // namespace quorvel::forms
