#pragma once

#include <QString>

// Values set inside right-to-left Arabic texts (status panels, hover information). Left
// alone, a path or an address is taken apart by the surrounding Arabic: "/home/a.htm"
// shows its slash at the wrong end and a Latin address is reordered around its
// punctuation. An isolate keeps the value whole, in its own direction.
namespace quorvel {

// A left-to-right value (a path, an address, a keyword): LRI ... PDI.
inline QString leftToRightIsolate(const QString &value)
{
    if (value.isEmpty())
        return value;
    return QChar(0x2066) + value + QChar(0x2069);
}

// A value whose direction is its own first strong letter (text from the page, a name the
// user gave): FSI ... PDI.
inline QString firstStrongIsolate(const QString &value)
{
    if (value.isEmpty())
        return value;
    return QChar(0x2068) + value + QChar(0x2069);
}

} // namespace quorvel
