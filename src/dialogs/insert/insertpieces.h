#pragma once

#include <QString>

// Pieces every insertion builder shares.
namespace quorvel {

// A check of a dialog's input that failed: the message shown (OK button only) and the
// object name of the control that gets the focus afterwards.
struct InputProblem {
    QString message;
    QString focus;
    friend bool operator==(const InputProblem &, const InputProblem &) = default;
};

// A typed value written between double quotes of an attribute: a `"` would end the value
// early and break the tag, so it becomes `&quot;`. Nothing else is rewritten: an `&` or a
// `<` stays as typed, because the page's author may mean an entity or markup there.
QString quotedValue(const QString &typed);

} // namespace quorvel
