#include "sourceedit.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace quorvel::shell {

namespace {

// The cursor reports line breaks inside a selection as paragraph separators; the
// clipboard and every other program expect plain line breaks.
QString selectedPlainText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

std::optional<EditOp> editOpFromName(const QString &name)
{
    if (name == QLatin1String("Cut"))
        return EditOp::Cut;
    if (name == QLatin1String("Copy"))
        return EditOp::Copy;
    if (name == QLatin1String("Paste"))
        return EditOp::Paste;
    if (name == QLatin1String("Delete"))
        return EditOp::Delete;
    if (name == QLatin1String("SelectAll"))
        return EditOp::SelectAll;
    return std::nullopt;
}

QString designCommandOf(EditOp op)
{
    switch (op) {
    case EditOp::Cut: return QStringLiteral("CUT");
    case EditOp::Copy: return QStringLiteral("COPY");
    case EditOp::Paste: return QStringLiteral("PASTE");
    case EditOp::Delete: return QStringLiteral("DELETE");
    case EditOp::SelectAll: return QStringLiteral("SELECTALL");
    }
    return {};
}

void runSourceEdit(EditOp op, QPlainTextEdit *box, QClipboard *clipboard)
{
    if (!box)
        return;
    QTextCursor cursor = box->textCursor();
    switch (op) {
    case EditOp::Cut:
        if (!clipboard)
            return;
        clipboard->clear();
        clipboard->setText(selectedPlainText(cursor));
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
        break;
    case EditOp::Copy:
        if (!clipboard)
            return;
        clipboard->clear();
        clipboard->setText(selectedPlainText(cursor));
        break;
    case EditOp::Paste: {
        if (!clipboard)
            return;
        const QString text = clipboard->text();
        if (text.isEmpty())
            return;
        cursor.insertText(text);
        box->setTextCursor(cursor);
        break;
    }
    case EditOp::Delete:
        if (!cursor.hasSelection())
            return;
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
        break;
    case EditOp::SelectAll:
        box->selectAll();
        break;
    }
}

} // namespace quorvel::shell
