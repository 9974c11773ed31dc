#pragma once

#include "pagesavedialog.h"

// The save dialog, shown for a page that has no file yet. Saving writes the page into
// the chosen folder and replaces its window by one opened on the saved file, with the
// folder's settings from its path.log.
class frmsave : public PageSaveDialog
{
    Q_OBJECT

public:
    explicit frmsave(DocumentHost &host, QWidget *parent = nullptr);

    // Writes the active page to the browser's target; true when it was written.
    bool Save();

protected:
    bool commit() override { return Save(); }
};
