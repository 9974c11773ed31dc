/*
 * The Flash dialog adds width and height boxes, both defaulting to 128, to the shared media
 * layout. Once the file passes its check, it builds the tag from those boxes.
 */
#include "frmaddflash.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace quorvel;

frmaddflash::frmaddflash(DocumentHost &host)
    : MediaInsertDialog(host, "frmaddflash", MediaKind::Flash)
{
    Text5 = addLineField("Text5", QStringLiteral("العرض"), QStringLiteral("128"));
    Text4 = addLineField("Text4", QStringLiteral("الطول"), QStringLiteral("128"));
    finishLayout();
}

void frmaddflash::onInsert()
{
    if (const std::optional<InputProblem> problem = checkMediaFile(MediaKind::Flash, Text3->text()))
        return refuse(problem->message, Text3);
    const QString width = Text5->text();
    const QString height = Text4->text();
    // The sizes are read before insertFile and captured by reference. The lambda builds the tag
    // from them and from the file reference that insertFile passes.
    insertFile([&](const QString &reference) { return buildFlash(width, height, reference); });
}
