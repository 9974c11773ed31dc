#pragma once

#include "insertdialog.h"

class QPlainTextEdit;

namespace quorvel::forms {

// "لصق شفرة HTML": any HTML the user pastes, inserted at the caret with a full stop before
// each script tag; in the source view the inserted text stays selected.
class Form4 : public InsertDialog
{
    Q_OBJECT

public:
    Form4(DocumentHost *host, QWidget *parent = nullptr);

protected:
    void onInsert() override;

private:
    void pasteClipboard();

    QPlainTextEdit *Text1 = nullptr;
};

} // namespace quorvel::forms
