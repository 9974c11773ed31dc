/*
 * Keeps saved values as name/value pairs in write order. Reading and writing both find a name by
 * linear search from the front.
 */
#include <tinzel/propertybag.h>

PropertyBag::~PropertyBag() = default;

MemoryPropertyBag::MemoryPropertyBag() = default;
MemoryPropertyBag::~MemoryPropertyBag() = default;

QVariant MemoryPropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue)
{
    for (const auto &entry : std::as_const(m_entries)) {
        if (entry.first == name)
            return entry.second;
    }
    return defaultValue;
}

void MemoryPropertyBag::WriteProperty(const QString &name, const QVariant &value)
{
    for (auto &entry : m_entries) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    // A new name is appended, so entries() lists names in the order they were first written.
    m_entries.append({name, value});
}

const QList<QPair<QString, QVariant>> &MemoryPropertyBag::entries() const
{
    return m_entries;
}

void MemoryPropertyBag::clear()
{
    m_entries.clear();
}
