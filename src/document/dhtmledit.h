#pragma once

#include "htmlelement.h"
#include "pagecodec.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

// The design view: a WYSIWYG editing surface over the web engine, driven by our own
// editor script. Everything the program does to a page in the design view goes through
// this class; nothing above it touches JavaScript.
//
// Calls are synchronous for the caller: each waits for the engine in a local event loop
// with a time-out, so events may arrive meanwhile (callers tolerate that). A call that
// fails or times out has no effect and returns the neutral value.
class DHTMLEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ShowDetails READ ShowDetails WRITE setShowDetails NOTIFY showDetailsChanged)
    Q_PROPERTY(bool SnapToGrid READ SnapToGrid WRITE setSnapToGrid NOTIFY snapToGridChanged)

public:
    // QueryStatus values: 0 not supported, 1 disabled, 3 enabled, 7 latched, 11 ninched.
    enum Status { NotSupported = 0, Disabled = 1, Enabled = 3, Latched = 7, Ninched = 11 };
    // Error numbers of LoadDocument and SaveDocument (0: success).
    static constexpr int ErrFileAccess = 5;             // cannot write or read the file
    static constexpr qint64 ErrHtmlRefused = 0x80100004; // the HTML cannot be taken in
    // ExecCommand option: do not prompt the user.
    static constexpr int DontPromptUser = 2;

    explicit DHTMLEdit(QWidget *parent = nullptr);
    ~DHTMLEdit() override;

    // Document.
    QString DocumentHTML();                  // whole page: doctype, comments, no editing artefacts
    // Both replace the page and return once it is ready for editing (the undo history
    // starts afresh); DocumentComplete follows from the event loop. setDocumentHTML keeps
    // CurrentDocumentPath, against which the page's relative references load.
    bool setDocumentHTML(const QString &html);
    qint64 LoadDocument(const QString &path); // 0 or an error number; decoded in the page's charset
    qint64 SaveDocument(const QString &path); // 0 or an error number; atomic, page's own charset
    // The state of the page at one moment: two equal marks mean the same document with no
    // edit, undo or redo between them. A mark the page could not give equals no mark.
    struct ChangeMark {
        quint64 document = 0;
        qint64 edits = -1;
        bool isValid() const { return edits >= 0; }
        bool operator==(const ChangeMark &other) const
        {
            return isValid() && document == other.document && edits == other.edits;
        }
    };
    ChangeMark changeMark();
    // Why the last SaveDocument could not write its file (None after a success).
    quorvel::WriteFailure saveFailure() const;
    QString DocumentTitle();
    // The title as the page last reported it with a display change: no question to the
    // page, so it can be read at any time (the status bar reads it ten times a second).
    QString shownTitle() const;
    QString CurrentDocumentPath() const;
    bool isLoaded() const;                    // a document has completed loading
    void Refresh();
    void SetFocus();

    // Commands by their DECMD names ("BOLD", "SETFONTSIZE", "GETFORECOLOR", ...).
    QVariant ExecCommand(const QString &command, int option = 0, const QVariant &value = QVariant());
    int QueryStatus(const QString &command);
    static bool isAvailable(int status) { return status == Enabled || status == Latched || status == Ninched; }
    static bool isOn(int status) { return status == Latched; }

    // Selection: "None", "Text" or "Control".
    QString selectionType();
    // Inserts the fragment exactly as given at the caret or over the selected text; does
    // nothing while an object is selected. One step of the undo history.
    bool pasteHTML(const QString &html);
    // The parent element of the caret or of the end of the selected text; the object
    // itself when an object is selected.
    HtmlElement GetActiveElement();
    HtmlElement elementFromPoint(const QPoint &viewPos);
    HtmlElement bodyElement();
    HtmlElement element(quint64 handle); // a fresh snapshot, invalid when it is gone
    HtmlElement elementById(const QString &id); // invalid when there is none
    // Puts the caret (start == end) or a text selection into an element, by character
    // offsets in its text (end -1: to the end); selects an element as an object.
    bool selectText(quint64 handle, int start, int end);
    bool selectObject(quint64 handle);
    QString selectedText(); // the text of a text selection, empty otherwise
    // Where an element is shown, in view coordinates; empty when it is gone or not shown.
    QRect elementRect(quint64 handle);
    // Changes through the surface, each one step of the undo history.
    bool setElementAttribute(quint64 handle, const QString &name, const QString &value);
    bool removeElementAttribute(quint64 handle, const QString &name);
    // Several attributes of one element changed as ONE step of the undo history; a change
    // without a value removes its attribute. False when the element is gone or a name is
    // refused (the other changes still apply).
    using AttributeChange = ::AttributeChange;
    bool setElementAttributes(quint64 handle, const QList<AttributeChange> &changes);
    bool setElementInnerHTML(quint64 handle, const QString &html);
    bool setElementOuterHTML(quint64 handle, const QString &html);
    bool setDocumentTitle(const QString &title);

    bool ShowDetails() const;
    void setShowDetails(bool on);
    bool SnapToGrid() const;
    void setSnapToGrid(bool on);

    // Commands the surface carries out in C++ (its find, link and picture dialogs), looked
    // up by ExecCommand and QueryStatus before the editor script's own commands.
    struct NativeCommand {
        std::function<QVariant(DHTMLEdit &surface, int option, const QVariant &value)> exec;
        std::function<int(DHTMLEdit &surface)> status;
    };
    void registerNativeCommand(const QString &name, NativeCommand command);
    // Every command ExecCommand knows, in upper case (empty until a page has loaded).
    QStringList commandNames();

    // The find, link and picture dialogs of the surface.
    // Selects the next match of text after the selection (or from the top); false when
    // there is none. `options` as quorvel::FindOptions::toJson() writes them.
    bool findText(const QString &text, const QJsonObject &options);
    // What the link and picture dialogs would act on: {kind: "none" | "insert" | "edit", ...}.
    QJsonObject linkContext();
    QJsonObject imageContext();
    // Makes the selection, or the link at the caret, a link to address in target.
    void applyLink(const QString &address, const QString &target);
    // Gives the picture with this handle a new source and alternative text (one step).
    void updateImage(quint64 handle, const QString &source, const QString &alternative);

    // The commands whose status every display change reports with it (those the bars and
    // menus show), for every surface. QueryStatus answers them without asking the page
    // until a change made through the surface makes the reported state old.
    static void setWatchedCommands(const QStringList &commands);

    // Double-clicks on elements of these tags (upper case) do not run the surface's own
    // double-click action; the ondblclick signal still comes.
    void setDoubleClickCancelledFor(const QStringList &tags);

    // Spelling. A right click on a word the engine marks as misspelt comes with the word
    // and the engine's suggestions; they stay until the next right click.
    struct Misspelling {
        QString word;
        QStringList suggestions;
        QPoint position; // view coordinates of the right click
        bool isValid() const { return !word.isEmpty(); }
    };
    Misspelling misspellingAtMenu() const;
    // Puts replacement in place of that word: one step of the undo history. False when
    // there is no such word any more.
    bool replaceMisspelling(const QString &replacement);

Q_SIGNALS:
    // The element snapshots of the pointer events are light: handle, tag name and
    // attributes, plus the inner text for onclick, ondblclick, onmouseover and onmouseout
    // (not for the body and the root element); never inner or outer HTML. Ask element()
    // with the handle for a full snapshot.
    void DocumentComplete();
    void DisplayChanged();                        // selection or content changed
    void ShowContextMenu(int x, int y);           // view coordinates of the right click
    // The pointer came over another element (sent when the element changes).
    void onmousemove(const HtmlElement &underPointer);
    void onclick(const HtmlElement &underPointer, const HtmlElement &active);
    // Comes for the element double-clicked and then for each of its ancestors up to the
    // body, like an element event that bubbles.
    void ondblclick(const HtmlElement &element);
    // The pointer entered this element (or one inside it, coming from outside), and left
    // it. Outer elements are entered first; the body and root count as elements too.
    void onmouseover(const HtmlElement &element);
    void onmouseout(const HtmlElement &element);
    void showDetailsChanged(bool on);
    void snapToGridChanged(bool on);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int scriptCalls() const; // round trips to the page so far
    friend struct DHTMLEditTestAccess; // tests look into the editor script's state

    // Calls qv.api[function](...args) of the editor script and returns its JSON result
    // (Undefined on failure or time-out).
    QJsonValue callScript(const QString &function, const QJsonArray &args = QJsonArray());

    class Private;
    std::unique_ptr<Private> d;
};
