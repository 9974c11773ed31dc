#pragma once

#include "rtldialog.h"

#include <QPointer>

class DHTMLEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The design view's find dialog: modeless, one per surface (closing hides it, so it
// opens again with the last search), searching forward from the selection. When nothing
// more matches it says so, and the next search starts again from the top of the page.
class FindDialog : public RtlDialog
{
    Q_OBJECT

public:
    // Shows the surface's find dialog, creating it on first use.
    static FindDialog *showFor(DHTMLEdit *surface);

    // One "find next": true when a match was selected.
    bool findNext();

private:
    explicit FindDialog(DHTMLEdit *surface);

    QPointer<DHTMLEdit> m_surface;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QPushButton *m_findNext = nullptr;
    bool m_fromStart = false;
};
