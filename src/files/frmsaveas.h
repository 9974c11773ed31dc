#pragma once

#include "pagesavedialog.h"

// The save-as dialog: writes the active page to a file of the user's choice; the page
// stays in its window, now named after that file, and takes the folder's settings when
// the folder has a path.log.
class frmsaveas : public PageSaveDialog
{
    Q_OBJECT

public:
    explicit frmsaveas(DocumentHost &host, QWidget *parent = nullptr);

    // Writes the active page to the browser's target; true when it was written.
    bool SaveAs();

protected:
    bool commit() override { return SaveAs(); }
};
