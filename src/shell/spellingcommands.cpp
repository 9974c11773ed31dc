/*
 * Reads the saved spell-check setting at start, applies it and shows it on the menu item, and
 * registers the command that switches spell checking and saves the choice. When the mnuExt pop-up
 * exists, it also gets a spelling menu.
 */
#include "spellingcommands.h"

#include "commandui.h"
#include "mfrmprogram.h"
#include "spellingmenu.h"

#include <frmmain.h>
#include <settingsstore.h>
#include <spelling.h>

#include <QAction>
#include <QMenu>

namespace quorvel::shell {

namespace {

const QString kSection = QStringLiteral("Program");
const QString kKey = QStringLiteral("SpellCheck");

} // namespace

void provideSpellingCommands(MfrmProgram &window)
{
    QAction *item = window.commands().action(QStringLiteral("mnuSpellCheck"));
    // A missing setting means on; only a value that trims to 0 turns it off.
    const bool on = GetSettingValue(kSection, kKey, QStringLiteral("1")).trimmed() != QLatin1String("0");
    spelling::setEnabled(on);
    if (item)
        item->setChecked(on);
    window.provide(QStringLiteral("spellCheck"), [item] {
        // With the item present, its checked state decides; without it, the current state is
        // flipped.
        const bool now = item ? item->isChecked() : !spelling::isEnabled();
        spelling::setEnabled(now);
        SaveSettingValue(kSection, kKey, now ? QStringLiteral("1") : QStringLiteral("0"));
    });
    if (QMenu *popup = window.commands().menu(QStringLiteral("mnuExt"))) {
        MfrmProgram *w = &window;
        // The editor is looked up on each call, so it follows the active form; when no form is
        // active, the lookup gives null.
        new SpellingMenu(popup, [w]() -> DHTMLEdit * {
            frmMain *form = w->activeForm();
            return form ? form->DHTML1 : nullptr;
        });
    }
}

} // namespace quorvel::shell
