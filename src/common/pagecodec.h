#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading and writing page files in their own code page. Pages are windows-1256 unless
// they say otherwise; nothing the user typed may be lost on the way to disk, so a
// character the page's code page cannot hold is written as a numeric character
// reference ("&#1740;").
namespace quorvel {

inline constexpr auto kDefaultPageCharset = "windows-1256";

// The charset a page's bytes declare: a byte-order mark first, then a <meta charset=...>
// or <meta http-equiv=... content="...; charset=..."> in the page. A page that declares
// none is utf-8 when its bytes are valid UTF-8 holding non-ASCII characters, otherwise
// windows-1256. Lower case, e.g. "windows-1256", "utf-8", "utf-16le".
QByteArray detectCharset(const QByteArray &bytes);

// The charset a page's text declares in its meta tags; windows-1256 when none.
QByteArray declaredCharset(const QString &text);

struct DecodedPage {
    QString text;
    QByteArray charset; // what the bytes were decoded as
    bool hadBom = false;
};

// The text with a <meta http-equiv="Content-Type"> naming charset at the start of its
// head, unless a meta of the text already names a charset this system knows. A page that
// carries its charset is read by every browser as it was written.
QString withCharsetDeclaration(const QString &text, const QByteArray &charset);

// Decodes with detectCharset; a byte-order mark is not part of the text. Bad bytes
// become U+FFFD, never a failure.
DecodedPage decodePage(const QByteArray &bytes);

// Encodes in charset; characters it cannot hold become "&#N;" with the code point N.
// An unknown charset falls back to windows-1256.
QByteArray encodePage(const QString &text, const QByteArray &charset);

// Encodes in the charset the text itself declares.
QByteArray encodePage(const QString &text);

// Reads a page file; false with an error text when it cannot be read. A page whose text
// names no charset gets the declaration of the one it was read in (utf-8 for UTF-16
// files, which browsers do not take from a meta), so it is written back in it.
bool readPageFile(const QString &path, DecodedPage *page, QString *error = nullptr);

// Why a write failed, as far as the system says. The telling causes are named; any other
// (a missing folder, a folder in the file's place) is found by looking at the disk.
enum class WriteFailure {
    None,
    NoSpace,          // the disk or the user's quota is full
    PermissionDenied, // refused: permissions, a read-only file system
    InputOutput,      // the device failed
    Other,
};

// Writes a page file atomically in the charset the text declares; a text that declares
// none is written in windows-1256 with that declaration added. A failed write leaves the
// old file whole. False with an error text and its cause on failure.
bool writePageFile(const QString &path, const QString &text, QString *error = nullptr,
                   WriteFailure *cause = nullptr);

// Writes plain bytes atomically (temporary files, records).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         WriteFailure *cause = nullptr);

// Tests run as root, where permissions refuse nothing, and cannot fill a disk: while set,
// every write asks failWith about its path, and a cause other than None makes that write
// fail with it once its bytes are in the temporary file, as a full disk or a failing
// device would. An empty function ends it.
using WriteFailureInjection = std::function<WriteFailure(const QString &path)>;
void setWriteFailureInjection(WriteFailureInjection failWith);

} // namespace quorvel
