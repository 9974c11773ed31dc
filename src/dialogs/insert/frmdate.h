#pragma once

#include "datebuilder.h"

#include <insertdialog.h>

class QCheckBox;
class QComboBox;

// "إدراج التاريخ والوقت": the date and time of the moment the dialog opened in the chosen
// styles, by default between markers that record the styles, inserted at the caret of
// the active page.
class frmDate : public quorvel::forms::InsertDialog
{
    Q_OBJECT

public:
    explicit frmDate(DocumentHost &host, const QDateTime &moment = QDateTime::currentDateTime(),
                     const QLocale &locale = QLocale::system());

    // What Insert would put into the page now.
    QString insertText() const;

    QComboBox *lstDates;
    QComboBox *lstTimes;
    QCheckBox *chUpd;

private:
    void onInsert() override;

    quorvel::DateTimeEntries m_entries; // filled once: the lists keep the opening moment
};
