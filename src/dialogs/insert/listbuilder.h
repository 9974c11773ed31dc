#pragma once

#include <QString>
#include <QStringList>

// The bulleted or numbered list that the list dialog inserts.
namespace quorvel {

struct ListInput {
    QStringList items{};   // List1, in order; empty items count
    bool numbered = false; // Option2 "تعداد رقمي" rather than Option1 "تعداد نقطي"
};

inline constexpr auto kMsgNoListItemSelected = "الرجاء اختيار بند لحذفه";
inline constexpr auto kTitleDeleteListItem = "حذف بند";

// <UL><LI>a</LI>...</UL> (or OL) on one line; item texts as typed.
QString buildList(const ListInput &input);

} // namespace quorvel
