// The page codec on any bytes: detecting and decoding never fail, and a text written in a
// page's code page reads back as the same text, a character the code page cannot hold
// as its numeric reference, never as "?".

#include "fuzzcheck.h"
#include "pagecodec.h"

#include <QString>

namespace {

// The text with every "&#N;" read as the character N, as a browser reads it.
QString resolveReferences(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 2 < text.size() && text.at(i + 1) == u'#') {
            qsizetype j = i + 2;
            char32_t code = 0;
            while (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9' && j - i < 10)
                code = code * 10 + char32_t(text.at(j++).unicode() - u'0');
            if (j > i + 2 && j < text.size() && text.at(j) == u';' && code <= 0x10FFFF) {
                if (code >= 0x10000)
                    out += QChar(QChar::highSurrogate(code)), out += QChar(QChar::lowSurrogate(code));
                else
                    out += QChar(char16_t(code));
                i = j;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QByteArray detected = quorvel::detectCharset(bytes);
    fuzz::check(!detected.isEmpty(), "a charset for any bytes");
    const quorvel::DecodedPage page = quorvel::decodePage(bytes);
    fuzz::check(page.charset == detected, "decoded as detected");
    if (page.charset == "windows-1256" || page.charset == "windows-1252")
        fuzz::check(page.text.size() == bytes.size(), "one character a byte");

    if (size < 1)
        return 0;
    // Round trip: the first byte picks the code page, the rest is the text as UTF-16.
    static const char *const charsets[] = {"windows-1256", "windows-1252", "utf-8"};
    const char *charset = charsets[data[0] % 3];
    const QString body(reinterpret_cast<const QChar *>(data + 1), qsizetype((size - 1) / 2));
    const QString text = QStringLiteral("<meta charset=") + QLatin1String(charset) + QStringLiteral(">") + body;
    const QByteArray written = quorvel::encodePage(text, charset);
    const quorvel::DecodedPage back = quorvel::decodePage(written);
    fuzz::check(back.charset == charset, "read in the code page it was written in");
    fuzz::check(resolveReferences(back.text) == resolveReferences(text),
                "the same text, or its numeric references");
    return 0;
}
