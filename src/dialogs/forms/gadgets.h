#pragma once

#include <QString>

#include <span>

// The ready-made gadgets: fixed blocks of HTML and script, each inserted whole by one
// command. Their texts are files compiled into the program.
namespace quorvel::forms {

struct Gadget {
    const char *command;   // the command that inserts it (backword, clacut, sYahoo, ...)
    const char *file;      // its file among the compiled-in gadget texts
};

std::span<const Gadget> gadgetCatalogue();

// The text of the gadget inserted by `command`, read as UTF-8 with every line ending in
// CR LF whatever the checkout did, and without a line break after its last line. Empty
// for a command that inserts no gadget.
QString gadgetText(const QString &command);

// Every line break (LF, CR LF or CR) written as CR LF.
QString withCrLf(const QString &text);

} // namespace quorvel::forms
