#pragma once

#include "insertpieces.h"

#include <QString>

#include <optional>

// The named anchor that the bookmark dialog inserts, in a paragraph of its own.
namespace quorvel {

inline constexpr auto kMsgNoBookmarkName = " يجب أن تدخل اسم الاشارة المرجعية";

// An empty name (Text1).
std::optional<InputProblem> checkBookmark(const QString &name);

// <p><a name="name"></a></p>
QString buildBookmark(const QString &name);

} // namespace quorvel
