#pragma once

#include "sourcecolormap.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCharFormat>

#include <array>
#include <functional>

class QProgressBar;

// The source view of a document window (the box `rt1`): the page's HTML as plain text,
// read left to right even inside the right-to-left program, with Arabic runs shaped and
// ordered inside it, in Tahoma 9 points.
//
// Colours are given only when asked (colourAll(), on each entry into the source view) and
// then stay on their characters while the user edits: typed or inserted text takes the
// colour at the caret and nothing is coloured again until the next colourAll(). The
// colours are kept per line and handed to each line's layout as it comes into sight, so
// neither colouring nor scrolling repaints anything per coloured range.
//
// Positions are offsets into sourceText(), a line break counting one character.
class SourceView : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The four source colours as colour integers (&H00BBGGRR), in role order: tag blue,
    // attribute name red, attribute value dark green, declaration magenta.
    static constexpr std::array<qint32, 4> DefaultSourceColors = {0xFF0000, 0x0000FF, 0x008000, 0xFF00FF};
    // QColors from colour integers (red in the lowest byte).
    static std::array<QColor, 4> colorsFromIntegers(const std::array<qint32, 4> &bgr);

    explicit SourceView(QWidget *parent = nullptr);
    ~SourceView() override;

    // Colours the whole text: tags in sourceColors[0], attribute names with their "=" in
    // [1], attribute values in [2], tags that begin "<!" in [3]; text between tags keeps
    // the default colour. Earlier colours are dropped first. With a progress bar, its
    // value follows the work (0 to its maximum) and the window is repainted between
    // slices of a large text, without taking user input meanwhile. Returns false when the
    // colouring was cut short (the text changed or the view went away meanwhile); the text
    // is then left uncoloured. The document window calls this (or loadColoured()) on each
    // entry into the source view, with its SourceColors through colorsFromIntegers().
    bool colourAll(const std::array<QColor, 4> &sourceColors, QProgressBar *progress = nullptr);
    // setPlainText(text) and colourAll() in one, scanning `text` itself rather than a copy
    // taken back out of the box: the quicker way to enter the source view. With a progress
    // bar, a large text is also loaded in slices: the bar follows the load and then the
    // colouring, the window is repainted meanwhile and the box only once it is complete.
    // Returns false when cut short as colourAll() is; a load cut short by another change of
    // the text leaves what had been loaded.
    bool loadColoured(const QString &text, const std::array<QColor, 4> &sourceColors,
                      QProgressBar *progress = nullptr);
    // Drops every colour.
    void clearColours();
    bool isColoured() const { return !m_colors.isEmpty(); }
    // The colours as they stand, line by line (follows edits).
    const quorvel::SourceColorMap &colorMap() const { return m_colors; }

    // The text exactly as held: line breaks as "\n", no-break spaces kept (toPlainText()
    // turns them into blanks).
    QString sourceText() const;

    // The selection as a rich text box offers it: start, length, text.
    int selStart() const;
    int selLength() const;
    QString selText() const;
    // Selects `length` characters from `start` (both clamped to the text) and shows them.
    void setSel(int start, int length);
    // The line (0-based) that holds a position.
    int lineFromChar(int position) const;

    // Puts text in place of the selection, or at the caret when nothing is selected, as
    // plain text with the colour at the caret (it is not coloured). With selectInserted
    // the inserted text is left selected; otherwise the caret goes after it.
    void replaceSelection(const QString &text, bool selectInserted = false);
    void insertAtCaret(const QString &text) { replaceSelection(text); }

    // The source-view edit commands of the main window, with the selection as plain text.
    // They hide QPlainTextEdit's slots of the same names on purpose. With nothing
    // selected, cut and copy leave the clipboard as it is.
    void cut();             // clipboard cleared, selected text into it, selection removed
    void copy();            // clipboard cleared, selected text into it
    void paste();           // the clipboard's text in place of the selection; no text: nothing
    void deleteSelection(); // the selection removed; nothing selected: nothing

    bool hasSelectedText() const;
    // The clipboard holds a non-empty text (what the paste button follows).
    static bool canPaste();
    // Sends editStateChanged with the state as it is now (for a window that comes to the
    // front, whose buttons must follow its own selection).
    void announceEditState();

Q_SIGNALS:
    // At every change of the selection or caret, and when the clipboard changes: whether
    // cut, copy and delete (a selection) and paste (clipboard text) can act.
    void editStateChanged(bool hasSelection, bool canPaste);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Runs work unless a colouring is already under way; safe if the view goes meanwhile.
    bool guarded(const std::function<bool()> &work);
    bool loadSlices(const QString &text, QProgressBar *progress);
    bool colourSlices(const QString &text, const std::array<QColor, 4> &sourceColors,
                      QProgressBar *progress, int progressFrom);
    void onContentsChange(int position, int removed, int added);
    // Gives the lines in sight their colours, if they changed.
    void applyVisibleColours();
    bool applyColours(const QTextBlock &block, QList<QTextLayout::FormatRange> &scratch);

    quorvel::SourceColorMap m_colors;
    std::array<QTextCharFormat, 4> m_formats;
    bool m_colouring = false;
    QElapsedTimer m_sinceEvents; // since the window was last let repaint during the work
    quint64 m_edits = 0; // counts changes of the text, to notice one during colourAll()
};
