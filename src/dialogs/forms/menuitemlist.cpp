/*
 * Keeps the items of the navigation menu being built and supplies the menu dialog's fixed texts.
 * add checks in a fixed order: empty text first, then a duplicate text, then a missing address,
 * and only then appends. remove and setDisplay ignore an index that is out of range.
 */
#include "menuitemlist.h"

namespace quorvel::forms {

QStringList menuTargetTexts()
{
    return {QStringLiteral("نفس الاطار"), QStringLiteral("إطار جديد"), QStringLiteral("نافذة جديدة")};
}

QString addRefusalMessage(AddRefusal refusal)
{
    switch (refusal) {
    case AddRefusal::NoText: return QStringLiteral("الرجاء إدخال النص لبند القائمة الجديد");
    case AddRefusal::Duplicate: return QStringLiteral("هذا البند موجود مسبقا");
    // NoAddress, and any value outside the enum, fall through to the address message below.
    case AddRefusal::NoAddress: break;
    }
    return QStringLiteral("الرجاء إدخال عنوان الوصلة للبند");
}

QString noItemChosenMessage()
{
    return QStringLiteral("الرجاء اختيار بند");
}

QString noMenuNameMessage()
{
    return QStringLiteral("الرجاء ادخال اسم للقائمة");
}

std::optional<AddRefusal> MenuItemList::add(const QString &text, bool redirect, const QString &address,
                                            int targetCode)
{
    if (text.isEmpty())
        return AddRefusal::NoText;
    for (const MenuItem &item : m_items) {
        if (item.text == text)
            return AddRefusal::Duplicate;
    }
    if (redirect && address.isEmpty())
        return AddRefusal::NoAddress;
    MenuItem item{text, QString(), QString()};
    if (redirect) {
        const QStringList targets = menuTargetTexts();
        // For example, add("Home", true, "index.html", 1) gives the display "index.html - إطار
        // جديد" and the value "index.html;1". A code outside 0 to 2 leaves the target text empty
        // but still writes the number into the value.
        const QString target = targetCode >= 0 && targetCode < targets.size() ? targets.at(targetCode) : QString();
        item.display = address + QLatin1String(" - ") + target;
        item.value = address + QLatin1Char(';') + QString::number(targetCode);
    }
    m_items.append(item);
    return std::nullopt;
}

bool MenuItemList::remove(int index)
{
    if (index < 0 || index >= m_items.size())
        return false;
    m_items.removeAt(index);
    return true;
}

void MenuItemList::setDisplay(int index, const QString &display)
{
    if (index >= 0 && index < m_items.size())
        m_items[index].display = display;
}

} // namespace quorvel::forms
