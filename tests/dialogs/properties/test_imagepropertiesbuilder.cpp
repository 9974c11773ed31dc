// The picture properties dialog without a window: the alignment list, what OK does with
// the source, and the attribute changes and tag that OK writes.
#include "imagepropertiesbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

using Changes = QList<AttributeChange>;

namespace {

// Builds a selected element with the given tag and attributes, kept in the order given. The handle
// is a fixed number, while the "nothing" row in mode_data uses a default-constructed HtmlElement
// instead.
HtmlElement element(const QString &tag, QList<QPair<QString, QString>> attributes = {})
{
    HtmlElement e;
    e.handle = 7;
    e.tagName = tag;
    e.attributes = std::move(attributes);
    return e;
}

// The dialog's boxes as they open for a new picture: border and both spaces "0", a 32 by 32 size,
// alignment "Default" and the size box clear. changes_data and insertTag_data copy this and change
// single fields per row.
ImageProperties defaults()
{
    return {.alt = "", .lowsrc = "", .align = "Default", .border = "0", .hspace = "0", .vspace = "0",
            .fixedSize = false, .height = "32", .width = "32"};
}

} // namespace

// Runs without a window: each slot calls the builder functions directly with plain values.
class TestImagePropertiesBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Captions and values are parallel lists in the order the alignment box shows them. The
    // position in this list is what imageAlignIndex returns, so 1 is Left, 4 is Texttop and 7 is
    // Center in alignmentShown.
    void alignmentList()
    {
        QStringList captions, values;
        for (const ImageAlignChoice &c : imageAlignChoices()) {
            captions << c.caption;
            values << c.value;
        }
        QCOMPARE(captions, (QStringList{"الأصل", "يسار", "يمين", "أعلى", "أعلى النص", "المنتصف", "أسفل", "المركز"}));
        QCOMPARE(values, (QStringList{"Default", "Left", "Right", "Top", "Texttop", "Middle", "Bottom", "Center"}));
    }

    // Matching ignores case, so "TextTop" finds index 4. An empty or unknown value such as
    // "absmiddle" gives 0, the "Default" entry, so the box starts on it.
    void alignmentShown_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("index");
        QTest::newRow("none") << "" << 0;
        QTest::newRow("left lower case") << "left" << 1;
        QTest::newRow("texttop") << "TextTop" << 4;
        QTest::newRow("centre") << "center" << 7;
        QTest::newRow("unknown keeps it") << "absmiddle" << 0;
    }
    void alignmentShown()
    {
        QFETCH(QString, attribute);
        QFETCH(int, index);
        QCOMPARE(imageAlignIndex(attribute), index);
    }

    // Only a "Control" selection (compared ignoring case) of an IMG without dynsrc is edited. A
    // video picture, another tag, a text selection, a caret or an empty element all give false,
    // which is the insert case.
    void mode_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<HtmlElement>("selected");
        QTest::addColumn<bool>("edits");
        QTest::newRow("picture") << "Control" << element("IMG", {{"src", "a.png"}}) << true;
        QTest::newRow("selection type any case") << "control" << element("IMG") << true;
        QTest::newRow("video picture") << "Control" << element("IMG", {{"dynsrc", "a.avi"}}) << false;
        QTest::newRow("table") << "Control" << element("TABLE") << false;
        QTest::newRow("text selection") << "Text" << element("IMG") << false;
        QTest::newRow("caret") << "None" << element("IMG") << false;
        QTest::newRow("nothing") << "Control" << HtmlElement{} << false;
    }
    void mode()
    {
        QFETCH(QString, selection);
        QFETCH(HtmlElement, selected);
        QFETCH(bool, edits);
        QCOMPARE(editsPicture(selection, selected), edits);
    }

    // int32Text trims blanks and accepts only whole numbers that fit a signed 32-bit int.
    // 2147483647 passes, but one more fails, as do fractions, letters and empty text. "-" in the
    // written column stands for nullopt.
    void numbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // "-": not written
        QTest::newRow("number") << "12" << "12";
        QTest::newRow("blanks") << " 7 " << "7";
        QTest::newRow("negative") << "-3" << "-3";
        QTest::newRow("letters") << "abc" << "-";
        QTest::newRow("empty") << "" << "-";
        QTest::newRow("fraction") << "1.5" << "-";
        QTest::newRow("beyond 32 bits") << "2147483648" << "-";
        QTest::newRow("largest") << "2147483647" << "2147483647";
    }
    void numbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const std::optional<QString> text = int32Text(typed);
        QCOMPARE(text.value_or("-"), written);
    }

    // A plain number in the attribute is shown as is. An empty attribute or a percentage falls
    // back to the size passed in, 96 here.
    void dimensions_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        QTest::newRow("own size") << "240" << "240";
        QTest::newRow("no attribute") << "" << "96";
        QTest::newRow("percentage") << "50%" << "96";
    }
    void dimensions()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QCOMPARE(imageDimensionText(attribute, 96), text);
    }

    // An existing file gives CopyFile with its absolute path even when the source was not edited,
    // and "sky.jpg" is resolved against the page folder. A missing file is kept unless the user
    // typed it, when it is still planned for copying. A web address is kept unless typed, then
    // written as typed. An emptied source keeps the old one.
    void sourcePlans_data()
    {
        QTest::addColumn<QString>("typed"); // "{dir}" stands for a folder holding sky.jpg
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("value");
        QTest::newRow("existing file, unchanged") << "{dir}/sky.jpg" << false << int(SourcePlan::CopyFile)
                                                  << "{dir}/sky.jpg";
        QTest::newRow("relative existing file") << "sky.jpg" << false << int(SourcePlan::CopyFile) << "{dir}/sky.jpg";
        QTest::newRow("missing file, unchanged") << "gone.jpg" << false << int(SourcePlan::Keep) << "";
        QTest::newRow("missing file, typed") << "gone.jpg" << true << int(SourcePlan::CopyFile) << "{dir}/gone.jpg";
        QTest::newRow("web address, unchanged") << "http://example.com/a.png" << false << int(SourcePlan::Keep) << "";
        QTest::newRow("web address, typed") << "http://example.com/a.png" << true << int(SourcePlan::Write)
                                            << "http://example.com/a.png";
        QTest::newRow("emptied") << "" << true << int(SourcePlan::Keep) << "";
    }
    void sourcePlans()
    {
        QFETCH(QString, typed);
        QFETCH(bool, changed);
        QFETCH(int, action);
        QFETCH(QString, value);
        // sky.jpg only needs to exist, so an empty file is enough. The temporary path is known
        // only here, so "{dir}" is replaced in both the typed and the expected value.
        QTemporaryDir dir;
        QFile picture(dir.filePath("sky.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        const SourcePlan plan = planImageSource(typed.replace("{dir}", dir.path()), changed, dir.path());
        QCOMPARE(int(plan.action), action);
        QCOMPARE(plan.value, value.replace("{dir}", dir.path()));
    }

    // The change list has a fixed order: src (only when a new source is given), alt, lowsrc,
    // align, border, hspace, vspace, then height and width. A nullopt value removes the attribute.
    // In base, the empty lowsrc is removed, and "Default" against no current alignment writes no
    // align entry.
    void changes_data()
    {
        QTest::addColumn<ImageProperties>("p");
        QTest::addColumn<std::optional<QString>>("src");
        QTest::addColumn<QString>("currentAlign");
        QTest::addColumn<Changes>("changes");
        const Changes base{{"alt", ""}, {"lowsrc", std::nullopt}, {"border", "0"}, {"hspace", "0"}, {"vspace", "0"}};
        QTest::newRow("as opened") << defaults() << std::optional<QString>() << "" << base;
        QTest::newRow("new source first") << defaults() << std::optional<QString>("images/sky.jpg") << ""
                                          << Changes{{"src", "images/sky.jpg"}} + base;
        ImageProperties p = defaults();
        // "Right" differs from the current "left", so align is written.
        p.align = "Right";
        QTest::newRow("alignment chosen") << p << std::optional<QString>() << "left"
                                          << Changes{{"alt", ""}, {"lowsrc", std::nullopt}, {"align", "Right"},
                                                     {"border", "0"}, {"hspace", "0"}, {"vspace", "0"}};
        // "Left" matches the current "left" ignoring case, so no align entry appears and the
        // attribute keeps its own spelling.
        p.align = "Left";
        QTest::newRow("own alignment left as written") << p << std::optional<QString>() << "left" << base;
        // An empty alignment (nothing chosen in the box) removes align.
        p.align = "";
        QTest::newRow("nothing chosen removes it")
            << p << std::optional<QString>() << "left"
            << Changes{{"alt", ""}, {"lowsrc", std::nullopt}, {"align", std::nullopt},
                       {"border", "0"}, {"hspace", "0"}, {"vspace", "0"}};
        // Border is written as typed, even "thick". hspace "x4" is not a number, so it is left
        // out. vspace " 5" is trimmed to "5". Alt and lowsrc go through unchanged.
        p = defaults();
        p.alt = "سماء";
        p.lowsrc = "small.gif";
        p.border = "thick";
        p.hspace = "x4";
        p.vspace = " 5";
        QTest::newRow("letters in a space leave it")
            << p << std::optional<QString>() << ""
            << Changes{{"alt", "سماء"}, {"lowsrc", "small.gif"}, {"border", "thick"}, {"vspace", "5"}};
        // With fixedSize set, height and then width follow vspace, each only when int32Text
        // accepts it. So "tall" drops height alone. With fixedSize clear, neither is written.
        p = defaults();
        p.fixedSize = true;
        p.height = "240";
        p.width = "320";
        QTest::newRow("fixed size") << p << std::optional<QString>() << ""
                                    << base + Changes{{"height", "240"}, {"width", "320"}};
        p.height = "tall";
        QTest::newRow("fixed size, height not a number")
            << p << std::optional<QString>() << "" << base + Changes{{"width", "320"}};
        p.fixedSize = false;
        QTest::newRow("size box clear") << p << std::optional<QString>() << "" << base;
    }
    void changes()
    {
        QFETCH(ImageProperties, p);
        QFETCH(std::optional<QString>, src);
        QFETCH(QString, currentAlign);
        QFETCH(Changes, changes);
        QCOMPARE(imageAttributeChanges(p, src, currentAlign), changes);
    }

    // The tag starts with upper-case IMG SRC, then border, then alt with quotes escaped as &quot;.
    // align follows only when set and not "Default", and hspace and vspace only when they are
    // numbers. width and height follow only with fixedSize set. Border is written even when empty.
    void insertTag_data()
    {
        QTest::addColumn<ImageProperties>("p");
        QTest::addColumn<QString>("tag");
        QTest::newRow("initial values") << defaults()
                                        << R"(<IMG SRC="images/sky.jpg" border="0" alt="" hspace="0" vspace="0">)";
        ImageProperties p = defaults();
        p.alt = R"(the "blue" sky)";
        p.align = "Middle";
        p.hspace = "";
        p.vspace = "a";
        p.fixedSize = true;
        p.width = "320";
        p.height = "240";
        QTest::newRow("everything")
            << p << R"(<IMG SRC="images/sky.jpg" border="0" alt="the &quot;blue&quot; sky" align="Middle" width="320" height="240">)";
        p = defaults();
        p.align = "";
        p.border = "";
        p.height = "240";
        QTest::newRow("no alignment, size box clear")
            << p << R"(<IMG SRC="images/sky.jpg" border="" alt="" hspace="0" vspace="0">)";
    }
    void insertTag()
    {
        QFETCH(ImageProperties, p);
        QFETCH(QString, tag);
        QCOMPARE(buildImageTag(p, "images/sky.jpg"), tag);
    }
};

// A core application with no GUI is enough, since no widget is created.
QTEST_GUILESS_MAIN(TestImagePropertiesBuilder)
#include "test_imagepropertiesbuilder.moc"
