#pragma once

#include <QString>

// The raw-HTML dialog's rewriting of the pasted text.
namespace quorvel::forms {

// `oldstring` with every occurrence of `oldletter` (found ignoring case, left to right,
// never overlapping) replaced by `newletter`. An empty `oldletter` changes nothing.
QString Replace(const QString &oldstring, const QString &newletter, const QString &oldletter);

// Every "<script" (any case) written ".<script", as the program writes every script it
// inserts; a text that already holds ".<script" gets a second full stop.
QString markScripts(const QString &html);

} // namespace quorvel::forms
