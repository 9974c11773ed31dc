// The picture, Flash and media insertion without a window: the tags, the checks and the
// message after an insertion.
#include "mediabuilder.h"

#include <QTest>

using namespace quorvel;

// Registering the optional lets QTest data columns and QFETCH hold "no problem" and "this problem"
// values.
Q_DECLARE_METATYPE(std::optional<InputProblem>)

namespace {

// The baseline every row copies and changes: a complete picture with no link and the "_Default"
// target.
PictureInput picture()
{
    return {.file = "/home/user/sky.jpg", .border = "0", .width = "320", .height = "240", .alt = "",
            .link = false, .address = "", .target = "_Default"};
}

} // namespace

class TestMediaBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureTag_data()
    {
        QTest::addColumn<PictureInput>("in");
        QTest::addColumn<QString>("html");
        // The file field is a full path, but the SRC comes from the second argument of
        // buildPicture, which every row passes as "images/sky.jpg".
        QTest::newRow("picture") << picture()
                                 << R"(<IMG SRC="images/sky.jpg" border="0" width="320" height="240" alt="">)";
        PictureInput in = picture();
        in.link = true;
        in.address = "page2.htm";
        // Ticking the link wraps the IMG in an anchor, and the target is written even when it is
        // left at "_Default"; note the space before the anchor's closing bracket.
        QTest::newRow("link, target left alone")
            << in << R"(<a href="page2.htm" target="_Default" ><IMG SRC="images/sky.jpg" border="0" width="320" height="240" alt=""></a>)";
        in.target = "_blank";
        in.alt = "سماء";
        QTest::newRow("link, target chosen")
            << in << R"(<a href="page2.htm" target="_blank" ><IMG SRC="images/sky.jpg" border="0" width="320" height="240" alt="سماء"></a>)";
        in = picture();
        // Emptied size boxes still produce width and height attributes, only with empty values.
        in.width.clear();
        in.height.clear();
        QTest::newRow("size boxes emptied") << in << R"(<IMG SRC="images/sky.jpg" border="0" width="" height="" alt="">)";
        in = picture();
        in.alt = "say \"hi\"";
        // The address holds a quote but the link is unticked, so the address never appears and
        // only the alt is escaped.
        in.address = "a\"b";
        QTest::newRow("quote in alt, link not ticked")
            << in << R"(<IMG SRC="images/sky.jpg" border="0" width="320" height="240" alt="say &quot;hi&quot;">)";
        in.link = true;
        // Once the link is ticked, the same quote in the address is escaped to &quot; in href as
        // well.
        QTest::newRow("quote in the address")
            << in << R"(<a href="a&quot;b" target="_Default" ><IMG SRC="images/sky.jpg" border="0" width="320" height="240" alt="say &quot;hi&quot;"></a>)";
    }
    void pictureTag()
    {
        QFETCH(PictureInput, in);
        QFETCH(QString, html);
        QCOMPARE(buildPicture(in, "images/sky.jpg"), html);
    }

    void embedTags_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // buildFlash takes width, height and source in that order, and the embed tag keeps that
        // attribute order.
        QTest::newRow("flash") << buildFlash("128", "128", "images/intro.swf")
                               << R"(<embed width="128" height="128" src="images/intro.swf">)";
        // An empty height stays an empty attribute, and a non-ASCII path is written unchanged,
        // with no escaping.
        QTest::newRow("flash, own size") << buildFlash("400", "", "صور/فيلم.swf")
                                         << R"(<embed width="400" height="" src="صور/فيلم.swf">)";
        // buildMedia has no size arguments; the embed always gets 128 by 128.
        QTest::newRow("media") << buildMedia("images/song.mp3")
                               << R"(<embed width="128" height="128" src="images/song.mp3">)";
    }
    void embedTags()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(html, expected);
    }

    void checks_data()
    {
        QTest::addColumn<PictureInput>("in");
        QTest::addColumn<std::optional<InputProblem>>("problem");
        QTest::newRow("complete") << picture() << std::optional<InputProblem>();
        PictureInput in = picture();
        in.file.clear();
        in.link = true;
        // Both the file and the link address are missing here, yet only the file problem is
        // reported, with focus on Text3, so the file check comes first.
        QTest::newRow("no picture comes first")
            << in << std::optional(InputProblem{" يجب أن تختار صورة", "Text3"});
        in = picture();
        in.link = true;
        QTest::newRow("link without address")
            << in << std::optional(InputProblem{" يجب أن تدخل عنوان الوصلة", "Text1"});
        in.link = false;
        // An unticked link needs no address, so the same empty address passes.
        QTest::newRow("no link, no address needed") << in << std::optional<InputProblem>();
    }
    void checks()
    {
        QFETCH(PictureInput, in);
        QFETCH(std::optional<InputProblem>, problem);
        // QCOMPARE here depends on equality for std::optional and on InputProblem comparing its
        // message and its focus name.
        QCOMPARE(checkPicture(in), problem);
    }

    void mediaChecks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Each kind has its own message, but the focus name is always Text3, as the check below
        // expects.
        QTest::newRow("flash") << int(MediaKind::Flash) << " يجب أن تختار ملف فلاش";
        QTest::newRow("media") << int(MediaKind::Media) << " يجب أن تختار ملف فيديو";
    }
    void mediaChecks()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // An empty path is refused for either kind, and "a.swf" passes for Media too, so this test
        // only shows that emptiness is checked.
        QCOMPARE(checkMediaFile(MediaKind(kind), ""), std::optional(InputProblem{message, "Text3"}));
        QCOMPARE(checkMediaFile(MediaKind(kind), "a.swf"), std::optional<InputProblem>());
    }

    void insertedMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Each message is a kind-specific first line, then a fixed line, then the folder, joined
        // with CRLF.
        QTest::newRow("picture") << int(MediaKind::Picture)
                                 << " إذا لم تظهر الصورة فيجب حفظ الصفحة حتى تظهر الصورة\r\n"
                                    "يجب حفظ الصفحة في المسار التالي\r\n/home/user/موقعي";
        QTest::newRow("flash") << int(MediaKind::Flash)
                               << " إذا لم يظهر الفلاش فيجب حفظ الصفحة حتى يظهر الفلاش\r\n"
                                  "يجب حفظ الصفحة في المسار التالي\r\n/home/user/موقعي";
        QTest::newRow("media") << int(MediaKind::Media)
                               << " إذا لم يظهر الفيديو فيجب حفظ الصفحة حتى يظهر الفيديو\r\n"
                                  "يجب حفظ الصفحة في المسار التالي\r\n/home/user/موقعي";
    }
    void insertedMessages()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The folder passed in, with its non-ASCII name, is written as the message's last line
        // unchanged.
        QCOMPARE(insertedMessage(MediaKind(kind), "/home/user/موقعي"), message);
    }
};

QTEST_GUILESS_MAIN(TestMediaBuilder)
#include "test_mediabuilder.moc"
