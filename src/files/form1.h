#pragma once

#include "foldersettingsdialog.h"

// The new-page dialog for a page that can take pictures: it records the page folder and
// the images folder in the folder's path.log, creates the images folder and opens a new
// page with these settings.
class Form1 : public FolderSettingsDialog
{
    Q_OBJECT

public:
    explicit Form1(DocumentHost &host, QWidget *parent = nullptr);

    QPushButton *Command5 = nullptr; // take the active page's settings

protected:
    void applySettings() override;

private:
    void takeActivePageSettings();
};
