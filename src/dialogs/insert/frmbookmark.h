#pragma once

#include <insertdialog.h>

class QLineEdit;

// "إدراج إشارة مرجعية": a named anchor in a paragraph of its own, inserted at the caret of
// the active page.
class frmbookmark : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmbookmark(DocumentHost &host);

    QLineEdit *Text1; // bookmark name

private:
    void onInsert() override;
};
