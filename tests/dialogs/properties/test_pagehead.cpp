/*
 * Checks the page-head helpers without a window. It covers the meta block written for each
 * encoding, and how rewritePageHead replaces or inserts that block and the title inside source
 * text. It also checks that pageHeadEdits gives ordered, separate edits, how a charset maps back
 * to an encoding, and how body attributes become dialog values and then attribute writes again.
 * The data-driven cases pair an input with the exact text or values expected, so a change in line
 * ends, inserted tag case or write order shows up as a failure.
 */
#include "pagehead.h"
#include "pagevalues.h"

#include "colorconv.h"
#include "htmlelement.h"

#include <QTest>

using namespace quorvel;

using Attributes = QList<QPair<QString, QString>>;

namespace {


// The four-meta block expected for the Arabic encoding, with CRLF line ends and one empty line
// after it. Other cases build their expectations from it by swapping the code page.
QString arabicBlock()
{
    return QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"ar-sa\">\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"
                          "<meta name=\"GENERATOR\" content=\"Zelvani3\">\r\n"
                          "<meta name=\"ProgId\" content=\"Zelvani3\">\r\n\r\n");
}

// Builds a bare BODY element that carries only the given attributes. pageValuesOf reads the
// colours, background and margins from it.
HtmlElement bodyWith(const Attributes &attributes)
{
    HtmlElement body;
    body.handle = 1;
    body.tagName = QStringLiteral("BODY");
    body.attributes = attributes;
    return body;
}

} // namespace

class TestPageHead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void metaBlockOfEachEncoding_data()
    {
        QTest::addColumn<PageEncoding>("encoding");
        QTest::addColumn<QString>("charset");
        QTest::newRow("arabic") << PageEncoding::Arabic << QStringLiteral("windows-1256");
        QTest::newRow("english") << PageEncoding::English << QStringLiteral("windows-1252");
    }
    void metaBlockOfEachEncoding()
    {
        QFETCH(PageEncoding, encoding);
        QFETCH(QString, charset);
        QString expected = arabicBlock();
        // Only the charset differs between encodings, so the Arabic block with its code page
        // swapped is the whole expected text.
        expected.replace(QStringLiteral("windows-1256"), charset);
        QCOMPARE(metaBlock(encoding), expected);
        // The language stays Arabic whatever the code page.
        QVERIFY(metaBlock(encoding).contains(QStringLiteral("content=\"ar-sa\"")));
    }

    void rewrite_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
        QTest::addColumn<PageEncoding>("encoding");
        QTest::addColumn<QString>("expected");

        const QString block = arabicBlock();
        // A blank page as the editor makes it, with the block and a title already in the head.
        const QString blankHead = QStringLiteral("<html>\r\n\r\n<head>\r\n") + block
                                  + QStringLiteral("<title>جديد</title>\r\n</head>\r\n<body>\r\n</body>\r\n</html>\r\n");
        QString renamed = blankHead;
        renamed.replace(QStringLiteral("جديد"), QStringLiteral("صفحتي"));
        // The block in the page already matches, so only the title text changes and everything
        // else stays the same character for character.
        QTest::newRow("blank page: title replaced, block kept as it was")
            << blankHead << QStringLiteral("صفحتي") << PageEncoding::Arabic << renamed;

        // With neither block nor title present, both go right after the head tag and its line end.
        // An inserted title gets an upper-case TITLE tag.
        QTest::newRow("no title, no metas: both after the head tag")
            << QStringLiteral("<html>\r\n<head>\r\n</head>\r\n<body>x</body></html>") << QStringLiteral("عنوان")
            << PageEncoding::Arabic
            << QStringLiteral("<html>\r\n<head>\r\n") + block
                   + QStringLiteral("<TITLE>عنوان</TITLE>\r\n</head>\r\n<body>x</body></html>");

        // When a title exists, the block still goes right after the head tag's line end and not
        // just before the title. The existing title tags keep their case.
        QTest::newRow("no metas, a title: block after the head tag and its line end")
            << QStringLiteral("<html><head>\r\n<title>a</title></head><body></body></html>") << QStringLiteral("b")
            << PageEncoding::Arabic
            << QStringLiteral("<html><head>\r\n") + block + QStringLiteral("<title>b</title></head><body></body></html>");

        // The head tag's quoted attribute holds a '>', so the tag end must be found outside
        // quotes. The single LF after the tag comes out as CRLF before the block.
        QTest::newRow("head tag with attributes, single newlines")
            << QStringLiteral("<html><HEAD profile=\"x>y\">\n<title>a</title></HEAD></html>") << QStringLiteral("a")
            << PageEncoding::Arabic
            << QStringLiteral("<html><HEAD profile=\"x>y\">\r\n") + block
                   + QStringLiteral("<title>a</title></HEAD></html>");

        // Block metas match by http-equiv or name in any letter case and are removed together with
        // their line ends. A meta with another name stays, even with '>' inside its quoted
        // content.
        QTest::newRow("three block metas on their lines: four lines and an empty one, description kept")
            << QStringLiteral("<head>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"
                              "<meta name=\"description\" content=\"a > b\">\r\n"
                              "<meta name=\"generator\" content=\"Other\">\r\n"
                              "<meta name=\"progid\" content=\"Other\">\r\n"
                              "<title>t</title>\r\n</head><body></body>")
            << QStringLiteral("t") << PageEncoding::Arabic
            << QStringLiteral("<head>\r\n") + block
                   + QStringLiteral("<meta name=\"description\" content=\"a > b\">\r\n<title>t</title>\r\n</head><body></body>");

        // A meta charset counts as a block meta and goes with its LF, while the unquoted viewport
        // meta stays. The head tag has no line end here, so the block follows it directly.
        QTest::newRow("meta charset replaced, viewport kept")
            << QStringLiteral("<head><meta charset=\"utf-8\">\n<meta name=viewport content=\"width=device-width\">\n"
                              "<title>t</title></head>")
            << QStringLiteral("t") << PageEncoding::Arabic
            << QStringLiteral("<head>") + block
                   + QStringLiteral("<meta name=viewport content=\"width=device-width\">\n<title>t</title></head>");

        // English keeps the ar-sa Content-Language and changes only the code page to windows-1252.
        QString english = block;
        english.replace(QStringLiteral("windows-1256"), QStringLiteral("windows-1252"));
        QTest::newRow("english: windows-1252 and still ar-sa")
            << blankHead << QStringLiteral("جديد") << PageEncoding::English
            << QStringLiteral("<html>\r\n\r\n<head>\r\n") + english
                   + QStringLiteral("<title>جديد</title>\r\n</head>\r\n<body>\r\n</body>\r\n</html>\r\n");

        // The title is escaped as text: & becomes &amp; and < becomes &lt;, while > is left as it
        // is.
        QTest::newRow("a title with & and < is written as text")
            << QStringLiteral("<head>\r\n") + block + QStringLiteral("<title>x</title></head>")
            << QStringLiteral("A & B <c>") << PageEncoding::Arabic
            << QStringLiteral("<head>\r\n") + block + QStringLiteral("<title>A &amp; B &lt;c></title></head>");

        // An empty title box empties an existing title but keeps its tags and their upper case.
        QTest::newRow("empty box, title in the page: emptied")
            << QStringLiteral("<head>\r\n") + block + QStringLiteral("<TITLE>old</TITLE></head>") << QString()
            << PageEncoding::Arabic << QStringLiteral("<head>\r\n") + block + QStringLiteral("<TITLE></TITLE></head>");

        // An empty box with no title in the page adds none, and the block already present stays
        // untouched.
        QTest::newRow("empty box, no title: no title made")
            << QStringLiteral("<head>\r\n") + block + QStringLiteral("</head>") << QString() << PageEncoding::Arabic
            << QStringLiteral("<head>\r\n") + block + QStringLiteral("</head>");

        // Only real tags directly in the head count. Metas and titles inside a comment, a script
        // string or the body (an svg title included) are ignored, so a new TITLE goes in after the
        // block as if the page had none.
        QTest::newRow("metas and titles in comments, scripts and the body are left alone")
            << QStringLiteral("<head>\r\n<!-- <meta charset=\"utf-8\"> <title>c</title> -->\r\n"
                              "<script>var s = '<meta charset=x>';</script>\r\n</head>"
                              "<body><svg><title>s</title></svg><meta name=\"GENERATOR\" content=\"b\"></body>")
            << QStringLiteral("t") << PageEncoding::Arabic
            << QStringLiteral("<head>\r\n") + block
                   + QStringLiteral("<TITLE>t</TITLE>\r\n<!-- <meta charset=\"utf-8\"> <title>c</title> -->\r\n"
                                    "<script>var s = '<meta charset=x>';</script>\r\n</head>"
                                    "<body><svg><title>s</title></svg><meta name=\"GENERATOR\" content=\"b\"></body>");

        // Without a head tag the insertion point is offset zero, and a CRLF is written before the
        // block where the head tag's line end would be.
        QTest::newRow("no head at all: at the very start")
            << QStringLiteral("<p>x</p>") << QStringLiteral("t") << PageEncoding::Arabic
            << QStringLiteral("\r\n") + block + QStringLiteral("<TITLE>t</TITLE><p>x</p>");

        // An unterminated meta is taken to reach the end of the text and removed, so nothing
        // follows the block. The empty title box adds no title.
        QTest::newRow("a tag left open at the end of the text")
            << QStringLiteral("<head><meta name=\"ProgId\" content=\"x") << QString() << PageEncoding::Arabic
            << QStringLiteral("<head>") + block;
    }
    void rewrite()
    {
        QFETCH(QString, source);
        QFETCH(QString, title);
        QFETCH(PageEncoding, encoding);
        QFETCH(QString, expected);
        QCOMPARE(rewritePageHead(source, title, encoding), expected);
    }

    // pageHeadEdits gives the edits that rewritePageHead applies. Each edit must end at or before
    // the next one starts, so the list is sorted by start and no two ranges overlap, though
    // touching ranges pass.
    void editsAreOrderedAndApart()
    {
        // Block metas on both sides of the title force edits at several separate places in one
        // head.
        const QString source = QStringLiteral("<head><meta name=GENERATOR content=x><title>a</title>"
                                              "<meta name=ProgId content=x></head>");
        const QList<TextEdit> edits = pageHeadEdits(source, QStringLiteral("b"), PageEncoding::Arabic);
        for (qsizetype i = 1; i < edits.size(); ++i)
            QVERIFY(edits.at(i - 1).start + edits.at(i - 1).length <= edits.at(i).start);
    }

    void encodingOfCharset_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<PageEncoding>("encoding");
        // Only windows-1252, in any letter case, maps to English. Every other charset, utf-8
        // included, falls back to Arabic.
        QTest::newRow("1252") << QByteArray("windows-1252") << PageEncoding::English;
        QTest::newRow("1252 upper case") << QByteArray("Windows-1252") << PageEncoding::English;
        QTest::newRow("1256") << QByteArray("windows-1256") << PageEncoding::Arabic;
        QTest::newRow("utf-8") << QByteArray("utf-8") << PageEncoding::Arabic;
    }
    void encodingOfCharset()
    {
        QFETCH(QByteArray, charset);
        QFETCH(PageEncoding, encoding);
        QCOMPARE(quorvel::encodingOfCharset(charset), encoding);
    }

    // What the dialog shows for a body, and what OK writes when nothing was touched.
    void pageValuesRoundTrip_data()
    {
        QTest::addColumn<Attributes>("attributes");
        // Both lists follow kPageColourAttributes: background, text, link, visited link, active
        // link. Shown values are ColorToText of the picker colour, and written values are what OK
        // writes when nothing was changed.
        QTest::addColumn<QStringList>("shownColours");
        QTest::addColumn<QStringList>("writtenColours");

        // A missing colour shows the usual browser default but writes no value, so no attribute is
        // added.
        QTest::newRow("no colours: what browsers show, nothing written")
            << Attributes{}
            << QStringList{"#FFFFFF", "#000000", "#0000FF", "#800080", "#FF0000"}
            << QStringList{"", "", "", "", ""};
        // Attribute names match in any case, and the page's own lower-case hex spelling is written
        // back even though the pickers show upper case.
        QTest::newRow("blank page colours kept as written")
            << Attributes{{"aLink", "#ff0000"}, {"bgColor", "#ffffff"}, {"link", "#0000ff"},
                                             {"text", "#000000"}, {"vLink", "#800080"}}
            << QStringList{"#FFFFFF", "#000000", "#0000FF", "#800080", "#FF0000"}
            << QStringList{"#ffffff", "#000000", "#0000ff", "#800080", "#ff0000"};
        // A colour name shows the default colour yet is written back as the name. Hex without a #
        // shows as that colour and is written back without the #.
        QTest::newRow("a colour name stays a name")
            << Attributes{{"bgcolor", "yellow"}, {"text", "102030"}}
            << QStringList{"#FFFFFF", "#102030", "#0000FF", "#800080", "#FF0000"}
            << QStringList{"yellow", "102030", "", "", ""};
    }
    void pageValuesRoundTrip()
    {
        QFETCH(Attributes, attributes);
        QFETCH(QStringList, shownColours);
        QFETCH(QStringList, writtenColours);
        // Passing nullopt means the background box is disabled, which leaves the five colour
        // writes unaffected.
        const PageValues values = pageValuesOf(bodyWith(attributes), QString(), "windows-1256");
        const AttributeWrites writes = bodyAttributeWrites(values, std::nullopt);
        // The first five writes are always the colours, in kPageColourAttributes order.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(ColorToText(values.colours[i].colour), shownColours.at(i));
            QCOMPARE(writes.at(i).name, QLatin1String(kPageColourAttributes[i]));
            QCOMPARE(writes.at(i).value.value_or(QString()), writtenColours.at(i));
        }
    }

    void changedColourWrittenAsText()
    {
        PageValues values = pageValuesOf(bodyWith({{"bgcolor", "yellow"}}), QString(), "windows-1256");
        // The picker value keeps red in its low byte, so 0x0000FF is written as #FF0000. Once the
        // colour changes, the kept name yellow gives way to hex text.
        values.colours[0].colour = 0x0000FF;
        QCOMPARE(bodyAttributeWrites(values, std::nullopt).at(0).value, QStringLiteral("#FF0000"));
    }

    void bodyWrites_data()
    {
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<QVariant>("background"); // null: the box is disabled
        // After the five colours come background (only when the box is enabled), bgproperties, and
        // the margins in the order top, bottom, left, right.
        QTest::addColumn<QStringList>("tail");    // background?, bgproperties, the four margins

        // FIXED is written back in lower case, and margins missing from the body write an empty
        // value.
        QTest::newRow("fixed background and margins kept")
            << Attributes{{"background", "images/a.jpg"}, {"bgProperties", "FIXED"},
                                             {"topmargin", "10"}, {"leftmargin", "0"}}
            << QVariant(QStringLiteral("images/a.jpg"))
            << QStringList{"background=images/a.jpg", "bgproperties=fixed", "topmargin=10", "bottommargin=",
                           "leftmargin=0", "rightmargin="};
        // A disabled box writes no background entry, which leaves x.gif on the body. Without
        // bgproperties in the body, that write is empty.
        QTest::newRow("disabled background left alone")
            << Attributes{{"background", "x.gif"}} << QVariant()
            << QStringList{"bgproperties=", "topmargin=", "bottommargin=", "leftmargin=", "rightmargin="};
    }
    void bodyWrites()
    {
        QFETCH(Attributes, attributes);
        QFETCH(QVariant, background);
        QFETCH(QStringList, tail);
        const PageValues values = pageValuesOf(bodyWith(attributes), QString(), "windows-1256");
        // A null QVariant becomes nullopt, the disabled box.
        const std::optional<QString> box = background.isNull() ? std::nullopt : std::optional(background.toString());
        const AttributeWrites writes = bodyAttributeWrites(values, box);
        QStringList written;
        // Writes past the fifth are joined as name=value so the whole tail compares as one list.
        for (qsizetype i = 5; i < writes.size(); ++i)
            written << writes.at(i).name + u'=' + writes.at(i).value.value_or(QString());
        QCOMPARE(written, tail);
    }

    void marginText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // Only ASCII digits are taken. A letter, a minus sign and an Arabic-Indic digit are all
        // refused.
        QTest::newRow("digits") << QStringLiteral("120") << true;
        QTest::newRow("letter") << QStringLiteral("a") << false;
        QTest::newRow("minus") << QStringLiteral("-") << false;
        QTest::newRow("arabic digit") << QStringLiteral("٣") << false;
    }
    void marginText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QCOMPARE(isMarginText(typed), taken);
    }
};

// Runs without a GUI application, since none of these helpers needs a window.
QTEST_GUILESS_MAIN(TestPageHead)
#include "test_pagehead.moc"
