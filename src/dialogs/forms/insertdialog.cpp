/*
 * Builds the shared frame of the insertion dialogs: a body box holding a form of labelled rows,
 * above a row with Insert and Cancel buttons. Subclasses add fields through addLineField and
 * addColorField, implement onInsert, and call finishLayout last. onInsert either calls
 * insertAndClose, which hands the HTML to InsertHTML for the host and closes the dialog, or calls
 * refuse, which shows a message and leaves the dialog open.
 */
#include "insertdialog.h"

#include "formcolors.h"

#include <dialogframe.h>
#include <inserthtml.h>
#include <messages.h>
#include <tinzel/colorpicker.h>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel::forms {

InsertDialog::InsertDialog(DocumentHost *host, const char *name, const QString &caption, QWidget *parent,
                           ButtonNames buttons)
    : QDialog(parent)
    , m_host(host)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // With WA_DeleteOnClose every close, whether by Insert or Cancel, also deletes the dialog, so
    // nothing of it may be used after insertAndClose.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *outer = new QVBoxLayout(this);
    m_body = new QVBoxLayout;
    m_fields = new QFormLayout;
    // The form sits inside m_body, so subclasses can add parts below the rows through body().
    m_body->addLayout(m_fields);
    outer->addLayout(m_body);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_insert = new QPushButton(QStringLiteral("إدراج"), this);
    m_insert->setObjectName(QLatin1String(buttons.insert));
    m_insert->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("إلغاء الأمر"), this);
    cancel->setObjectName(QLatin1String(buttons.cancel));
    row->addWidget(m_insert);
    row->addWidget(cancel);
    outer->addLayout(row);

    connect(m_insert, &QPushButton::clicked, this, [this] { onInsert(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QLineEdit *InsertDialog::addLineField(const char *name, const QString &label, const QString &text,
                                      const QString &unit)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    auto *caption = new QLabel(label, this);
    caption->setBuddy(edit);
    edit->setAccessibleName(label);
    // With a unit, the field and its unit label share one row layout, and the caption still names
    // the field as its buddy.
    if (unit.isEmpty()) {
        m_fields->addRow(caption, edit);
    } else {
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit, this));
        m_fields->addRow(caption, row);
    }
    return edit;
}

ColorPicker *InsertDialog::addColorField(const char *name, const QString &label, qint32 color)
{
    auto *picker = new ColorPicker(this);
    picker->setObjectName(QLatin1String(name));
    picker->setColor(color);
    picker->setAccessibleName(label);
    auto *caption = new QLabel(label, this);
    caption->setBuddy(picker);
    m_fields->addRow(caption, picker);
    return picker;
}

void InsertDialog::insertAndClose(const QString &html)
{
    // Forwards default-constructed InsertOptions.
    insertAndClose(html, InsertOptions{});
}

void InsertDialog::insertAndClose(const QString &html, const InsertOptions &options)
{
    InsertHTML(m_host, html, options);
    close();
}

void InsertDialog::refuse(const QString &message, QWidget *field)
{
    showPlainMessage(this, message);
    // The field may be null, in which case only the message shows.
    if (field)
        field->setFocus();
}

void InsertDialog::finishLayout()
{
    setUpDialogFrame(this);
    centreDialog(this);
}

QString pickerColorText(const ColorPicker *picker)
{
    // TranslateColor turns a system colour into the colour it shows now, before it is written as
    // HTML colour text.
    return ColorToHtml(ColorPicker::TranslateColor(picker->Color()));
}

} // namespace quorvel::forms
