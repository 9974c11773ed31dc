/*
 * Registers the page-file commands on the main window by name, each a lambda that calls a
 * page-file function with the window. The recent-pages menu is filled once here and again each
 * time the "recentPages" command runs.
 */
#include "pagecommands.h"

#include "commandui.h"
#include "mfrmprogram.h"

#include <pagefiles.h>

#include <QAction>
#include <QMenu>

namespace quorvel::shell {

namespace {

void fillRecentMenu(MfrmProgram &window, QMenu *menu)
{
    // Each fill appends, so the old entries are cleared first.
    menu->clear();
    const QStringList pages = recentPages();
    for (const QString &path : pages) {
        QAction *entry = menu->addAction(path);
        // The path is captured by value, so each entry opens the path it showed even after the
        // list changes.
        QObject::connect(entry, &QAction::triggered, &window, [&window, path] { openRecentPage(window, path); });
    }
    // An empty list still gets one disabled entry, so the submenu never opens blank.
    if (pages.isEmpty())
        menu->addAction(QStringLiteral("لا توجد صفحات"))->setEnabled(false);
}

} // namespace

void providePageCommands(MfrmProgram &window)
{
    MfrmProgram *w = &window;
    window.provide(QStringLiteral("NewBlankPage"), [w] { NewBlankPage(*w); });
    window.provide(QStringLiteral("Form1"), [w] { showNewPageDialog(*w); });
    window.provide(QStringLiteral("frmopen"), [w] { showOpenDialog(*w); });
    window.provide(QStringLiteral("Save"), [w] { ::Save(*w); });
    window.provide(QStringLiteral("SaveAs"), [w] { ::SaveAs(*w); });
    window.provide(QStringLiteral("Form2"), [w] { showSaveSettingsDialog(*w); });
    QMenu *recent = window.commands().menu(QStringLiteral("mnuRecent"));
    // Without an "mnuRecent" menu, the "recentPages" command is not registered at all.
    if (recent) {
        window.provide(QStringLiteral("recentPages"), [w, recent] { fillRecentMenu(*w, recent); });
        fillRecentMenu(window, recent);
    }
}

} // namespace quorvel::shell
