// What the document window computes without a window or the web engine: the hover texts,
// the links a double-click opens, and where the source view finds the clicked text.
#include "clickedtext.h"
#include "hoverinfo.h"
#include "offlinepolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quorvel;

// Exercises document-window logic that needs neither a window nor the web engine. It checks hover
// texts, link resolution and whether a link may open, finding clicked text in the source, and the
// design and preview request and navigation rules.
class TestDocumentCore : public QObject
{
    Q_OBJECT

    static HtmlElement element(const QString &tag, const QList<QPair<QString, QString>> &attributes = {},
                               const QString &innerText = QString())
    {
        HtmlElement e;
        // Every test element gets the same handle; none of the checks looks at it.
        e.handle = 1;
        e.tagName = tag;
        e.attributes = attributes;
        e.innerText = innerText;
        return e;
    }

private Q_SLOTS:
    // What panel 2 shows when the pointer enters an element.
    void hoverText_data()
    {
        QTest::addColumn<HtmlElement>("element");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        // The href is wrapped in U+2066 and U+2069 directional isolates, so a left-to-right
        // address stays intact inside the right-to-left sentence.
        QTest::newRow("link") << element(QStringLiteral("A"), {{QStringLiteral("href"), QStringLiteral("page2.htm")}})
                              << true << QStringLiteral("رابط إلى : \u2066page2.htm\u2069        انقر نقرا مزدوجا لفتحه");
        // Attribute names match in any case (SRC here, bgColor and bgcolor below). The backslash
        // in the path is shown as it stands.
        QTest::newRow("picture") << element(QStringLiteral("IMG"), {{QStringLiteral("SRC"), QStringLiteral("images\\sky.jpg")}})
                                 << true << QStringLiteral("الصورة=''\u2066images\\sky.jpg\u2069''");
        // The type is lower-cased, so Submit becomes submit, and sits in a left-to-right isolate.
        // Value and name use U+2068 first-strong isolates, since their text can run in either
        // direction.
        QTest::newRow("input") << element(QStringLiteral("INPUT"), {{QStringLiteral("type"), QStringLiteral("Submit")},
                                                                    {QStringLiteral("value"), QStringLiteral("إرسال")},
                                                                    {QStringLiteral("name"), QStringLiteral("b1")}})
                               << true << QStringLiteral("النوع =\u2066submit\u2069  القيمة =\u2068إرسال\u2069  Name =\u2068b1\u2069");
        // A missing type reads as text. A missing value or name leaves its label followed by
        // nothing, with no isolate marks.
        QTest::newRow("input without a type") << element(QStringLiteral("INPUT"))
                                              << true << QStringLiteral("النوع =\u2066text\u2069  القيمة =  Name =");
        // The colour #FF8000 is split into bytes: FF is 255, 80 is 128 and 00 is 0, each shown
        // after its R, G or B label.
        QTest::newRow("cell with a background")
            << element(QStringLiteral("TD"), {{QStringLiteral("bgColor"), QStringLiteral("#FF8000")}}, QStringLiteral("خلية"))
            << true << QStringLiteral("النص= \u2068خلية\u2069       لون الخلفية (R: 255) (G: 128) (B: 0)");
        QTest::newRow("web address in an isolate")
            << element(QStringLiteral("A"), {{QStringLiteral("href"), QStringLiteral("http://example.com/a-b?x=1")}})
            << true << QStringLiteral("رابط إلى : \u2066http://example.com/a-b?x=1\u2069        انقر نقرا مزدوجا لفتحه");
        // The inner text is copied as plain characters; its tags are neither parsed nor removed.
        QTest::newRow("cell text with markup stays text")
            << element(QStringLiteral("TD"), {}, QStringLiteral("<b>x</b>")) << true
            << QStringLiteral("النص= \u2068<b>x</b>\u2069       لون الخلفية (R: 0) (G: 0) (B: 0)");
        // Lower-case td is matched like TD. Empty text gets no isolate marks, and a missing
        // background reads as 0, 0, 0.
        QTest::newRow("cell without a background")
            << element(QStringLiteral("td"), {}, QString()) << true
            << QStringLiteral("النص=        لون الخلفية (R: 0) (G: 0) (B: 0)");
        // Eight hex digits do not fit the colour integer, so the hover is not shown at all and its
        // text stays empty.
        QTest::newRow("cell colour too long for a colour integer")
            << element(QStringLiteral("TD"), {{QStringLiteral("bgcolor"), QStringLiteral("#FFFFFFFF")}}) << false << QString();
        QTest::newRow("font") << element(QStringLiteral("FONT")) << true << QStringLiteral("الخط");
        QTest::newRow("horizontal rule") << element(QStringLiteral("HR")) << true << QStringLiteral("خط أفقي");
        QTest::newRow("table") << element(QStringLiteral("TABLE")) << true << QStringLiteral("جدول");
        // SPAN is shown with empty text. BODY and P, by contrast, are not shown at all.
        QTest::newRow("span clears") << element(QStringLiteral("SPAN")) << true << QString();
        QTest::newRow("body shows nothing") << element(QStringLiteral("BODY")) << false << QString();
        QTest::newRow("paragraph shows nothing") << element(QStringLiteral("P")) << false << QString();
    }

    void hoverText()
    {
        QFETCH(HtmlElement, element);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        const HoverText hover = hoverTextOf(element);
        QCOMPARE(hover.shown, shown);
        QCOMPARE(hover.text, text);
    }

    void leavingClears_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("clears");
        // Tags whose leaving clears the hover, matched in any case (a and td). BODY clears on
        // leave even though its hover is never shown.
        for (const char *tag : {"A", "IMG", "INPUT", "TD", "FONT", "HR", "TABLE", "SPAN", "BODY", "a", "td"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << true;
        // Leaving these tags does not clear the hover, and neither does leaving P, whose hover is
        // not shown either.
        for (const char *tag : {"P", "B", "DIV", "TR"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << false;
    }

    void leavingClears()
    {
        QFETCH(QString, tag);
        QFETCH(bool, clears);
        QCOMPARE(clearsHoverOnLeave(tag), clears);
    }

    // The address a double-clicked link opens.
    void linkTarget_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("expected");
        // Each href is resolved against the page /site/index.htm.
        QTest::newRow("beside the page") << "page2.htm" << "file:///site/page2.htm";
        // The backslash becomes a slash, and the blank becomes %20 because the result is compared
        // in fully encoded form.
        QTest::newRow("in a sub-folder, backslash") << "docs\\a b.htm" << "file:///site/docs/a%20b.htm";
        // Going up one folder from /site/ reaches the root, which gives /other/x.htm.
        QTest::newRow("parent folder") << "../other/x.htm" << "file:///other/x.htm";
        // A bare fragment keeps the page's own path, index.htm.
        QTest::newRow("bookmark in the page") << "#top" << "file:///site/index.htm#top";
        QTest::newRow("web address") << "http://example.com/a?b=1" << "http://example.com/a?b=1";
        QTest::newRow("e-mail") << "mailto:a@example.com" << "mailto:a@example.com";
        // A leading slash starts from the root of the local file system, not from the page's
        // folder.
        QTest::newRow("absolute local path") << "/files/doc.pdf" << "file:///files/doc.pdf";
        // An all-blank href gives an empty address, whose text is empty.
        QTest::newRow("no address") << "  " << "";
    }

    void linkTarget()
    {
        QFETCH(QString, href);
        QFETCH(QString, expected);
        QCOMPARE(quorvel::linkTarget(href, QStringLiteral("/site/index.htm")).toString(QUrl::FullyEncoded),
                 expected);
    }


    // Only web, ftp and e-mail addresses and local files that exist go to the desktop.
    void mayOpen_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("opens");
        QTest::newRow("page beside") << "page2.htm" << true;
        // The fragment is not part of the existence check, so an existing file with a bookmark
        // still opens.
        QTest::newRow("bookmark in an existing page") << "page2.htm#top" << true;
        QTest::newRow("missing page") << "missing.htm" << false;
        // The docs folder exists but is not a file, so it is refused.
        QTest::newRow("folder") << "docs" << false;
        QTest::newRow("http") << "http://example.com/" << true;
        QTest::newRow("https") << "HTTPS://example.com/a" << true;
        QTest::newRow("ftp") << "ftp://example.com/f.zip" << true;
        QTest::newRow("e-mail") << "mailto:a@example.com" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // A leading blank and mixed capitals do not let a script address through.
        QTest::newRow("script in capitals") << " JavaScript:alert(1)" << false;
        QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false;
        QTest::newRow("data") << "data:text/html,<p>x</p>" << false;
        QTest::newRow("unknown scheme") << "smb://server/share" << false;
        // A web address must name a host, and an e-mail address must name a recipient.
        QTest::newRow("web address without a host") << "http:///x" << false;
        QTest::newRow("empty e-mail") << "mailto:" << false;
    }

    void mayOpen()
    {
        QFETCH(QString, href);
        QFETCH(bool, opens);
        // Each row gets a fresh temporary folder holding page2.htm and an empty docs folder. An
        // index.htm inside it serves only as the base for resolving the href and is never created.
        QTemporaryDir dir;
        QFile page(dir.filePath(QStringLiteral("page2.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<p>x</p>");
        page.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("docs")));
        const QUrl target = quorvel::linkTarget(href, dir.filePath(QStringLiteral("index.htm")));
        QCOMPARE(mayOpenLink(target), opens);
    }

    // Entering the source view finds the element last clicked in the design view: found in
    // any case, selected only where it stands in exactly that case.
    void clickedText_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("caretBefore"); // the caret lies just before this text; empty: at 0
        // The clicked text is searched with its surrounding blanks trimmed. Where the source holds
        // it in the same case, it is selected. Where it appears only in another case, the caret
        // goes before it and nothing is selected. Where it is absent, empty or blank, the caret
        // goes to 0 with nothing selected.
        QTest::newRow("exact text") << "Hello World" << "Hello World" << "Hello World";
        QTest::newRow("arabic text") << "سلام عليكم" << "سلام عليكم" << "سلام عليكم";
        QTest::newRow("other letter case only") << "HELLO AGAIN" << "" << "hello again";
        QTest::newRow("blanks around the text") << "  Hello World  " << "Hello World" << "Hello World";
        QTest::newRow("empty inner text") << "" << "" << "";
        QTest::newRow("blank inner text") << "   " << "" << "";
        QTest::newRow("text not in the source") << "nowhere" << "" << "";
    }
    void clickedText()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, selected);
        QFETCH(QString, caretBefore);
        const QString source = QStringLiteral("<p>Hello World</p><p>hello again</p><p>سلام عليكم</p>");
        const TextSpan span = findClickedText(source, clicked);
        // An empty selection appears here as a zero-length span.
        QCOMPARE(source.mid(span.start, span.length), selected);
        // An empty caretBefore means position 0; otherwise the expected start is the first
        // exact-case position of that text in the source.
        QCOMPARE(span.start, caretBefore.isEmpty() ? 0 : source.indexOf(caretBefore));
    }

    // The design view and the preview: which requests pass and where a frame may go. The
    // main frame goes only to the address the window sent it to.
    void offlineRules_data()
    {
        QTest::addColumn<bool>("design");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("request");
        QTest::addColumn<bool>("navigation");
        // The design view's main frame was sent to this address. A different doc value, such as 2
        // in the older-load row, is refused as main-frame navigation.
        const QString sent = QStringLiteral("qvpage://local/home/u/page.htm?doc=3");
        const QString shown = QStringLiteral("file:///tmp/Tem1tmp.htm");
        // A fragment added to the sent address still counts as the same page.
        QTest::newRow("design: its page") << true << sent << true << true << true;
        QTest::newRow("design: its page at a bookmark") << true << sent + "#top" << true << true << true;
        QTest::newRow("design: an older load") << true << "qvpage://local/home/u/page.htm?doc=2" << true << true << false;
        QTest::newRow("design: a local file as main frame") << true << shown << true << true << false;
        // In the design view a file: picture passes as a request but cannot be a frame's
        // destination. Data, about and qvpage frames can; blob frames cannot.
        QTest::newRow("design: file picture") << true << "file:///home/u/a.png" << false << true << false;
        QTest::newRow("design: data frame") << true << "data:text/html,x" << false << true << true;
        QTest::newRow("design: blob") << true << "blob:qvpage://local/1234" << false << true << false;
        QTest::newRow("design: about frame") << true << "about:blank" << false << true << true;
        QTest::newRow("design: page frame") << true << "qvpage://local/home/u/f.htm" << false << true << true;
        // The network schemes http, https, ftp, ws and wss are refused both as requests and as
        // navigation, in either view.
        QTest::newRow("design: http") << true << "http://example.com/a.png" << false << false << false;
        QTest::newRow("design: https main frame") << true << "https://example.com/" << true << false << false;
        QTest::newRow("design: ftp") << true << "ftp://example.com/a" << false << false << false;
        QTest::newRow("design: websocket") << true << "wss://example.com/" << false << false << false;
        // The preview's main frame may only go to exactly the shown file, while file frames may go
        // to any file. Blob requests and frames pass as well.
        QTest::newRow("preview: its file") << false << shown << true << true << true;
        QTest::newRow("preview: another file") << false << "file:///tmp/other.htm" << true << true << false;
        QTest::newRow("preview: file frame") << false << "file:///tmp/frame.htm" << false << true << true;
        QTest::newRow("preview: upper-case scheme") << false << "FILE:///tmp/frame.htm" << false << true << true;
        QTest::newRow("preview: blob") << false << "blob:file:///1234" << false << true << true;
        // The preview refuses the design view's own scheme.
        QTest::newRow("preview: design scheme") << false << sent << false << false << false;
        QTest::newRow("preview: http frame") << false << "http://127.0.0.1:8080/f.htm" << false << false << false;
        QTest::newRow("preview: http main frame") << false << "http://example.com/" << true << false << false;
        QTest::newRow("preview: websocket") << false << "ws://example.com/" << false << false << false;
    }
    void offlineRules()
    {
        QFETCH(bool, design);
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, request);
        QFETCH(bool, navigation);
        // The design policy is built from the scheme name qvpage; the preview policy takes no
        // arguments.
        const auto policy = design ? quorvel::designPolicy(QStringLiteral("qvpage")) : quorvel::previewPolicy();
        const QUrl expected(design ? QStringLiteral("qvpage://local/home/u/page.htm?doc=3")
                                   : QStringLiteral("file:///tmp/Tem1tmp.htm"));
        QCOMPARE(quorvel::allowsRequest(policy, QUrl(url)), request);
        QCOMPARE(quorvel::allowsNavigation(policy, QUrl(url), mainFrame, expected), navigation);
        // Only the preview lets the page's own scripts run.
        QCOMPARE(policy.pageScripts, !design);
    }
};

QTEST_GUILESS_MAIN(TestDocumentCore)
#include "test_documentcore.moc"
