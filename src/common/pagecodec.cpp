#include "pagecodec.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace quorvel {

namespace {

// How far into a page a charset declaration is looked for; browsers look at 1024 bytes,
// but pages written by hand sometimes put long comments or scripts first.
constexpr qsizetype kSniffLimit = 64 * 1024;

QByteArray normaliseCharset(QByteArray name)
{
    name = name.trimmed().toLower();
    if (name == "cp1256" || name == "windows1256")
        return "windows-1256";
    if (name == "cp1252" || name == "windows1252")
        return "windows-1252";
    if (name == "utf8")
        return "utf-8";
    return name;
}

// Finds charset=NAME inside a <meta> tag of the text (case-insensitive) and returns NAME.
QByteArray charsetFromMeta(const QString &head)
{
    // Walk every "<meta" and look for charset inside that tag only.
    qsizetype from = 0;
    while (true) {
        const qsizetype meta = head.indexOf(QLatin1String("<meta"), from, Qt::CaseInsensitive);
        if (meta < 0)
            return {};
        qsizetype end = head.indexOf(u'>', meta);
        if (end < 0)
            end = head.size();
        const auto tag = head.mid(meta, end - meta);
        const qsizetype cs = tag.indexOf(QLatin1String("charset"), 0, Qt::CaseInsensitive);
        if (cs >= 0) {
            qsizetype i = cs + 7;
            while (i < tag.size() && (tag.at(i) == u' ' || tag.at(i) == u'\t'))
                ++i;
            if (i < tag.size() && tag.at(i) == u'=') {
                ++i;
                while (i < tag.size() && (tag.at(i) == u' ' || tag.at(i) == u'\t' || tag.at(i) == u'"' || tag.at(i) == u'\''))
                    ++i;
                qsizetype j = i;
                while (j < tag.size()) {
                    const char16_t ch = tag.at(j).unicode();
                    if (ch == u'"' || ch == u'\'' || ch == u';' || ch == u' ' || ch == u'\t' || ch == u'/' || ch == u'\r' || ch == u'\n' || ch == u'>')
                        break;
                    ++j;
                }
                if (j > i)
                    return normaliseCharset(tag.mid(i, j - i).toLatin1());
            }
        }
        from = end;
    }
}

bool isUnicodeCharset(const QByteArray &cs)
{
    return cs.startsWith("utf-") || cs == "unicode";
}

// A single-byte code page as a table both ways, built once from the system's converter.
struct SingleByteTable {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
};

const SingleByteTable *singleByteTable(const QByteArray &charset)
{
    static std::mutex mutex;
    static QHash<QByteArray, std::shared_ptr<SingleByteTable>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.constFind(charset); it != cache.constEnd())
        return it->get();
    std::shared_ptr<SingleByteTable> table;
    QStringDecoder probe(charset.constData());
    if (probe.isValid() && !isUnicodeCharset(charset)) {
        table = std::make_shared<SingleByteTable>();
        for (int b = 0; b < 256; ++b) {
            QStringDecoder dec(charset.constData(), QStringConverter::Flag::Stateless);
            const char byte = static_cast<char>(b);
            const QString s = dec.decode(QByteArrayView(&byte, 1));
            if (s.size() != 1) { // not a single-byte code page
                table.reset();
                break;
            }
            table->toUnicode[b] = s.at(0).unicode();
            // Bytes the code page leaves undefined decode to U+FFFD or C1 controls;
            // never map them back, so such characters are written as references.
            if (s.at(0) != QChar::ReplacementCharacter && !table->fromUnicode.contains(s.at(0).unicode()))
                table->fromUnicode.insert(s.at(0).unicode(), byte);
        }
    }
    cache.insert(charset, table);
    return table.get();
}

void appendReference(QByteArray &out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(static_cast<quint32>(codePoint));
    out += ';';
}

QByteArray encodeSingleByte(const QString &text, const SingleByteTable &table)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (auto it = table.fromUnicode.constFind(c); it != table.fromUnicode.constEnd()) {
            out += *it;
            continue;
        }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            cp = QChar::surrogateToUcs4(c, p[i + 1]);
            ++i;
        }
        appendReference(out, cp);
    }
    return out;
}

// A half of a surrogate pair is no character: a Unicode encoder would write it as a
// replacement character. As a reference it is kept, as the single-byte code pages keep it.
QString withLoneSurrogatesAsReferences(const QString &text)
{
    const auto lone = [&](qsizetype i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c))
            return i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode());
        return QChar::isLowSurrogate(c) && (i == 0 || !QChar::isHighSurrogate(text.at(i - 1).unicode()));
    };
    qsizetype i = 0;
    while (i < text.size() && !lone(i))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    for (; i < text.size(); ++i) {
        if (lone(i))
            out += QStringLiteral("&#") + QString::number(text.at(i).unicode()) + u';';
        else
            out += text.at(i);
    }
    return out;
}

// Pages that name no charset: UTF-8 is told apart from windows-1256 by its bytes. Pure
// ASCII stays windows-1256, the charset new pages are written in.
bool isNonAsciiUtf8(QByteArrayView bytes)
{
    bool nonAscii = false;
    for (const char c : bytes) {
        if (static_cast<uchar>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    if (!nonAscii)
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// The charset a meta of the text names, when this system can write it; empty otherwise.
QByteArray knownDeclaredCharset(const QString &text)
{
    const QByteArray cs = charsetFromMeta(text.left(kSniffLimit));
    return !cs.isEmpty() && QStringEncoder(cs.constData()).isValid() ? cs : QByteArray();
}

// Where a declaration goes: after the head's start tag, else after the root's (the parser
// opens the head there), else after a doctype, else at the very start.
qsizetype declarationPlace(const QString &text)
{
    static const QRegularExpression head(QStringLiteral("<head(?=[\\s>/])[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression root(QStringLiteral("<html(?=[\\s>/])[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString start = text.left(kSniffLimit);
    for (const QRegularExpression *pattern : {&head, &root, &doctype}) {
        const QRegularExpressionMatch match = pattern->match(start);
        if (match.hasMatch())
            return match.capturedEnd();
    }
    return 0;
}

WriteFailureInjection &writeFailureInjection()
{
    static WriteFailureInjection failWith;
    return failWith;
}

WriteFailure failureOfErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::PermissionDenied;
    case EIO:
        return WriteFailure::InputOutput;
    default:
        return WriteFailure::Other;
    }
}

int errnoOfFailure(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::NoSpace:
        return ENOSPC;
    case WriteFailure::PermissionDenied:
        return EACCES;
    case WriteFailure::InputOutput:
        return EIO;
    default:
        return EINVAL;
    }
}

bool reportWriteFailure(WriteFailure failure, const QString &text, QString *error, WriteFailure *cause)
{
    if (error)
        *error = text;
    if (cause)
        *cause = failure;
    return false;
}

} // namespace

QByteArray detectCharset(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return "utf-8";
    if (bytes.startsWith("\xFF\xFE"))
        return "utf-16le";
    if (bytes.startsWith("\xFE\xFF"))
        return "utf-16be";
    // Latin-1 maps every byte to one character, so ASCII markup is found as it is.
    const QByteArray cs = charsetFromMeta(QString::fromLatin1(bytes.left(kSniffLimit)));
    if (!cs.isEmpty() && QStringDecoder(cs.constData()).isValid())
        return cs;
    return isNonAsciiUtf8(bytes) ? QByteArray("utf-8") : QByteArray(kDefaultPageCharset);
}

QByteArray declaredCharset(const QString &text)
{
    const QByteArray cs = charsetFromMeta(text.left(kSniffLimit));
    if (!cs.isEmpty() && QStringEncoder(cs.constData()).isValid())
        return cs;
    return kDefaultPageCharset;
}

QString withCharsetDeclaration(const QString &text, const QByteArray &charset)
{
    if (!knownDeclaredCharset(text).isEmpty())
        return text;
    QString result = text;
    result.insert(declarationPlace(text),
                  QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
                      + QString::fromLatin1(normaliseCharset(charset)) + QStringLiteral("\">"));
    return result;
}

DecodedPage decodePage(const QByteArray &bytes)
{
    DecodedPage page;
    page.charset = detectCharset(bytes);
    qsizetype skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        skip = 3;
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        skip = 2;
    page.hadBom = skip > 0;
    const QByteArrayView body = QByteArrayView(bytes).sliced(skip);
    if (const SingleByteTable *table = singleByteTable(page.charset)) {
        page.text.resize(body.size());
        char16_t *out = reinterpret_cast<char16_t *>(page.text.data());
        for (qsizetype i = 0; i < body.size(); ++i)
            out[i] = table->toUnicode[static_cast<uchar>(body[i])];
        return page;
    }
    QStringDecoder decoder(page.charset.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        decoder = QStringDecoder(kDefaultPageCharset, QStringConverter::Flag::Stateless);
    page.text = decoder.decode(body);
    return page;
}

QByteArray encodePage(const QString &text, const QByteArray &charsetIn)
{
    QByteArray charset = normaliseCharset(charsetIn);
    if (isUnicodeCharset(charset)) {
        QStringEncoder encoder(charset.constData());
        if (encoder.isValid())
            return encoder.encode(withLoneSurrogatesAsReferences(text));
    }
    const SingleByteTable *table = singleByteTable(charset);
    if (!table)
        table = singleByteTable(kDefaultPageCharset);
    if (table)
        return encodeSingleByte(text, *table);
    // No code page converter at all on this system: UTF-8 keeps every character.
    return text.toUtf8();
}

QByteArray encodePage(const QString &text)
{
    return encodePage(text, declaredCharset(text));
}

bool readPageFile(const QString &path, DecodedPage *page, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *page = decodePage(file.readAll());
    const QByteArray declare = page->charset.startsWith("utf-16") ? QByteArray("utf-8") : page->charset;
    page->text = withCharsetDeclaration(page->text, declare);
    return true;
}

void setWriteFailureInjection(WriteFailureInjection failWith)
{
    writeFailureInjection() = std::move(failWith);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, WriteFailure *cause)
{
    QSaveFile file(path);
    // A read-only page is still the user's to overwrite: the new file replaces it.
    file.setDirectWriteFallback(false);
    // The cause is the system's error number right after the step that failed; Qt only
    // keeps its text.
    const auto failed = [&] {
        const int number = errno;
        return reportWriteFailure(failureOfErrno(number), file.errorString(), error, cause);
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return failed();
    if (const WriteFailureInjection &failWith = writeFailureInjection()) {
        if (const WriteFailure injected = failWith(path); injected != WriteFailure::None) {
            file.cancelWriting();
            file.commit(); // drops the temporary file; the old file is left alone
            return reportWriteFailure(injected, QString::fromLocal8Bit(std::strerror(errnoOfFailure(injected))),
                                      error, cause);
        }
    }
    errno = 0;
    if (!file.commit())
        return failed();
    if (cause)
        *cause = WriteFailure::None;
    return true;
}

bool writePageFile(const QString &path, const QString &text, QString *error, WriteFailure *cause)
{
    return writeFileAtomically(path, encodePage(withCharsetDeclaration(text, kDefaultPageCharset)), error,
                               cause);
}

} // namespace quorvel
