// The design view on the real engine: documents in and out, formatting commands and their
// status, insertion of HTML, the undo history, the object selection and the safe forms
// (page scripts inert, charset kept, no editing artefacts in what the program reads).
#include "dhtmledit.h"
#include "pagecodec.h"
#include "surface_engine.h"
#include "surfacetestsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <algorithm>

namespace {

// Head shared by every test page: right-to-left direction, a windows-1256 charset declaration and
// the title "t". The charset tests and the title check in documentHtmlKeepsDoctypeAndComments
// depend on these exact values.
const QString kHead = QStringLiteral(
    "<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">"
    "<title>t</title></head><body>");
const QString kTail = QStringLiteral("</body></html>");

// Wraps a body fragment in the shared head and tail. The body tag stays bare, so bodyOf can find
// it again in what DocumentHTML returns.
QString page(const QString &body)
{
    return kHead + body + kTail;
}

// Returns only what lies between the first bare "<body>" and the last "</body>"; 6 is the length
// of "<body>". For "<html><body>x</body></html>", start is 6 and end is 13, so mid(12, 1) gives
// "x". If either tag is missing, for example because the body tag carries attributes, the whole
// string comes back unchanged.
QString bodyOf(const QString &html)
{
    const int start = html.indexOf(QLatin1String("<body>"));
    const int end = html.lastIndexOf(QLatin1String("</body>"));
    return start < 0 || end < 0 ? html : html.mid(start + 6, end - start - 6);
}

} // namespace

// One DHTMLEdit, created in initTestCase, serves every test. Each test therefore loads its own
// document first, and tests that change a setting of the surface put it back before they end.
class TestDHTMLEdit : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application. Qt WebEngine needs shared OpenGL
    // contexts to be requested before the QApplication exists.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Owned by the test object: created and shown in initTestCase, deleted in cleanupTestCase.
    DHTMLEdit *surface = nullptr;

    // Loads a body wrapped by page() and checks two things: that setDocumentHTML accepted it and
    // that the surface reports the document as loaded. Only then do element lookups by id make
    // sense.
    void load(const QString &body)
    {
        QVERIFY(surface->setDocumentHTML(page(body)));
        QVERIFY(surface->isLoaded());
    }
    // Looks up an element by its id attribute in the current document and returns the numeric
    // handle the surface uses to address it in later calls.
    quint64 handle(const QString &id)
    {
        const HtmlElement e = surface->elementById(id);
        return e.handle;
    }
    // Body markup of the current document, as DocumentHTML serialises it. Comparisons then ignore
    // the fixed head and tail.
    QString body() { return bodyOf(surface->DocumentHTML()); }
    // The widget of the engine that takes mouse and key events.
    QWidget *input() { return surface->focusProxy()->focusProxy(); }
    // Picks a point inside an element's on-screen rect. "edge" lies one pixel inside the left
    // border at mid-height, which is where tables and positioned blocks are grabbed as objects.
    // "start" lies three pixels from the right border, where a line begins in this right-to-left
    // page. Any other value gives the centre.
    QPoint pointIn(const QString &id, const QString &where)
    {
        const QRect r = surface->elementRect(handle(id));
        if (where == QLatin1String("edge"))
            return QPoint(r.left() + 1, r.center().y());
        if (where == QLatin1String("start"))
            return QPoint(r.right() - 3, r.center().y());
        return r.center();
    }
    // QTest spaces its clicks so that they never make a double click.
    void doubleClick(const QPoint &p)
    {
        // Static, so it keeps growing across calls. Each double click then starts well after the
        // previous one and cannot merge with it into a triple click.
        static ulong time = 100000000;
        time += 10000; // far from any earlier click
        // Two press/release pairs go straight to the engine's input widget. Their explicit
        // timestamps are 20 ms apart, close enough to count as one double click. For the first
        // call the four events carry times 100010020 to 100010080.
        for (int i = 0; i < 2; ++i) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(type, p, input()->mapToGlobal(p), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                e.setTimestamp(time += 20);
                QApplication::sendEvent(input(), &e);
            }
        }
    }
    void moveTo(const QPoint &p)
    {
        QTest::mouseMove(input(), p);
    }

private Q_SLOTS:
    // Every mouse test needs a real, exposed window. Geometry from elementRect and the clicks sent
    // to input() only work on a visible surface.
    void initTestCase()
    {
        surface = new DHTMLEdit;
        surface->resize(800, 600);
        surface->show();
        QVERIFY(QTest::qWaitForWindowExposed(surface));
    }
    void cleanupTestCase() { delete surface; }

    // The doctype and a comment placed before the root element must come back in front of "<html";
    // only the doctype keyword is normalised from "HTML" to "html". The Arabic paragraph and the
    // charset declaration must survive unchanged.
    void documentHtmlKeepsDoctypeAndComments()
    {
        const QString html = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                                            "<!-- made by hand -->\n")
            + page(QStringLiteral("<p id=\"p\">نص</p>"));
        // The spy is created before loading. DocumentComplete may fire during setDocumentHTML
        // itself, so the wait below also accepts a signal that has already been counted.
        QSignalSpy complete(surface, &DHTMLEdit::DocumentComplete);
        QVERIFY(surface->setDocumentHTML(html));
        QVERIFY(complete.wait(5000) || complete.count() == 1);
        const QString out = surface->DocumentHTML();
        QVERIFY2(out.startsWith(QLatin1String("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                                              "<!-- made by hand -->\n<html")), qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("<p id=\"p\">نص</p>")));
        QVERIFY(out.contains(QLatin1String("charset=windows-1256")));
        QCOMPARE(surface->DocumentHTML(), out); // stable: the baseline test relies on it
        QCOMPARE(surface->DocumentTitle(), QStringLiteral("t"));
    }

    // Each row names a command and its optional value, a fragment that must appear in the body
    // afterwards, and whether the command is a toggle whose status moves from Enabled to Latched.
    void formattingCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");  // in the body afterwards
        QTest::addColumn<bool>("latches");      // its status turns 7

        QTest::newRow("bold") << "BOLD" << QVariant() << "<b>two</b>" << true;
        QTest::newRow("italic") << "ITALIC" << QVariant() << "<i>two</i>" << true;
        QTest::newRow("underline") << "UNDERLINE" << QVariant() << "<u>two</u>" << true;
        QTest::newRow("font size") << "SETFONTSIZE" << QVariant(5) << "<font size=\"5\">two</font>" << false;
        QTest::newRow("fore colour") << "SETFORECOLOR" << QVariant("#FF0000") << "<font color=\"#ff0000\">two</font>" << false;
        QTest::newRow("font name") << "SETFONTNAME" << QVariant("Arial") << "<font face=\"Arial\">two</font>" << false;
        // The back colour comes out as an inline style, so the row checks for the rgb() form
        // rather than a hex value.
        QTest::newRow("back colour") << "SETBACKCOLOR" << QVariant("#00FF00") << "background-color: rgb(0, 255, 0);" << false;
        QTest::newRow("centre") << "JUSTIFYCENTER" << QVariant() << "center" << true;
        // A list does not stay inside the paragraph, where it would not survive a reload.
        QTest::newRow("numbered") << "ORDERLIST" << QVariant() << "<ol><li>one two three</li></ol>" << true;
        QTest::newRow("bullets") << "UNORDERLIST" << QVariant() << "<ul><li>one two three</li></ul>" << true;
        // Block formats take the localized names that GETBLOCKFMTNAMES reports, not tag names; the
        // row checks for the resulting tag.
        QTest::newRow("heading") << "SETBLOCKFMT" << QVariant(QStringLiteral("عنوان 1")) << "<h1>" << false;
        QTest::newRow("formatted") << "SETBLOCKFMT" << QVariant(QStringLiteral("منسق")) << "<pre>" << false;
        QTest::newRow("indent") << "INDENT" << QVariant() << "<blockquote" << false;
    }
    // Applies one command to the word "two" and checks three things: the markup, the status change
    // for toggles, and that the result is stable across a reload.
    void formattingCommand()
    {
        QFETCH(QString, command);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QFETCH(bool, latches);
        load(QStringLiteral("<p id=\"p\">one two three</p>"));
        // In "one two three", offsets 4 to 7 cover exactly "two". The selection must be of type
        // Text, or the commands would act on an object instead.
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 4, 7));
        QCOMPARE(surface->selectionType(), QStringLiteral("Text"));
        if (latches)
            QCOMPARE(surface->QueryStatus(command), int(DHTMLEdit::Enabled));
        // The second argument is the prompt option; 0 is used throughout for a plain command. The
        // value is an empty QVariant for commands that take none.
        surface->ExecCommand(command, 0, value);
        const QString after = body();
        QVERIFY2(after.contains(expected), qPrintable(after));
        // Checked separately so that a command which replaced or dropped the selected word fails,
        // even if the expected tag appears.
        QVERIFY2(after.contains(QLatin1String("two")), qPrintable(after));
        if (latches)
            QCOMPARE(surface->QueryStatus(command), int(DHTMLEdit::Latched));
        // What the command wrote reads back the same after a reload.
        const QString html = surface->DocumentHTML();
        QVERIFY(surface->setDocumentHTML(html));
        QCOMPARE(surface->DocumentHTML(), html);
    }

    // Indent must push the paragraph from the right, the side it is read from, and outdent must
    // give back byte-for-byte the body from before.
    void indentOnTheReadingSide()
    {
        load(QStringLiteral("<p id=\"p\">one two three</p>"));
        const QString original = body();
        // A caret at offset 1, with no selection, is enough: indent acts on the whole block.
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 1, 1));
        surface->ExecCommand(QStringLiteral("INDENT"));
        const QString indented = body();
        // CSS margin lists top, right, bottom, left, so "0px 40px 0px 0px" is a 40-pixel right
        // margin, the reading side of this right-to-left page.
        QVERIFY2(indented.contains(QLatin1String("<blockquote style=\"margin: 0px 40px 0px 0px;")), qPrintable(indented));
        surface->ExecCommand(QStringLiteral("OUTDENT"));
        QCOMPARE(body(), original);
    }

    // Each body mixes formatted and plain text, so a selection over the whole paragraph is only
    // partly bold, italic or underlined.
    void mixedSelectionIsNotLatched_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("bold") << "BOLD" << "<p id=\"p\"><b>bold</b> plain</p>";
        QTest::newRow("italic") << "ITALIC" << "<p id=\"p\">plain <i>slanted</i></p>";
        QTest::newRow("underline") << "UNDERLINE" << "<p id=\"p\"><u>under</u> plain</p>";
    }
    void mixedSelectionIsNotLatched()
    {
        QFETCH(QString, command);
        QFETCH(QString, body);
        load(body);
        // An end offset of -1 is how this file selects an element's entire content.
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, -1));
        const int status = surface->QueryStatus(command);
        // A partly formatted selection must not read as latched, yet the command must stay
        // available so the user can apply it to the rest.
        QVERIFY(status != DHTMLEdit::Latched);
        QVERIFY(DHTMLEdit::isAvailable(status));
    }

    // The GET commands return values in fixed forms. Font size is the HTML size number, 0 when the
    // selection has more than one size. Colours are upper-case "#RRGGBB", even for the named
    // colour red or for lower-case hex. Without a background colour the answer is "#FFFFFF". Block
    // formats are given by their localized names.
    void queries_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("size 3") << "<p><font size=\"3\" id=\"x\">abc</font></p>" << "GETFONTSIZE" << QVariant(3);
        QTest::newRow("size 5") << "<p><font size=\"5\" id=\"x\">abc</font></p>" << "GETFONTSIZE" << QVariant(5);
        QTest::newRow("size 1") << "<p><font size=\"1\" id=\"x\">abc</font></p>" << "GETFONTSIZE" << QVariant(1);
        QTest::newRow("mixed sizes") << "<p id=\"x\"><font size=\"2\">ab</font><font size=\"6\">cd</font></p>"
                                     << "GETFONTSIZE" << QVariant(0);
        QTest::newRow("red") << "<p><font color=\"red\" id=\"x\">abc</font></p>" << "GETFORECOLOR" << QVariant("#FF0000");
        QTest::newRow("hex colour") << "<p><font color=\"#12aB3c\" id=\"x\">abc</font></p>" << "GETFORECOLOR"
                                    << QVariant("#12AB3C");
        QTest::newRow("background") << "<p style=\"background-color:#FF8000\" id=\"x\">abc</p>" << "GETBACKCOLOR"
                                    << QVariant("#FF8000");
        QTest::newRow("no background") << "<p id=\"x\">abc</p>" << "GETBACKCOLOR" << QVariant("#FFFFFF");
        QTest::newRow("font name") << "<p><font face=\"Tahoma\" id=\"x\">abc</font></p>" << "GETFONTNAME"
                                   << QVariant("Tahoma");
        QTest::newRow("heading 2") << "<h2 id=\"x\">abc</h2>" << "GETBLOCKFMT" << QVariant(QStringLiteral("عنوان 2"));
        QTest::newRow("paragraph") << "<p id=\"x\">abc</p>" << "GETBLOCKFMT" << QVariant(QStringLiteral("عادي"));
        QTest::newRow("formatted") << "<pre id=\"x\">abc</pre>" << "GETBLOCKFMT" << QVariant(QStringLiteral("منسق"));
        QTest::newRow("address") << "<address id=\"x\">abc</address>" << "GETBLOCKFMT" << QVariant(QStringLiteral("عنوان"));
    }
    // Selects all of element "x" and compares ExecCommand's return value with the row; a query
    // command gives its answer as that return value.
    void queries()
    {
        QFETCH(QString, body);
        QFETCH(QString, command);
        QFETCH(QVariant, expected);
        load(body);
        QVERIFY(surface->selectText(handle(QStringLiteral("x")), 0, -1));
        QCOMPARE(surface->ExecCommand(command), expected);
    }

    // Every name the surface offers must be accepted by SETBLOCKFMT and reported back unchanged by
    // GETBLOCKFMT. A menu built from the list can then show the current format of any paragraph.
    void blockFormatNamesAreAcceptedBack()
    {
        load(QStringLiteral("<p id=\"x\">abc</p>"));
        // These five names must be in the list whatever else it holds. The loop below then checks
        // the whole list, not just these.
        const QStringList names = surface->ExecCommand(QStringLiteral("GETBLOCKFMTNAMES")).toStringList();
        for (const QString &name : {QStringLiteral("عادي"), QStringLiteral("عنوان 1"), QStringLiteral("عنوان 6"),
                                    QStringLiteral("منسق"), QStringLiteral("عنوان")})
            QVERIFY2(names.contains(name), qPrintable(name));
        for (const QString &name : names) {
            if (name.startsWith(QStringLiteral("قائمة")))
                continue; // lists are not a format GETBLOCKFMT of a paragraph reports back
            // A fresh paragraph for each name, so that every format is applied to a plain
            // paragraph rather than on top of the previous one.
            load(QStringLiteral("<p id=\"x\">abc</p>"));
            QVERIFY(surface->selectText(handle(QStringLiteral("x")), 1, 1));
            // DontPromptUser keeps the command from asking for input, so the loop runs unattended.
            surface->ExecCommand(QStringLiteral("SETBLOCKFMT"), DHTMLEdit::DontPromptUser, name);
            QCOMPARE(surface->ExecCommand(QStringLiteral("GETBLOCKFMT")).toString(), name);
        }
    }

    // Offsets refer to "abcdef". 3,3 is a caret between "c" and "d". 1..5 selects "bcde", leaving
    // "a" and "f". A block element cannot sit inside a paragraph, so the paragraph is split. Its
    // second half becomes a new paragraph without the id, while a block at either end is placed
    // beside the untouched paragraph.
    void pasteHtml_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the caret") << 3 << 3 << "<b>X</b>" << "<p id=\"p\">abc<b>X</b>def</p>";
        QTest::newRow("over a selection") << 1 << 5 << "<i>Y</i>" << "<p id=\"p\">a<i>Y</i>f</p>";
        QTest::newRow("empty deletes the selection") << 1 << 5 << "" << "<p id=\"p\">af</p>";
        QTest::newRow("paragraph split for a block") << 3 << 3 << "<div>X</div>"
                                                     << "<p id=\"p\">abc</p><div>X</div><p>def</p>";
        QTest::newRow("block at the start") << 0 << 0 << "<p>X</p>" << "<p>X</p><p id=\"p\">abcdef</p>";
        QTest::newRow("block at the end") << 6 << 6 << "<ul><li>X</li></ul>" << "<p id=\"p\">abcdef</p><ul><li>X</li></ul>";
        QTest::newRow("font and class kept") << 0 << 0 << "<font face=\"Tahoma\" class=\"k\">Z</font>"
                                             << "<p id=\"p\"><font face=\"Tahoma\" class=\"k\">Z</font>abcdef</p>";
    }
    void pasteHtml()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, html);
        QFETCH(QString, expected);
        load(QStringLiteral("<p id=\"p\">abcdef</p>"));
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), start, end));
        // pasteHTML replaces the selection, or inserts at the caret, and returns true. The exact
        // body is compared, so stray wrappers or attributes would fail the test.
        QVERIFY(surface->pasteHTML(html));
        QCOMPARE(body(), expected);
    }

    // While a picture is selected as an object, inserting HTML is refused. The document is left
    // exactly as it was, and the selection frame drawn around the picture is not part of what
    // DocumentHTML returns.
    void pasteHtmlDoesNothingWhileAnObjectIsSelected()
    {
        load(QStringLiteral("<p id=\"p\">ab<img id=\"i\" src=\"x.png\" width=\"20\" height=\"20\">cd</p>"));
        const QString before = surface->DocumentHTML();
        QVERIFY(surface->selectObject(handle(QStringLiteral("i"))));
        QCOMPARE(surface->selectionType(), QStringLiteral("Control"));
        QCOMPARE(surface->GetActiveElement().tagName, QStringLiteral("IMG"));
        QVERIFY(!surface->pasteHTML(QStringLiteral("<b>no</b>")));
        QCOMPARE(surface->DocumentHTML(), before); // neither the insertion nor the frame shows
    }

    // Pasted scripts, inline event handlers and embeds are kept as markup but not run. Tags and
    // attribute names come back lower-case. A single undo removes the whole insertion and a single
    // redo restores it exactly.
    void gadgetFragmentSurvivesAndUndoRoundTrips()
    {
        load(QStringLiteral("<p id=\"p\">abc</p>"));
        const QString original = surface->DocumentHTML();
        const QString gadget = QStringLiteral(
            ".<SCRIPT>var n = 1; document.write('x');</SCRIPT>"
            "<INPUT type=\"button\" value=\"رجوع\" onClick=\"history.go(-1)\">"
            "<embed src=\"clock.swf\" width=\"100\" height=\"50\">");
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 3, 3));
        QVERIFY(surface->pasteHTML(gadget));
        const QString edited = surface->DocumentHTML();
        QVERIFY2(edited.contains(QLatin1String("<script>var n = 1; document.write('x');</script>")), qPrintable(edited));
        QVERIFY(edited.contains(QStringLiteral("<input type=\"button\" value=\"رجوع\" onclick=\"history.go(-1)\">")));
        QVERIFY(edited.contains(QLatin1String("<embed src=\"clock.swf\" width=\"100\" height=\"50\">")));
        // If document.write had run, its "x" would stand between two tags in the serialised page.
        QVERIFY(!edited.contains(QLatin1String(">x<"))); // the script did not run
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->DocumentHTML(), original);
        surface->ExecCommand(QStringLiteral("REDO"));
        QCOMPARE(surface->DocumentHTML(), edited);
    }

    // Neither a head script nor a body onload handler may run when a file is opened: the title
    // stays "kept", not "ran" or "loaded". Both survive saving and reopening as text, so the page
    // still works once it is published.
    void pageScriptsNeverRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        const QString html = QStringLiteral(
            "<html><head><title>kept</title><script>document.title='ran'</script></head>"
            "<body onload=\"document.title='loaded'\"><p>x</p></body></html>");
        // writePageFile writes the page to disk for LoadDocument to open. LoadDocument and
        // SaveDocument return 0 on success.
        QVERIFY(quorvel::writePageFile(path, html));
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        QCOMPARE(surface->DocumentTitle(), QStringLiteral("kept"));
        // The path of the file just opened is remembered and used as the current document path.
        QCOMPARE(surface->CurrentDocumentPath(), path);
        const QString copy = dir.filePath(QStringLiteral("copy.htm"));
        QCOMPARE(surface->SaveDocument(copy), qint64(0));
        QCOMPARE(surface->LoadDocument(copy), qint64(0));
        QCOMPARE(surface->DocumentTitle(), QStringLiteral("kept"));
        const QString out = surface->DocumentHTML();
        QVERIFY(out.contains(QLatin1String("<script>document.title='ran'</script>")));
        QVERIFY(out.contains(QLatin1String("onload=\"document.title='loaded'\"")));
    }

    // A page declared as windows-1256 must be saved in windows-1256 again. A character that
    // charset cannot hold is written as a numeric reference, and nothing the editor adds for its
    // own use reaches the file.
    void windows1256PageRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("arabic.htm"));
        QFile::copy(QStringLiteral(QUORVEL_TEST_DATA_DIR "/surface_arabic1256.htm"), path);
        // The copy gets owner read and write permission whatever permissions the fixture file
        // carries.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        QVERIFY(surface->DocumentHTML().contains(QStringLiteral("مرحبا بالعالم")));
        // Select the picture so that the frame is on screen while saving.
        QVERIFY(surface->selectObject(handle(QStringLiteral("pic"))));
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, 0));
        // U+263A, the smiling face, has no byte in windows-1256. It must therefore be saved as the
        // reference &#9786;, since 0x263A is 9786.
        QVERIFY(surface->pasteHTML(QStringLiteral("☺")));
        QVERIFY(surface->selectObject(handle(QStringLiteral("pic"))));
        const QString saved = dir.filePath(QStringLiteral("saved.htm"));
        QCOMPARE(surface->SaveDocument(saved), qint64(0));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("charset=windows-1256"));
        QVERIFY(bytes.contains("&#9786;"));
        // Attributes starting "data-qv" are not part of the page and must not be in the saved
        // bytes.
        QVERIFY(!bytes.contains("data-qv"));
        QStringEncoder encoder("windows-1256");
        // The Arabic text must appear as windows-1256 bytes. If it appeared as UTF-8 instead, it
        // would show garbled under the declared charset.
        QVERIFY(bytes.contains(QByteArray(encoder(QStringLiteral("مرحبا بالعالم")))));
        QCOMPARE(surface->LoadDocument(saved), qint64(0));
        // After reopening, the reference is read back as the character itself, in front of the
        // existing text.
        QVERIFY(surface->DocumentHTML().contains(QStringLiteral("☺مرحبا بالعالم")));
    }

    // Pages that name no charset: a UTF-8 page is read as UTF-8, an ASCII page as
    // windows-1256; what is typed into them is written in that same charset, and the saved
    // file declares it, so a browser shows what the design view showed.
    void undeclaredPagesRoundTrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("text");
        // charset is the value the saved file must declare and detectCharset must find. typedBytes
        // is how the inserted "سğ" must be encoded in it.
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("typedBytes");
        QTest::newRow("utf-8") << "undeclared_utf8.htm" << "Oor lêers" << QByteArray("utf-8")
                               << QByteArray("\xD8\xB3\xC4\x9F"); // س and ğ
        // In windows-1256 the Arabic letter is one byte, and ğ, which the charset lacks, becomes
        // &#287; because 0x11F is 287.
        QTest::newRow("ascii with a reference") << "undeclared_ascii.htm" << "Copyright © 2024"
                                                << QByteArray("windows-1256") << QByteArray("\xD3&#287;");
    }
    // Opens a page without a charset declaration and inserts text at the start of element "t". It
    // then checks that the saved bytes are in the charset the page was read with, that they
    // declare it in a meta tag, and that reopening the file shows exactly what the editor showed
    // before saving.
    void undeclaredPagesRoundTrip()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, text);
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, typedBytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA_DIR "/") + fixture, path));
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        QVERIFY(surface->DocumentHTML().contains(text));
        // Typed text goes at the start of the heading or paragraph.
        QVERIFY(surface->selectText(handle(QStringLiteral("t")), 0, 0));
        QVERIFY(surface->pasteHTML(QStringLiteral("سğ")));
        const QString shown = surface->DocumentHTML();

        const QString saved = dir.filePath(QStringLiteral("saved.htm"));
        QCOMPARE(surface->SaveDocument(saved), qint64(0));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // detectCharset reads the saved bytes the way the program reads a file, so the saved page
        // is read back in the same charset it was written in.
        QCOMPARE(quorvel::detectCharset(bytes), charset);
        QVERIFY(bytes.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset + "\">"));
        QVERIFY(bytes.contains(typedBytes));
        QCOMPARE(surface->LoadDocument(saved), qint64(0));
        // Compared with the state before saving, so the save itself must not alter the page.
        QCOMPARE(surface->DocumentHTML(), shown);

        // A browser reads the saved file as the program does.
        QWebEnginePage browser;
        QSignalSpy loaded(&browser, &QWebEnginePage::loadFinished);
        browser.load(QUrl::fromLocalFile(saved));
        QVERIFY(loaded.wait(10000));
        QString plain;
        // toPlainText answers asynchronously through the callback. QTRY_VERIFY keeps waiting until
        // the callback has filled in the text.
        browser.toPlainText([&](const QString &result) { plain = result; });
        QTRY_VERIFY(!plain.isEmpty());
        QVERIFY2(plain.contains(text), qPrintable(plain));
        QVERIFY2(plain.contains(QStringLiteral("سğ")), qPrintable(plain));
    }

    // A picture src must be found relative to the folder of the page. This must work with forward
    // or back slashes, with ".." steps, with Arabic folder names, and with blanks written plainly
    // or as %20.
    void relativePicturesLoadFromThePageFolder_data()
    {
        QTest::addColumn<QString>("folder");  // of the page, inside a temporary folder
        QTest::addColumn<QString>("picture"); // file, relative to the page's folder
        QTest::addColumn<QString>("src");
        QTest::newRow("slash") << "site" << "surface_images/surface_dot.png" << "surface_images/surface_dot.png";
        QTest::newRow("backslash") << "site" << "surface_images/surface_dot.png" << "surface_images\\surface_dot.png";
        QTest::newRow("up and down") << "site" << "surface_images/surface_dot.png"
                                     << "../site/surface_images/surface_dot.png";
        QTest::newRow("arabic folder, blank in the name")
            << QStringLiteral("موقع عربي") << "صور/surface dot.png" << QStringLiteral("صور\\surface dot.png");
        QTest::newRow("escaped blank") << "site" << "surface_images/surface dot.png" << "surface_images/surface%20dot.png";
    }
    void relativePicturesLoadFromThePageFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, picture);
        QFETCH(QString, src);
        QTemporaryDir dir;
        const QString pictureFile = dir.filePath(folder + QLatin1Char('/') + picture);
        // Creates every folder on the way to the picture, including the Arabic one, below the
        // temporary folder.
        QVERIFY(QDir().mkpath(QFileInfo(pictureFile).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA_DIR "/surface_images/surface_dot.png"), pictureFile));
        const QString path = dir.filePath(folder + QStringLiteral("/page.htm"));
        QVERIFY(quorvel::writePageFile(path, page(QStringLiteral("<p><img id=\"pic\" src=\"%1\"></p>").arg(src))));
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        // The img has no width or height, so its rect takes the picture's own size only once the
        // file has been found and decoded. QTRY_COMPARE allows for the picture arriving after the
        // page.
        QTRY_COMPARE(surface->elementRect(handle(QStringLiteral("pic"))).size(), QSize(37, 23));
        // The src must be kept as written, backslashes and %20 included, not rewritten into an
        // absolute or normalised form.
        QVERIFY(surface->DocumentHTML().contains(src.toHtmlEscaped()));
    }

    // Each element change made through the API counts as exactly one undo step: two attribute
    // sets, an inner-HTML replacement, the title change and an attribute removal. That is why
    // there are five undos and five redos below.
    void elementChangesAreUndoSteps()
    {
        load(QStringLiteral("<table id=\"t\"><tr><td id=\"c\">cell</td></tr></table>"));
        const QString original = surface->DocumentHTML();
        const quint64 cell = handle(QStringLiteral("c"));
        // The attribute is set as "bgColor" but read back and serialised as "bgcolor", so names
        // are matched case-insensitively.
        QVERIFY(surface->setElementAttribute(cell, QStringLiteral("bgColor"), QStringLiteral("#FF8000")));
        QVERIFY(surface->setElementAttribute(cell, QStringLiteral("width"), QStringLiteral("50%")));
        QCOMPARE(surface->element(cell).attribute(QStringLiteral("bgcolor")), QStringLiteral("#FF8000"));
        QVERIFY(surface->setElementInnerHTML(cell, QStringLiteral("<b>new</b>")));
        QVERIFY(surface->setDocumentTitle(QStringLiteral("عنوان جديد")));
        QCOMPARE(surface->DocumentTitle(), QStringLiteral("عنوان جديد"));
        QVERIFY(surface->removeElementAttribute(cell, QStringLiteral("width")));
        const QString edited = surface->DocumentHTML();
        QVERIFY(edited.contains(QLatin1String("<td id=\"c\" bgcolor=\"#FF8000\"><b>new</b></td>")));
        for (int i = 0; i < 5; ++i)
            surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->DocumentHTML(), original);
        for (int i = 0; i < 5; ++i)
            surface->ExecCommand(QStringLiteral("REDO"));
        QCOMPARE(surface->DocumentHTML(), edited);
        // The replaced element's handle is gone; unknown handles fail without effect.
        QVERIFY(surface->setElementOuterHTML(handle(QStringLiteral("t")), QStringLiteral("<hr id=\"h\">")));
        // Replacing the table's outer HTML removes the cell with it. The old handle no longer
        // resolves, and calls that use it return false.
        QVERIFY(!surface->element(cell).isValid());
        QVERIFY(!surface->setElementAttribute(cell, QStringLiteral("width"), QStringLiteral("1")));
        QVERIFY(!surface->setElementAttribute(987654, QStringLiteral("width"), QStringLiteral("1")));
    }

    // Every change in a list is applied as one undo step. A value sets or replaces an attribute,
    // std::nullopt removes it, and an empty QString keeps the attribute with an empty value. A
    // quote in a value is escaped as &quot;. A name that is not valid is skipped while the others
    // still apply, and the call then returns false.
    void attributeListIsOneUndoStep_data()
    {
        using Change = DHTMLEdit::AttributeChange;
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<bool>("allApplied");
        QTest::addColumn<QString>("edited");
        QTest::newRow("set, replace and remove")
            << QList<Change>{{"alt", QString("سماء")}, {"border", QString("2")}, {"align", std::nullopt},
                             {"hspace", QString("4")}}
            << true << "<img id=\"i\" src=\"a.png\" alt=\"سماء\" border=\"2\" hspace=\"4\">";
        QTest::newRow("empty value kept, missing one removed")
            << QList<Change>{{"alt", QString()}, {"src", std::nullopt}} << true
            << "<img id=\"i\" alt=\"\" align=\"left\">";
        QTest::newRow("quote in a value") << QList<Change>{{"alt", QString("a \"b\"")}} << true
                                          << "<img id=\"i\" src=\"a.png\" alt=\"a &quot;b&quot;\" align=\"left\">";
        QTest::newRow("refused name skipped, others applied")
            << QList<Change>{{"1 bad", QString("x")}, {"border", QString("1")}} << false
            << "<img id=\"i\" src=\"a.png\" alt=\"old\" align=\"left\" border=\"1\">";
    }
    void attributeListIsOneUndoStep()
    {
        QFETCH(QList<DHTMLEdit::AttributeChange>, changes);
        QFETCH(bool, allApplied);
        QFETCH(QString, edited);
        load(QStringLiteral("<p><img id=\"i\" src=\"a.png\" alt=\"old\" align=\"left\"></p>"));
        const quint64 picture = handle(QStringLiteral("i"));
        // The undo history puts a removed attribute back at the end: the order may change.
        const auto attributes = [&] {
            auto list = surface->element(picture).attributes;
            std::sort(list.begin(), list.end());
            return list;
        };
        const auto original = attributes();
        // The return value is true only when every change in the list was applied.
        QCOMPARE(surface->setElementAttributes(picture, changes), allApplied);
        QCOMPARE(body(), "<p>" + edited + "</p>");
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(attributes(), original);
        surface->ExecCommand(QStringLiteral("REDO"));
        QCOMPARE(body(), "<p>" + edited + "</p>");
        // An unknown handle makes the whole call fail, whatever the list holds.
        QVERIFY(!surface->setElementAttributes(987654, changes));
    }

    // A handle belongs to its element across undo and redo. It is invalid while the element is
    // undone, and after redo the same handle, also found again by id, points to the restored
    // element.
    void handlesSurviveUndoAndRedo()
    {
        load(QStringLiteral("<p id=\"p\">text</p>"));
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 4, 4));
        // Offset 4 is the end of "text", so the span is appended inside the paragraph.
        QVERIFY(surface->pasteHTML(QStringLiteral("<span id=\"s\">new</span>")));
        const quint64 span = handle(QStringLiteral("s"));
        QVERIFY(span != 0);
        surface->ExecCommand(QStringLiteral("UNDO"));
        QVERIFY(!surface->element(span).isValid());
        surface->ExecCommand(QStringLiteral("REDO"));
        QCOMPARE(surface->element(span).innerText, QStringLiteral("new"));
        QCOMPARE(handle(QStringLiteral("s")), span);
    }

    // Keyboard input on the engine widget goes through the surface's own editing. Typed text lands
    // at the caret, and a selected object is removed only by Delete, as one undo step. An arrow
    // key leaves the object, and Ctrl+Z and Ctrl+Y walk the same history as the UNDO and REDO
    // commands.
    void keyboardEditing()
    {
        load(QStringLiteral("<p id=\"p\">ab<img id=\"i\" src=\"x.png\" width=\"20\" height=\"20\">cd"
                            "<img id=\"i2\" src=\"x.png\" width=\"20\" height=\"20\">ef</p>"));
        const QString original = surface->DocumentHTML();
        surface->SetFocus();
        // Arabic typing arrives as key events with text.
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, 0));
        for (const QChar c : QStringLiteral("سلام")) {
            // Key code 0 with text is how characters arrive that have no Qt key, as with an Arabic
            // keyboard layout; only the text carries the character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(input(), &press);
            QApplication::sendEvent(input(), &release);
        }
        QTRY_VERIFY(body().contains(QStringLiteral("سلامab")));
        // A selected object goes with Delete, as one step; keys do not type over it.
        QVERIFY(surface->selectObject(handle(QStringLiteral("i"))));
        // X is pressed first: it must not replace the selected picture, and no "x" may appear, as
        // the check below shows.
        QTest::keyClick(input(), Qt::Key_X);
        QTest::keyClick(input(), Qt::Key_Delete);
        QTRY_VERIFY(!body().contains(QLatin1String("id=\"i\"")));
        QVERIFY(!body().contains(QLatin1String("x<")));
        QCOMPARE(surface->selectionType(), QStringLiteral("None"));
        // An arrow key leaves an object with the caret beside it.
        QVERIFY(surface->selectObject(handle(QStringLiteral("i2"))));
        // In this right-to-left page Left moves forward in source order. The caret ends up after
        // the picture, as the check for height="20">|ef shows.
        QTest::keyClick(input(), Qt::Key_Left);
        QTRY_COMPARE(surface->selectionType(), QStringLiteral("None"));
        QVERIFY(surface->pasteHTML(QStringLiteral("|")));
        QVERIFY(body().contains(QLatin1String("height=\"20\">|ef")));
        // Removes the "|" inserted only to locate the caret. The key-driven undos below then start
        // from the deletion of the picture.
        surface->ExecCommand(QStringLiteral("UNDO"));
        // Ctrl+Z walks the surface's own history: the deletion, then the typing.
        QTest::keyClick(input(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(body().contains(QLatin1String("id=\"i\"")));
        QTest::keyClick(input(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(surface->DocumentHTML(), original);
        QTest::keyClick(input(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(body().contains(QStringLiteral("سلامab")));
    }

    // CUT, COPY, PASTE, SELECTALL and DELETE on text and on a selected object. A pasted picture
    // keeps its relative src, and Ctrl+X cuts a selected object.
    void clipboardCommands()
    {
        load(QStringLiteral("<p id=\"p\">onetwo</p><p id=\"q\">three</p>"
                            "<p><img id=\"i\" src=\"x.png\" width=\"20\" height=\"20\"></p>"));
        // Offsets 0 to 3 cover "one" in "onetwo", so the cut leaves "two".
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, 3));
        QCOMPARE(surface->QueryStatus(QStringLiteral("CUT")), int(DHTMLEdit::Enabled));
        surface->ExecCommand(QStringLiteral("CUT"));
        QTRY_COMPARE(surface->element(handle(QStringLiteral("p"))).innerText, QStringLiteral("two"));
        // Offset 5 is the end of "three", so the pasted text follows it, giving "threeone".
        QVERIFY(surface->selectText(handle(QStringLiteral("q")), 5, 5));
        surface->ExecCommand(QStringLiteral("PASTE"));
        QTRY_COMPARE(surface->element(handle(QStringLiteral("q"))).innerText, QStringLiteral("threeone"));
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->element(handle(QStringLiteral("q"))).innerText, QStringLiteral("three"));
        // A selected object is copied whole and pasted elsewhere, by command and by key.
        QVERIFY(surface->selectObject(handle(QStringLiteral("i"))));
        surface->ExecCommand(QStringLiteral("COPY"));
        QVERIFY(surface->selectText(handle(QStringLiteral("q")), 0, 0));
        surface->ExecCommand(QStringLiteral("PASTE"));
        // The copied picture is pasted at the start of "q", so the body holds two img elements.
        QTRY_COMPARE(body().count(QLatin1String("<img")), 2);
        QCOMPARE(body().count(QLatin1String("src=\"x.png\"")), 2); // not the surface's own address
        QVERIFY(surface->selectObject(handle(QStringLiteral("i"))));
        QTest::keyClick(input(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(body().count(QLatin1String("<img")), 1);
        QCOMPARE(surface->selectionType(), QStringLiteral("None"));
        surface->ExecCommand(QStringLiteral("SELECTALL"));
        // After the cut, "p" holds "two" and "q" holds "three" plus the picture, which adds no
        // text. Select all therefore reads "twothree".
        QCOMPARE(surface->selectedText(), QStringLiteral("twothree"));
        surface->ExecCommand(QStringLiteral("DELETE"));
        QCOMPARE(surface->selectionType(), QStringLiteral("None"));
        QVERIFY(!body().contains(QLatin1String("three")));
    }

    // A link copied inside the page must paste with the same href relative to the page folder, not
    // turned into an absolute file address. A backslash becomes a slash. A link to the page's own
    // file shrinks to its bookmark, as page.htm#part becomes #part. Web and mail addresses stay as
    // they are.
    void pastedReferencesStayRelative_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("expected"); // after copying the link and pasting it
        QTest::newRow("same folder") << "other.htm" << "other.htm";
        QTest::newRow("sub-folder") << "images/pic.png" << "images/pic.png";
        QTest::newRow("backslash") << "images\\pic.png" << "images/pic.png";
        QTest::newRow("parent") << "../up.htm" << "../up.htm";
        QTest::newRow("bookmark") << "#top" << "#top";
        QTest::newRow("page with bookmark") << "page.htm#part" << "#part";
        QTest::newRow("arabic and blank") << QStringLiteral("صور/ملف 1.htm") << QStringLiteral("صور/ملف 1.htm");
        QTest::newRow("web address") << "http://example.com/a.htm" << "http://example.com/a.htm";
        QTest::newRow("e-mail") << "mailto:a@example.com" << "mailto:a@example.com";
    }
    void pastedReferencesStayRelative()
    {
        QFETCH(QString, href);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The page sits in a sub-folder "site", so "../up.htm" points outside it and must still
        // come back in its relative form.
        const QString path = dir.filePath(QStringLiteral("site/page.htm"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("site"))));
        // The href is HTML-escaped when written into the page and again for the comparison below,
        // so quotes and ampersands match.
        QVERIFY(quorvel::writePageFile(path, page(QStringLiteral("<p id=\"p\"><a href=\"%1\">link</a></p><p id=\"q\">x</p>")
                                                      .arg(href.toHtmlEscaped()))));
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, -1));
        surface->ExecCommand(QStringLiteral("COPY"));
        // The caret goes after the single "x" of the second paragraph, which receives the pasted
        // link.
        QVERIFY(surface->selectText(handle(QStringLiteral("q")), 1, 1));
        surface->ExecCommand(QStringLiteral("PASTE"));
        // Pasting goes through the clipboard, so the test waits until the link appears in the
        // second paragraph.
        QTRY_VERIFY(surface->element(handle(QStringLiteral("q"))).innerHTML.contains(QLatin1String("<a")));
        const QString pasted = surface->element(handle(QStringLiteral("q"))).innerHTML;
        QVERIFY2(pasted.contains(QStringLiteral("href=\"%1\"").arg(expected.toHtmlEscaped())), qPrintable(pasted));
    }

    // The showDetails and snapToGrid properties are passed to the script running in the page. They
    // are passed again to every newly loaded document, and only showDetails emits
    // showDetailsChanged.
    void propertiesReachTheScript()
    {
        load(QStringLiteral("<p>x</p>"));
        QSignalSpy details(surface, &DHTMLEdit::showDetailsChanged);
        surface->setShowDetails(true);
        surface->setSnapToGrid(true);
        QCOMPARE(details.count(), 1);
        // The test-only access calls the page script's "state" and returns its answer as a JSON
        // object. This shows what the script itself holds, not just the C++ property.
        QCOMPARE(DHTMLEditTestAccess::call(*surface, QStringLiteral("state")).toObject().value(QLatin1String("showDetails")).toBool(), true);
        // Loading a new document replaces the page, so the state above must be handed to it again.
        load(QStringLiteral("<p>y</p>")); // a new document gets the state too
        const QJsonObject state = DHTMLEditTestAccess::call(*surface, QStringLiteral("state")).toObject();
        QVERIFY(state.value(QLatin1String("showDetails")).toBool());
        QVERIFY(state.value(QLatin1String("snapToGrid")).toBool());
        // Both properties are reset because the surface is shared with the tests that follow.
        surface->setShowDetails(false);
        surface->setSnapToGrid(false);
        QVERIFY(!DHTMLEditTestAccess::call(*surface, QStringLiteral("state")).toObject().value(QLatin1String("showDetails")).toBool());
    }

    void hiddenSurfaceLoads()
    {
        // A second surface on a page with no path, like the first one: each shows its own.
        QVERIFY(surface->setDocumentHTML(page(QStringLiteral("<p>first</p>"))));
        // This second surface is never shown. Before it has a document, commands report Disabled
        // and DocumentHTML is empty.
        DHTMLEdit hidden;
        QCOMPARE(hidden.QueryStatus(QStringLiteral("BOLD")), int(DHTMLEdit::Disabled));
        QCOMPARE(hidden.DocumentHTML(), QString());
        QSignalSpy complete(&hidden, &DHTMLEdit::DocumentComplete);
        QVERIFY(hidden.setDocumentHTML(page(QStringLiteral("<p>مخفي</p>"))));
        QVERIFY(complete.wait(5000));
        QVERIFY(hidden.DocumentHTML().contains(QStringLiteral("<p>مخفي</p>")));
        // Loading into the second surface must not disturb the first one's document.
        QVERIFY(surface->DocumentHTML().contains(QStringLiteral("<p>first</p>")));
        // A document set from a string has no file path.
        QCOMPARE(hidden.CurrentDocumentPath(), QString());
    }

    // A page must not replace itself: not by a meta refresh, an iframe or a submitted form. The
    // other.htm file exists, so any navigation that happened would succeed and be visible.
    void pageCannotNavigateAway()
    {
        QTemporaryDir dir;
        QVERIFY(quorvel::writePageFile(dir.filePath(QStringLiteral("other.htm")), page(QStringLiteral("<p>other</p>"))));
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(quorvel::writePageFile(path, QStringLiteral(
            "<html><head><meta http-equiv=\"refresh\" content=\"0;url=other.htm\"></head>"
            "<body><p id=\"p\">stay</p><iframe src=\"http://example.com/\"></iframe>"
            "<form id=\"f\" action=\"other.htm\"><input id=\"s\" type=\"submit\"></form></body></html>")));
        QCOMPARE(surface->LoadDocument(path), qint64(0));
        // Clicks the submit button of the form whose action is other.htm.
        QTest::mouseClick(input(), Qt::LeftButton, {}, pointIn(QStringLiteral("s"), QStringLiteral("centre")));
        // Gives a refresh or a form submission time to happen before the check; there is no signal
        // that would report their absence.
        QTest::qWait(1500);
        QVERIFY(surface->isLoaded());
        QCOMPARE(surface->element(handle(QStringLiteral("p"))).innerText, QStringLiteral("stay"));
    }

    // A page with comments outside the root, preformatted text with leading blank lines, escaped
    // angle brackets, &nbsp; and a style block. Its serialisation must be a fixed point: loading
    // the output again gives the same output.
    void documentHtmlReadsBackUnchanged()
    {
        QFile file(QStringLiteral(QUORVEL_TEST_DATA_DIR "/surface_roundtrip.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(surface->setDocumentHTML(QString::fromUtf8(file.readAll())));
        const QString first = surface->DocumentHTML();
        QVERIFY(surface->setDocumentHTML(first));
        QCOMPARE(surface->DocumentHTML(), first);
        for (const char *kept : {"<!-- before the root -->", "<pre>\n\nindented</pre>", "&lt;not a tag&gt;",
                                 "&nbsp;", "<style>p { color: red; }</style>", "<!-- after the root -->"})
            QVERIFY2(first.contains(QLatin1String(kept)), kept);
    }

    // A path in a folder that does not exist gives ErrFileAccess for loading and for saving. A
    // document is loaded first, so the save has something to write.
    void loadErrors()
    {
        QCOMPARE(surface->LoadDocument(QStringLiteral("/no/such/folder/page.htm")), qint64(DHTMLEdit::ErrFileAccess));
        load(QStringLiteral("<p>x</p>"));
        QCOMPARE(surface->SaveDocument(QStringLiteral("/no/such/folder/page.htm")), qint64(DHTMLEdit::ErrFileAccess));
    }

    // Each user action is one step: undo walks back through every state exactly, redo
    // forward again. Operations: "select <id> <start> <end>", "type <text>", "key enter",
    // "paste <html>", "exec <COMMAND> [value]"; only the last four change the page.
    void undoRestoresEveryState_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("operations");
        const QString two = QStringLiteral("<p id=\"a\">first line</p><p id=\"b\">second line</p>");
        QTest::newRow("formatting over typing") << two << QStringList{
            "select a 5 5", "type xy", "select a 0 7", "exec BOLD", "exec ITALIC", "exec SETFONTSIZE 5"};
        QTest::newRow("deleting across paragraphs") << two << QStringList{
            "select a 3 3", "type zz", "select b 0 0", "key backspace", "select a 2 8", "exec DELETE"};
        QTest::newRow("blocks and lists") << two << QStringList{
            "select a 1 1", "exec SETBLOCKFMT عنوان 1", "select b 1 1", "exec ORDERLIST", "exec INDENT",
            "key enter", "type new"};
        QTest::newRow("pasting into formatted text") << two << QStringList{
            "select a 0 5", "exec UNDERLINE", "select a 2 2", "paste <span class=\"k\">in</span>",
            "select b 0 6", "paste <table><tr><td>t</td></tr></table>", "select b 0 3", "exec SETFORECOLOR #0000FF"};
    }
    // Keeps a list of page states: the first is the loaded page, and one more follows every
    // operation that changes the page. Undo must step back through the list exactly, leaving UNDO
    // disabled at the start, and redo must step forward through it again.
    void undoRestoresEveryState()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, operations);
        load(body);
        surface->SetFocus();
        // states[0] is the loaded page. After the loop, states holds one entry per changing
        // operation more.
        QStringList states{surface->DocumentHTML()};
        for (const QString &operation : operations) {
            // The verb is the text before the first blank and rest is everything after it. For
            // "exec SETBLOCKFMT عنوان 1", rest is "SETBLOCKFMT عنوان 1". The value then becomes
            // the localized name with its blank, because section(' ', 1) keeps everything after
            // the command.
            const QString verb = operation.section(QLatin1Char(' '), 0, 0);
            const QString rest = operation.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("select")) {
                const QStringList a = rest.split(QLatin1Char(' '));
                QVERIFY(surface->selectText(handle(a.at(0)), a.at(1).toInt(), a.at(2).toInt()));
                // Selecting does not change the page and is not recorded as a state.
                continue;
            }
            if (verb == QLatin1String("type")) {
                QTest::keyClicks(input(), rest);
            } else if (verb == QLatin1String("key")) {
                // Any key other than "enter" is sent as Backspace.
                QTest::keyClick(input(), rest == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Backspace);
            } else if (verb == QLatin1String("paste")) {
                QVERIFY(surface->pasteHTML(rest));
            } else {
                const QString command = rest.section(QLatin1Char(' '), 0, 0);
                const QString value = rest.section(QLatin1Char(' '), 1);
                surface->ExecCommand(command, 0, value.isEmpty() ? QVariant() : QVariant(value));
            }
            // Keys are processed asynchronously, so the test waits until the page differs from the
            // last state. A step that changed nothing would also fail here.
            QTRY_VERIFY2(surface->DocumentHTML() != states.last(), qPrintable(operation));
            states << surface->DocumentHTML();
        }
        // Goes from the second-to-last state down to the first, one UNDO per recorded operation.
        for (int i = states.size() - 2; i >= 0; --i) {
            surface->ExecCommand(QStringLiteral("UNDO"));
            QCOMPARE(surface->DocumentHTML(), states.at(i));
        }
        QCOMPARE(surface->QueryStatus(QStringLiteral("UNDO")), int(DHTMLEdit::Disabled));
        for (int i = 1; i < states.size(); ++i) {
            surface->ExecCommand(QStringLiteral("REDO"));
            QCOMPARE(surface->DocumentHTML(), states.at(i));
        }
    }

    // Each row clicks one spot and states the selection type expected afterwards and the tag of
    // the active element. Pictures, buttons, a table's edge and a positioned block's edge select
    // the element as an object ("Control"). Clicks into text, a table cell or a positioned block's
    // content place a caret ("None").
    void clickSelects_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("activeTag");
        const QString table = QStringLiteral(
            "<table id=\"t\" border=\"6\" width=\"300\"><tr><td id=\"c\" height=\"40\">cell</td></tr></table>");
        const QString block = QStringLiteral(
            "<div id=\"d\" style=\"position:absolute;left:100px;top:150px;width:200px;height:80px\">"
            "<p id=\"dp\">inside</p></div>");
        QTest::newRow("picture") << "<p>ab<img id=\"i\" src=\"x.png\" width=\"40\" height=\"40\">cd</p>" << "i"
                                 << "centre" << "Control" << "IMG";
        QTest::newRow("button") << "<p>ab<input id=\"b\" type=\"button\" value=\"زر\">cd</p>" << "b" << "centre"
                                << "Control" << "INPUT";
        QTest::newRow("text") << "<p id=\"p\">some text here</p>" << "p" << "start" << "None" << "P";
        QTest::newRow("table edge") << table << "t" << "edge" << "Control" << "TABLE";
        QTest::newRow("table cell") << table << "c" << "centre" << "None" << "TD";
        QTest::newRow("positioned edge") << block << "d" << "edge" << "Control" << "DIV";
        QTest::newRow("inside positioned") << block << "dp" << "centre" << "None" << "P";
    }
    void clickSelects()
    {
        QFETCH(QString, body);
        QFETCH(QString, id);
        QFETCH(QString, where);
        QFETCH(QString, type);
        QFETCH(QString, activeTag);
        load(body);
        const QString before = surface->DocumentHTML();
        // onclick's second argument is the clicked element. It must be the same element that
        // GetActiveElement reports afterwards.
        QSignalSpy clicks(surface, &DHTMLEdit::onclick);
        QTest::mouseClick(input(), Qt::LeftButton, {}, pointIn(id, where));
        QTRY_COMPARE(clicks.count(), 1);
        QCOMPARE(surface->selectionType(), type);
        const HtmlElement active = surface->GetActiveElement();
        QCOMPARE(active.tagName, activeTag);
        QCOMPARE(clicks.at(0).at(1).value<HtmlElement>().handle, active.handle);
        // Selecting an object draws a frame, but the frame must not show up in the serialised
        // page.
        QCOMPARE(surface->DocumentHTML(), before); // the frame is not part of the page
        // A click on plain text ends an object selection.
        if (type == QLatin1String("Control")) {
            // A caret placed at offset 0 of the body ends the object selection, standing in for a
            // click on plain text.
            QVERIFY(surface->selectText(surface->bodyElement().handle, 0, 0));
            QCOMPARE(surface->selectionType(), QStringLiteral("None"));
        }
    }

    // Selecting a picture and dragging its bottom-right handle by (30, 20) turns 40 by 30 into 70
    // by 50. The resize is one undo step that gives back the old width.
    void pictureResizesByItsHandle()
    {
        load(QStringLiteral("<p><img id=\"i\" src=\"x.png\" width=\"40\" height=\"30\"></p>"));
        const QRect r = surface->elementRect(handle(QStringLiteral("i")));
        QTest::mouseClick(input(), Qt::LeftButton, {}, r.center());
        QTRY_COMPARE(surface->selectionType(), QStringLiteral("Control"));
        // Just outside the bottom-right corner of the picture, where the resize handle of the
        // selection frame sits.
        const QPoint corner(r.right() + 1, r.bottom() + 1);
        QTest::mousePress(input(), Qt::LeftButton, {}, corner);
        moveTo(corner + QPoint(30, 20));
        QTest::mouseRelease(input(), Qt::LeftButton, {}, corner + QPoint(30, 20));
        QTRY_COMPARE(surface->element(handle(QStringLiteral("i"))).attribute(QStringLiteral("width")), QStringLiteral("70"));
        QCOMPARE(surface->element(handle(QStringLiteral("i"))).attribute(QStringLiteral("height")), QStringLiteral("50"));
        surface->ExecCommand(QStringLiteral("UNDO"));
        QCOMPARE(surface->element(handle(QStringLiteral("i"))).attribute(QStringLiteral("width")), QStringLiteral("40"));
    }

    // Moving the mouse over a link reports onmouseover and onmousemove with the link as a full
    // element, including its href and text. Moving away reports onmouseout for that link, and
    // onmousemove then names the paragraph.
    void pointerEvents()
    {
        load(QStringLiteral("<p id=\"p\">plain text and more plain text</p>"
                            "<p><a id=\"a\" href=\"page2.htm\">a link</a></p>"));
        QSignalSpy over(surface, &DHTMLEdit::onmouseover);
        QSignalSpy out(surface, &DHTMLEdit::onmouseout);
        QSignalSpy moves(surface, &DHTMLEdit::onmousemove);
        moveTo(pointIn(QStringLiteral("a"), QStringLiteral("centre")));
        QTRY_VERIFY(!over.isEmpty() && over.last().at(0).value<HtmlElement>().tagName == QLatin1String("A"));
        const HtmlElement link = over.last().at(0).value<HtmlElement>();
        QCOMPARE(link.attribute(QStringLiteral("href")), QStringLiteral("page2.htm"));
        QCOMPARE(link.innerText, QStringLiteral("a link"));
        QCOMPARE(moves.last().at(0).value<HtmlElement>().tagName, QStringLiteral("A"));
        moveTo(pointIn(QStringLiteral("p"), QStringLiteral("start")));
        // onmouseout may also fire for other elements on the way, so the test looks for the link's
        // handle among all recorded events, not only the last one.
        const auto linkLeft = [&] {
            for (const auto &args : out)
                if (args.at(0).value<HtmlElement>().handle == link.handle)
                    return true;
            return false;
        };
        QTRY_VERIFY(linkLeft());
        QCOMPARE(moves.last().at(0).value<HtmlElement>().tagName, QStringLiteral("P"));
    }

    void doubleClick_data()
    {
        QTest::addColumn<QStringList>("cancelled");
        QTest::addColumn<QString>("selection"); // after the double click
        QTest::newRow("own action") << QStringList() << "Text";
        QTest::newRow("cancelled for links") << QStringList{QStringLiteral("a")} << "None";
    }
    // A double click on a link inside bold text reports ondblclick for the link and then for each
    // ancestor, three signals in all. A tag listed in setDoubleClickCancelledFor suppresses the
    // surface's own action, so no word is selected.
    void doubleClick()
    {
        QFETCH(QStringList, cancelled);
        QFETCH(QString, selection);
        load(QStringLiteral("<p id=\"p\"><b><a id=\"a\" href=\"page2.htm\">linkword</a></b> and text</p>"));
        // Tag names are given in lower case. An empty list leaves the surface's own action,
        // selecting the word, in place.
        surface->setDoubleClickCancelledFor(cancelled);
        QSignalSpy dbl(surface, &DHTMLEdit::ondblclick);
        doubleClick(pointIn(QStringLiteral("a"), QStringLiteral("centre")));
        QTRY_COMPARE(dbl.count(), 3); // the link, then its ancestors up to the body
        QCOMPARE(dbl.at(0).at(0).value<HtmlElement>().tagName, QStringLiteral("A"));
        QCOMPARE(dbl.at(1).at(0).value<HtmlElement>().tagName, QStringLiteral("B"));
        QCOMPARE(dbl.at(2).at(0).value<HtmlElement>().tagName, QStringLiteral("P"));
        QCOMPARE(surface->selectionType(), selection);
        // Reset, since the setting would otherwise stay on the shared surface for later tests.
        surface->setDoubleClickCancelledFor({});
    }

    void rightClickAsksForTheContextMenu_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");     // the selection afterwards
        QTest::addColumn<int>("editStatus");   // of cut, copy and delete
        QTest::newRow("text, nothing selected") << "p" << "None" << int(DHTMLEdit::Disabled);
        QTest::newRow("picture") << "i" << "Control" << int(DHTMLEdit::Enabled);
    }
    // A right click asks for a context menu at the click position. A picture is selected as an
    // object before the menu is requested, so cut, copy and delete are enabled; on text with
    // nothing selected they are disabled.
    void rightClickAsksForTheContextMenu()
    {
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(int, editStatus);
        load(QStringLiteral("<p id=\"p\">text</p><p><img id=\"i\" src=\"x.png\" width=\"30\" height=\"30\"></p>"));
        QSignalSpy menu(surface, &DHTMLEdit::ShowContextMenu);
        const QPoint at = pointIn(id, QStringLiteral("start"));
        QTest::mouseClick(input(), Qt::RightButton, {}, at);
        QTRY_COMPARE(menu.count(), 1);
        // The coordinates come back in the input widget's coordinates and may differ from the
        // click point by one pixel.
        QVERIFY(qAbs(menu.at(0).at(0).toInt() - at.x()) <= 1);
        QVERIFY(qAbs(menu.at(0).at(1).toInt() - at.y()) <= 1);
        QCOMPARE(surface->selectionType(), type);
        for (const char *command : {"CUT", "COPY", "DELETE"})
            QCOMPARE(surface->QueryStatus(QLatin1String(command)), editStatus);
    }

    // DisplayChanged is emitted when the selection changes and again when a command changes the
    // page. The spy is cleared in between, so the second check cannot pass on the first signal.
    void displayChangesAreReported()
    {
        load(QStringLiteral("<p id=\"p\">text</p>"));
        QSignalSpy changed(surface, &DHTMLEdit::DisplayChanged);
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, 2));
        QTRY_VERIFY(!changed.isEmpty());
        changed.clear();
        surface->ExecCommand(QStringLiteral("BOLD"));
        QTRY_VERIFY(!changed.isEmpty());
    }

    // Three different kinds of edit, a command, typed keys and an HTML insertion, are three undo
    // steps. The three typed characters form one step. UNDO is disabled before the first edit and
    // after the last undo, and REDO is disabled once everything has been redone.
    void undoWalksTheWholeHistory()
    {
        load(QStringLiteral("<p id=\"p\">one two</p>"));
        const QString original = surface->DocumentHTML();
        QCOMPARE(surface->QueryStatus(QStringLiteral("UNDO")), int(DHTMLEdit::Disabled));

        // Offsets 0 to 3 cover "one" in "one two". The caret at 7 is the end of the paragraph,
        // where "xyz" is typed.
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 0, 3));
        surface->ExecCommand(QStringLiteral("BOLD"));
        QVERIFY(surface->selectText(handle(QStringLiteral("p")), 7, 7));
        surface->SetFocus();
        // Falls back to the surface's direct focus proxy when the engine exposes no inner one.
        QTest::keyClicks(surface->focusProxy()->focusProxy() ? surface->focusProxy()->focusProxy()
                                                               : surface->focusProxy(),
                         QStringLiteral("xyz"));
        QTRY_VERIFY(surface->DocumentHTML().contains(QLatin1String("twoxyz")));
        QVERIFY(surface->pasteHTML(QStringLiteral("<i>!</i>")));
        const QString edited = surface->DocumentHTML();
        QVERIFY(edited.contains(QLatin1String("<b>one</b> twoxyz<i>!</i>")));

        for (int i = 0; i < 3; ++i) {
            QCOMPARE(surface->QueryStatus(QStringLiteral("UNDO")), int(DHTMLEdit::Enabled));
            surface->ExecCommand(QStringLiteral("UNDO"));
        }
        QCOMPARE(surface->DocumentHTML(), original);
        QCOMPARE(surface->QueryStatus(QStringLiteral("UNDO")), int(DHTMLEdit::Disabled));
        for (int i = 0; i < 3; ++i)
            surface->ExecCommand(QStringLiteral("REDO"));
        QCOMPARE(surface->DocumentHTML(), edited);
        QCOMPARE(surface->QueryStatus(QStringLiteral("REDO")), int(DHTMLEdit::Disabled));
    }
};

// Creates the application, calls initMain before it and runs every private slot in declaration
// order. The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDHTMLEdit)
#include "test_dhtmledit.moc"
