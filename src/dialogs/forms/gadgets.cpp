/*
 * Maps each gadget command to a file compiled in as a resource and reads that file as the gadget's
 * text. gadgetText scans the catalogue for an exact command match and reads the file under
 * ":/gadgets/" as UTF-8. It then turns every line break into CR LF through withCrLf and drops one
 * final CR LF.
 */
#include "gadgets.h"

#include <QFile>

namespace quorvel::forms {

namespace {

constexpr Gadget kGadgets[] = {
    {"backword", "backforward.html"},
    {"flashingtext", "print.html"},
    {"clacut", "calculator.html"},
    {"clocks", "clock.html"},
    {"saltavista", "search-altavista.html"},
    {"sexcite", "search-excite.html"},
    {"sInfoseek", "search-infoseek.html"},
    {"sLycos", "search-lycos.html"},
    {"sYahoo", "search-yahoo.html"},
    {"backcolore", "background-colors.html"},
    {"countvisit", "visit-counter.html"},
    {"datasheet", "spreadsheet.html"},
};

} // namespace

std::span<const Gadget> gadgetCatalogue()
{
    return kGadgets;
}

QString withCrLf(const QString &text)
{
    QString out;
    // Reserves about one extra character per 32 for line breaks that grow into CR LF; the string
    // grows past that when needed.
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR followed by LF is taken as one break: "a\rb\r\nc\n" becomes "a\r\nb\r\nc\r\n".
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\r\n");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString gadgetText(const QString &command)
{
    for (const Gadget &gadget : kGadgets) {
        if (command != QLatin1String(gadget.command))
            continue;
        QFile file(QLatin1String(":/gadgets/") + QLatin1String(gadget.file));
        // A listed command whose file cannot be opened gives empty text, just like an unknown
        // command.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = withCrLf(QString::fromUtf8(file.readAll()));
        // Only one trailing CR LF is removed, so a file that ends in a blank line keeps one break.
        if (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        return text;
    }
    return {};
}

} // namespace quorvel::forms
