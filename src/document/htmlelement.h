#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <optional>

// An element of the page as the program sees it: a snapshot taken from the editing
// surface, plus a handle through which the surface finds the live element again.
// Snapshots do not follow later edits; ask the surface again when in doubt.
struct HtmlElement {
    quint64 handle = 0;  // the surface's reference to the live element; 0: no element
    QString tagName;     // upper case, as the engine reports it ("TD", "IMG", "P")
    QString innerText;
    QString innerHTML;
    QString outerHTML;
    // Attributes as written in the page, in document order. Names are compared without
    // regard to case (bgColor and bgcolor are the same attribute).
    QList<QPair<QString, QString>> attributes;

    bool isValid() const { return handle != 0; }
    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name) const; // empty when absent
};

// One change of an element's attribute: a value sets it, no value removes it.
struct AttributeChange {
    QString name;
    std::optional<QString> value;
    friend bool operator==(const AttributeChange &, const AttributeChange &) = default;
};

Q_DECLARE_METATYPE(HtmlElement)
