#pragma once

#include "mediainsertdialog.h"

// "إدراج ملف فيديو أو صوتي": a video or sound file, inserted at the caret of the active page.
class frmaddvideo : public MediaInsertDialog
{
    Q_OBJECT

public:
    explicit frmaddvideo(DocumentHost &host);

private:
    void onInsert() override;
};
