#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The items of a drop-down navigation menu while the user builds it: per item the text
// shown in the menu, the address line shown for it in the dialog ("{address} - {target}")
// and the option value the script reads ("{address};{target code}"); both empty for an
// item that leads nowhere.
namespace quorvel::forms {

// Where an item's address opens; the code is the position in this list.
QStringList menuTargetTexts();   // "نفس الاطار", "إطار جديد", "نافذة جديدة"

struct MenuItem {
    QString text;
    QString display;
    QString value;
    friend bool operator==(const MenuItem &, const MenuItem &) = default;
};

enum class AddRefusal {
    NoText,     // "الرجاء إدخال النص لبند القائمة الجديد"
    Duplicate,  // "هذا البند موجود مسبقا"
    NoAddress,  // "الرجاء إدخال عنوان الوصلة للبند"
};
QString addRefusalMessage(AddRefusal refusal);

// Messages of the menu dialog outside adding.
QString noItemChosenMessage();   // "الرجاء اختيار بند"
QString noMenuNameMessage();     // "الرجاء ادخال اسم للقائمة"

class MenuItemList
{
public:
    // Adds an item at the end, or says why not. A text already in the list, compared
    // exactly (case and every character counting), is refused. With `redirect` clear the
    // address is not asked for and the item gets no address.
    std::optional<AddRefusal> add(const QString &text, bool redirect, const QString &address,
                                  int targetCode);
    // Removes the item at `index`; false (nothing changes) when there is none.
    bool remove(int index);
    // The address line shown for the item; the option value keeps the address it was
    // added with.
    void setDisplay(int index, const QString &display);

    const QList<MenuItem> &items() const { return m_items; }
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }

private:
    QList<MenuItem> m_items;
};

} // namespace quorvel::forms
