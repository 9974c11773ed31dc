#pragma once

#include "insertpieces.h"

#include <QString>
#include <QStringList>

#include <optional>

// The link to a page or site that the link dialog inserts.
namespace quorvel {

struct AddLinkInput {
    QString address{};                           // Text1
    QString description{};                       // Text2, the link text
    QString target = QStringLiteral("_Default"); // Combo2
    QString title{};                             // Text3, shown when the mouse is over the link
};

inline constexpr auto kMsgNoLinkAddress = " يجب أن تدخل عنوان الوصلة";
inline constexpr auto kMsgNoLinkDescription = " يجب أن تدخل وصف للوصلة .. مثال: البرامج";

// The items of the target box, below its initial text "_Default".
QStringList addLinkTargets();

// The first empty box, in the order address, description.
std::optional<InputProblem> checkLink(const AddLinkInput &input);

// <a href="..." target="..." TITLE="..." >description</a>; the description and any line
// breaks in it or in the title stay as typed.
QString buildLink(const AddLinkInput &input);

} // namespace quorvel
