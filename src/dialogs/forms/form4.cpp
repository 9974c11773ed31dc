/*
 * Builds the dialog for pasting raw HTML, with a button that inserts the clipboard text at the
 * editor's cursor. On Insert the editor's text is passed through markScripts, written back into
 * the editor and then read again for insertion with selectInSource set.
 */
#include "form4.h"

#include "rawhtml.h"

#include <inserthtml.h>

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel::forms {

Form4::Form4(DocumentHost *host, QWidget *parent)
    : InsertDialog(host, "Form4", QStringLiteral("لصق شفرة HTML"), parent, {"Command2", "Command1"})
{
    auto *instruction = new QLabel(QStringLiteral("قم بلصق شفرة HTML التي تريدها ثم اضغط زر إدراج ، وسوف يتم "
                                                  "إدراج الشفرة في مكان مؤشر النص"),
                                   this);
    instruction->setWordWrap(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("شفرة HTML"));
    Text1->setMinimumSize(480, 260);
    instruction->setBuddy(Text1);
    auto *paste = new QPushButton(QStringLiteral("لصق"), this);
    paste->setObjectName(QStringLiteral("Command3"));
    auto *pasteRow = new QHBoxLayout;
    pasteRow->addWidget(paste);
    pasteRow->addStretch();
    body()->addWidget(instruction);
    body()->addWidget(Text1);
    body()->addLayout(pasteRow);
    connect(paste, &QPushButton::clicked, this, &Form4::pasteClipboard);
    finishLayout();
}

void Form4::pasteClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // insertText replaces any selection in the editor, so pasting over selected code swaps it out.
    if (clipboard)
        Text1->textCursor().insertText(clipboard->text());
}

void Form4::onInsert()
{
    // The marked text is written back into the editor first, so the text that is inserted is
    // exactly the text the editor shows.
    Text1->setPlainText(markScripts(Text1->toPlainText()));
    InsertOptions options;
    // Asks for the inserted text to stay selected when the document is in source view.
    options.selectInSource = true;
    insertAndClose(Text1->toPlainText(), options);
}

} // namespace quorvel::forms
