/*
 * The video and sound dialog is the shared media layout with no extra fields. After the file
 * check, buildMedia makes the tag from the file reference.
 */
#include "frmaddvideo.h"

#include <QLineEdit>

using namespace quorvel;

frmaddvideo::frmaddvideo(DocumentHost &host)
    : MediaInsertDialog(host, "frmaddvideo", MediaKind::Media)
{
    finishLayout();
}

void frmaddvideo::onInsert()
{
    if (const std::optional<InputProblem> problem = checkMediaFile(MediaKind::Media, Text3->text()))
        return refuse(problem->message, Text3);
    insertFile(&buildMedia);
}
