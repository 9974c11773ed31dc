/*
 * Finds the window a dialog is parented to through the host's MDI area, and makes buddy labels
 * that also give their field its accessible name.
 */
#include "insertlayout.h"

#include "documenthost.h"

#include <QLabel>
#include <QMdiArea>

namespace quorvel {

QWidget *mainWindowOf(DocumentHost &host)
{
    QMdiArea *area = host.mdiArea();
    return area ? area->window() : nullptr;
}

QLabel *fieldLabel(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

} // namespace quorvel
