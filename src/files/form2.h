#pragma once

#include "foldersettingsdialog.h"

// The page save properties dialog: shows and changes the active page's folder settings,
// creating the images folder and rewriting the folder's path.log. Nothing is saved.
class Form2 : public FolderSettingsDialog
{
    Q_OBJECT

public:
    explicit Form2(DocumentHost &host, QWidget *parent = nullptr);

protected:
    void applySettings() override;
};
