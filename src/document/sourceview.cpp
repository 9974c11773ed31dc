#include "sourceview.h"

#include "colorconv.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using quorvel::SourceColorizer;
using quorvel::SourceColorRange;
using quorvel::SourceColorRun;

namespace {

// Characters scanned between two updates of the progress bar, and the time after which
// the window is let repaint itself (user input waits until the end).
constexpr qsizetype SliceCharacters = 1 << 20;
constexpr qint64 EventInterval = 40; // milliseconds
// The part of the bar that loading a large text fills before colouring it.
constexpr int LoadShare = 80;

QString withNewlines(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace

std::array<QColor, 4> SourceView::colorsFromIntegers(const std::array<qint32, 4> &bgr)
{
    std::array<QColor, 4> colors;
    for (size_t i = 0; i < bgr.size(); ++i) {
        const quorvel::Rgb rgb = quorvel::ColorToRGB(bgr[i]);
        colors[i] = QColor(rgb.red, rgb.green, rgb.blue);
    }
    return colors;
}

SourceView::SourceView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("rt1"));
    // Markup reads left to right whatever the program's direction; the text layout still
    // orders and shapes each Arabic run inside a line.
    setLayoutDirection(Qt::LeftToRight);
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    document()->setDefaultTextOption(option);

    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    connect(document(), &QTextDocument::contentsChange, this, &SourceView::onContentsChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &SourceView::announceEditState);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SourceView::announceEditState);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &SourceView::announceEditState);
}

SourceView::~SourceView() = default;

bool SourceView::colourAll(const std::array<QColor, 4> &sourceColors, QProgressBar *progress)
{
    // The scan runs over the document's own text, whose positions are the view's.
    const QString text = document()->toRawText();
    m_sinceEvents.invalidate(); // the first slice shows the bar at once
    return guarded([&] { return colourSlices(text, sourceColors, progress, 0); });
}

bool SourceView::loadColoured(const QString &text, const std::array<QColor, 4> &sourceColors,
                              QProgressBar *progress)
{
    m_sinceEvents.invalidate(); // the first slice shows the bar at once
    return guarded([&] {
        clearColours(); // the old colours need not follow the text out
        // The load takes most of the time: with a bar it goes in slices and fills the
        // first part of it.
        int colourFrom = 0;
        if (progress && text.size() > SliceCharacters) {
            if (!loadSlices(text, progress))
                return false;
            colourFrom = LoadShare;
        } else {
            setPlainText(text);
        }
        // The box turns "\r\n" into one line break: then its positions differ from the
        // text's, and its own copy has to be scanned. (A lone "\r" becomes a line break
        // where it stands, and the scan takes either for one.)
        const bool samePositions = document()->characterCount() - 1 == text.size();
        return colourSlices(samePositions ? text : document()->toRawText(), sourceColors, progress,
                            colourFrom);
    });
}

bool SourceView::guarded(const std::function<bool()> &work)
{
    if (m_colouring)
        return false;
    m_colouring = true;
    QPointer<SourceView> self(this);
    const bool done = work();
    if (!self)
        return false; // closed meanwhile: touch nothing
    m_colouring = false;
    return done;
}

bool SourceView::loadSlices(const QString &text, QProgressBar *progressBar)
{
    QPointer<SourceView> self(this);
    QPointer<QProgressBar> progress(progressBar);
    progress->setRange(0, 100);
    progress->setValue(0);

    // As setPlainText: a fresh text, no undo history, not modified, caret at the start.
    // Nothing of the box is painted until the whole text is in.
    clear();
    viewport()->setUpdatesEnabled(false);
    QTextDocument *doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    bool done = true;
    for (qsizetype from = 0; from < text.size();) {
        // Slices end after a "\n", so that no "\r\n" is cut in two.
        const qsizetype newline = text.indexOf(u'\n', from + SliceCharacters);
        const qsizetype to = newline < 0 ? text.size() : newline + 1;
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text.sliced(from, to - from));
        from = to;
        if (progress)
            progress->setValue(int(from * LoadShare / text.size()));
        if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < EventInterval)
            continue;
        const quint64 edits = m_edits;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sinceEvents.start();
        if (!self)
            return false;
        if (m_edits != edits) {
            done = false; // someone else changed the text meanwhile: leave it to them
            break;
        }
    }
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    moveCursor(QTextCursor::Start);
    viewport()->setUpdatesEnabled(true);
    return done;
}

bool SourceView::colourSlices(const QString &text, const std::array<QColor, 4> &sourceColors,
                              QProgressBar *progressBar, int progressFrom)
{
    clearColours();
    for (size_t i = 0; i < m_formats.size(); ++i) {
        m_formats[i] = QTextCharFormat();
        m_formats[i].setForeground(sourceColors[i]);
    }

    const quint64 edits = m_edits;
    QPointer<SourceView> self(this);
    QPointer<QProgressBar> progress(progressBar);
    if (progress) {
        progress->setRange(0, 100);
        progress->setValue(progressFrom);
    }

    std::vector<SourceColorRange> ranges;
    ranges.reserve(size_t(text.size() / 12));
    SourceColorizer scanner(text);
    while (scanner.run(SliceCharacters, ranges)) {
        if (!progress)
            continue;
        progress->setValue(progressFrom
                           + int(scanner.position() * (100 - progressFrom) / qMax<qsizetype>(1, text.size())));
        if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < EventInterval)
            continue;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sinceEvents.start();
        if (!self || m_edits != edits)
            return false;
    }

    // The lines are the box's own blocks, so no second pass over the text finds them.
    std::vector<int> lineLengths;
    lineLengths.reserve(size_t(document()->blockCount()));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lineLengths.push_back(block.length() - 1);
    m_colors.assign(lineLengths, std::move(ranges));
    if (progress)
        progress->setValue(progress->maximum());
    viewport()->update();
    return true;
}

void SourceView::clearColours()
{
    m_colors.clear();
    viewport()->update();
}

QString SourceView::sourceText() const
{
    return withNewlines(document()->toRawText());
}

int SourceView::selStart() const
{
    return textCursor().selectionStart();
}

int SourceView::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString SourceView::selText() const
{
    return withNewlines(textCursor().selectedText());
}

void SourceView::setSel(int start, int length)
{
    const int size = document()->characterCount() - 1;
    start = qBound(0, start, size);
    const int end = qBound(start, start + qMax(0, length), size);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

int SourceView::lineFromChar(int position) const
{
    const QTextBlock block = document()->findBlock(qBound(0, position, document()->characterCount() - 1));
    return block.isValid() ? block.blockNumber() : 0;
}

void SourceView::replaceSelection(const QString &text, bool selectInserted)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    if (selectInserted)
        cursor.setPosition(start, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void SourceView::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    replaceSelection(QString());
}

void SourceView::copy()
{
    // Copying nothing would throw away what the user put on the clipboard.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !hasSelectedText())
        return;
    clipboard->clear();
    clipboard->setText(selText());
}

void SourceView::paste()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    if (!text.isEmpty())
        replaceSelection(text);
}

void SourceView::deleteSelection()
{
    if (hasSelectedText())
        replaceSelection(QString());
}

bool SourceView::hasSelectedText() const
{
    return textCursor().hasSelection();
}

bool SourceView::canPaste()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

void SourceView::announceEditState()
{
    Q_EMIT editStateChanged(hasSelectedText(), canPaste());
}

void SourceView::keyPressEvent(QKeyEvent *event)
{
    // Backspace over a selection acts as Delete: the selection goes, nothing before it.
    if (event->key() == Qt::Key_Backspace && hasSelectedText() && !isReadOnly()) {
        deleteSelection();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData *SourceView::createMimeDataFromSelection() const
{
    // The source is plain text: offer it as such, exactly as held.
    auto *mime = new QMimeData;
    mime->setText(selText());
    return mime;
}

void SourceView::onContentsChange(int position, int removed, int added)
{
    ++m_edits;
    if (m_colors.isEmpty())
        return;
    const QTextDocument *doc = document();
    const QTextBlock first = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(position + added);
    if (!first.isValid() || !last.isValid()) {
        clearColours();
        return;
    }
    const int column = position - first.position();
    std::vector<int> inserted;
    if (first == last) {
        inserted.push_back(added);
    } else {
        inserted.push_back(first.length() - 1 - column);
        for (QTextBlock b = first.next(); b.isValid() && b != last; b = b.next())
            inserted.push_back(b.length() - 1);
        inserted.push_back(position + added - last.position());
    }
    if (!m_colors.replace(first.blockNumber(), column, removed, inserted)
        || m_colors.lineCount() != doc->blockCount())
        clearColours();
}

void SourceView::paintEvent(QPaintEvent *event)
{
    applyVisibleColours();
    QPlainTextEdit::paintEvent(event);
}

void SourceView::applyVisibleColours()
{
    QTextBlock block = firstVisibleBlock();
    if (!block.isValid())
        return;
    if (!m_colors.isEmpty() && m_colors.lineCount() != document()->blockCount())
        m_colors.clear(); // out of step: better no colours than wrong ones

    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->height();
    qreal top = blockBoundingGeometry(block).translated(offset).top();
    QList<QTextLayout::FormatRange> scratch;
    while (block.isValid() && top <= bottom) {
        if (applyColours(block, scratch)) {
            // New formats mark the line as changed in the document. Hand that change to
            // the layout at once, so that it is not taken for part of the next edit; a
            // range reaching into the next line makes the layout only forget the lines,
            // which are laid out once, when measured below.
            const QTextBlock next = block.next();
            document()->markContentsDirty(block.position(), block.length() + (next.isValid() ? 1 : 0));
        }
        top += blockBoundingRect(block).height();
        block = block.next();
    }
}

bool SourceView::applyColours(const QTextBlock &block, QList<QTextLayout::FormatRange> &scratch)
{
    QTextLayout *layout = block.layout();
    if (!layout || !layout->preeditAreaText().isEmpty())
        return false; // an input method is composing here; its formats come first
    const int line = block.blockNumber();
    if (m_colors.isEmpty()) {
        if (layout->formats().isEmpty())
            return false;
        layout->clearFormats();
        return true;
    }
    if (!m_colors.isDirty(line))
        return false;
    scratch.clear();
    for (const SourceColorRun &run : m_colors.runs(line))
        scratch.append({run.start, run.length, m_formats[size_t(run.role)]});
    layout->setFormats(scratch);
    m_colors.markClean(line);
    return true;
}
