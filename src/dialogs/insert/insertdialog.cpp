/*
 * The common base of the insertion dialogs. It parents each dialog to the host's main window, lays
 * out the Insert and Cancel row and checks input with a message and focus. It also hands the
 * finished HTML to InsertHTML before closing.
 */
#include "insertdialog.h"

#include "dialogframe.h"
#include "documenthost.h"
#include "inserthtml.h"
#include "messages.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

namespace quorvel {

namespace {

QWidget *mainWindowOf(DocumentHost &host)
{
    QMdiArea *area = host.mdiArea();
    // Without an MDI area the dialog gets no parent window.
    return area ? area->window() : nullptr;
}

} // namespace

InsertDialog::InsertDialog(DocumentHost &host, const QString &objectName, const QString &title)
    : QDialog(mainWindowOf(host)), m_host(host)
{
    setObjectName(objectName);
    setWindowTitle(title);
}

QPushButton *InsertDialog::addButtons(QBoxLayout *layout, const QString &insertName, const QString &cancelName)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *insert = new QPushButton(QStringLiteral("إدراج"), this);
    insert->setObjectName(insertName);
    // Insert is the default button, so Enter presses it; Cancel is kept from becoming the default
    // when it gets the focus.
    insert->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    cancel->setObjectName(cancelName);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(insert);
    row->addWidget(cancel);
    layout->addLayout(row);
    return insert;
}

QLabel *fieldLabel(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

bool InsertDialog::passes(const std::optional<InputProblem> &problem)
{
    if (!problem)
        return true;
    showPlainMessage(this, problem->message);
    // A focus name with no matching child still returns false; only the focus step is skipped.
    if (auto *field = findChild<QWidget *>(problem->focus))
        field->setFocus();
    return false;
}

void InsertDialog::insertAndClose(const QString &html, Selection selection)
{
    // The selectInSource option is set only for KeepInserted; Caret leaves it false.
    InsertHTML(&m_host, html, InsertOptions{.selectInSource = selection == Selection::KeepInserted});
    close();
}

void InsertDialog::finishFrame()
{
    setUpDialogFrame(this);
    centreDialog(this);
}

} // namespace quorvel
