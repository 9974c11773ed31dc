/*
 * Registers with the main window one command for each insertion dialog name and three media
 * commands, each of which opens its dialog against that window.
 */
#include "insertcommands.h"

#include "mfrmprogram.h"

#include <insertdialogs.h>
#include <mediainsertdialog.h>

#include <utility>

namespace quorvel::shell {

void provideInsertCommands(MfrmProgram &window)
{
    // The lambdas keep the window's address and are stored in that same window, so they never
    // outlive it.
    MfrmProgram *w = &window;
    for (const QString &name : insertDialogNames())
        window.provide(name, [w, name] { showInsertDialog(name, *w); });
    const std::pair<const char *, MediaKind> media[] = {
        {"frminsimage", MediaKind::Picture}, {"frmaddflash", MediaKind::Flash}, {"frmaddvideo", MediaKind::Media}};
    for (const auto &[name, kind] : media)
        window.provide(QLatin1String(name), [w, kind = kind] { showMediaDialog(kind, *w); });
}

} // namespace quorvel::shell
