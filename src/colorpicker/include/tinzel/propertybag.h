#pragma once

#include <tinzel/tinzel_export.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The host's store for a control's saved values: a form description written by a
// designer and read back when the form is loaded. The control decides what to store
// (values equal to their default are left out) and the order; the bag only keeps names
// and values.
class TINZEL_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();

    // The value stored under name, or defaultValue when there is none.
    virtual QVariant ReadProperty(const QString &name, const QVariant &defaultValue) = 0;
    virtual void WriteProperty(const QString &name, const QVariant &value) = 0;
};

// A bag held in memory, in the order the values were written; enough for hosts that
// serialise the pairs themselves, and for tests.
class TINZEL_EXPORT MemoryPropertyBag : public PropertyBag
{
public:
    MemoryPropertyBag();
    ~MemoryPropertyBag() override;

    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) override;
    // Writing a name again replaces its value in place.
    void WriteProperty(const QString &name, const QVariant &value) override;

    const QList<QPair<QString, QVariant>> &entries() const;
    void clear();

private:
    QList<QPair<QString, QVariant>> m_entries;
};
