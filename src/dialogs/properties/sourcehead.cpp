#include "sourcehead.h"

#include "frmmain.h"
#include "sourceview.h"

#include <QPointer>

namespace quorvel {

bool writeHeadThroughSource(frmMain &form, const QString &title, PageEncoding encoding)
{
    QPointer<frmMain> guard(&form);
    form.showView(View::Source);
    if (!guard || form.view() != View::Source)
        return false;
    SourceView *source = form.sourceView();
    const QList<TextEdit> edits = pageHeadEdits(source->sourceText(), title, encoding);
    // From the last to the first, so that the places of the others stay where they were
    // found. The box holds single newlines.
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
        QString text = edit->text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        source->setSel(int(edit->start), int(edit->length));
        source->replaceSelection(text);
    }
    form.showView(View::Design);
    return guard && form.view() == View::Design;
}

} // namespace quorvel
