#pragma once

#include "commandtable.h"

#include <QString>

#include <functional>

class frmMain;

namespace quorvel::shell {

class CommandUi;
class PreviewPrinting;

// Carries out a command of the table on the active page: a surface command, an edit
// operation of the view shown, a check-mark toggle, printing, or what another unit or the
// main window provides. Having no active page is normal: the command then does nothing.
class CommandDispatcher
{
public:
    struct Context {
        std::function<frmMain *()> activeForm;
        std::function<void()> refreshEditBar;
        std::function<void(const QString &name)> runProvided;
        std::function<void(const QString &name)> runOwn;
        CommandUi *ui = nullptr;
        PreviewPrinting *printing = nullptr;
    };

    explicit CommandDispatcher(Context context);

    void dispatch(const CommandSpec &command);

private:
    void component(const CommandSpec &command);
    void viewEdit(const CommandSpec &command);
    void sourceEdit(const CommandSpec &command);
    void toggle(const CommandSpec &command);
    void print(const CommandSpec &command);

    Context m;
};

} // namespace quorvel::shell
