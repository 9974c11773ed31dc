#pragma once

#include <QString>

#include <functional>

class DocumentHost;

struct InsertOptions {
    // In the source view the inserted text stays selected (symbols, pasted HTML).
    bool selectInSource = false;
};

// The one way generated HTML reaches a page: puts `html` at the caret of the host's
// active document window, in whichever view can take it. The design view parses it into
// the page over the selected text (nothing while an object is selected as a whole); the
// source view takes it as plain text over its selection; the preview takes nothing.
// With no window open nothing happens. Nothing is reported.
void InsertHTML(DocumentHost *host, const QString &html, InsertOptions options = {});

// Tests take the text a dialog inserts here instead of a page; an empty hook puts the
// page back.
using InsertHook = std::function<void(DocumentHost *host, const QString &html, InsertOptions options)>;
void setInsertHook(InsertHook hook);
