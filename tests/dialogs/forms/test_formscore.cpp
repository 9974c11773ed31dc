/*
 * Covers the code builders behind the form, menu and gadget dialogs. Each builder takes a plain
 * input struct and returns HTML text, or reports the first required field that is missing so the
 * dialog can show its message. Rows fix the exact output, including attribute order, quoting and
 * CR LF line breaks. Menus pass from MenuItemList, which checks and stores items, through
 * menuStyleFrom, which turns the dialog's choices into CSS rules, to GenerateMenuCode, which puts
 * a redirect script before a select element. Gadget tests walk the whole catalogue, and text
 * helpers cover script marking, non-overlapping replacement and line-break conversion.
 */
#include "formcolors.h"
#include "formcontrols.h"
#include "gadgets.h"
#include "menucode.h"
#include "menuitemlist.h"
#include "menustyle.h"
#include "rawhtml.h"

#include <QRegularExpression>
#include <QTest>

using namespace quorvel::forms;

// Registers the input structs as meta-types, so they can be QTest data columns.
Q_DECLARE_METATYPE(TextFieldInput)
Q_DECLARE_METATYPE(ChoiceInput)
Q_DECLARE_METATYPE(FormTagInput)
Q_DECLARE_METATYPE(LineInput)
Q_DECLARE_METATYPE(FloatingBoxInput)
Q_DECLARE_METATYPE(MenuStyleChoices)

namespace {

// Joins UTF-8 literals with CR LF and adds no break after the last line, matching the break style
// of the generated code.
QString crlfLines(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out.append(QString::fromUtf8(line));
    return out.join(QLatin1String("\r\n"));
}

// The script block expected before every menu. Its first tag carries a leading full stop, the same
// mark markScripts adds, and the block ends with CR LF so the select element starts on its own
// line. The script splits each option value at ";" into an address and a target digit: 0 loads it
// with self.location, 1 with top.location, and 2 opens a new window.
const QString kMenuScript = crlfLines({
    ".<script language=\"JavaScript\">",
    "<!--",
    "function MenuRedirect(menu){",
    "var itemselected=menu.options[menu.options.selectedIndex].value;",
    "if(itemselected==\"\") return;",
    "var menuitem=itemselected.split(\";\");",
    "if(menuitem[1]==\"0\") self.location=menuitem[0];",
    "if(menuitem[1]==\"1\") top.location=menuitem[0];",
    "if(menuitem[1]==\"2\") window.open(menuitem[0]);",
    "}",
    "//-->",
    "</script>",
}) + QLatin1String("\r\n");

// A default-constructed style gives an empty style attribute, so the select element in the
// expected menus carries no style.
MenuStyle defaultStyle()
{
    return MenuStyle{};
}

} // namespace

class TestFormsCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both snippets take no input and must match character for character, including the blank
    // before the button's closing bracket.
    void fixedSnippets()
    {
        QCOMPARE(buttonSnippet(), QStringLiteral("<INPUT type=button value=Button event=onclick >"));
        QCOMPARE(labelSnippet(), QStringLiteral("<LABEL>عنوان</LABEL>"));
    }

    // Attributes come out in the order name, type, size, value, all in double quotes. Text is used
    // untrimmed, size is not checked to be a number, and a double quote inside the value becomes
    // &quot;.
    void textField_data()
    {
        QTest::addColumn<TextFieldInput>("input");
        QTest::addColumn<QString>("html");
        QTest::newRow("q, empty value, file, 50")
            << TextFieldInput{QStringLiteral("q"), QString(), QStringLiteral("50"), TextFieldType::File}
            << QStringLiteral("<input name=\"q\" type=\"file\" size=\"50\" value=\"\">");
        QTest::newRow("password")
            << TextFieldInput{QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("8"), TextFieldType::Password}
            << QStringLiteral("<input name=\"pw\" type=\"password\" size=\"8\" value=\"x\">");
        QTest::newRow("plain text, blanks kept, no trimming")
            << TextFieldInput{QStringLiteral(" a b "), QStringLiteral("الاسم"), QStringLiteral("abc"), TextFieldType::Text}
            << QStringLiteral("<input name=\" a b \" type=\"text\" size=\"abc\" value=\"الاسم\">");
        QTest::newRow("quote in the value")
            << TextFieldInput{QStringLiteral("n"), QStringLiteral("say \"hi\""), QStringLiteral("50"), TextFieldType::Text}
            << QStringLiteral("<input name=\"n\" type=\"text\" size=\"50\" value=\"say &quot;hi&quot;\">");
    }
    void textField()
    {
        QFETCH(TextFieldInput, input);
        QFETCH(QString, html);
        QCOMPARE(buildTextField(input), html);
    }

    // Rows and columns are fixed at 5 and 40, with black text on white. The value goes between the
    // tags as it is: neither the CR LF nor the angle brackets are changed.
    void multiLineText()
    {
        MultiLineInput input;
        input.name = QStringLiteral("msg");
        input.value = QStringLiteral("line 1\r\nline <2>");
        QCOMPARE(buildMultiLineText(input),
                 QStringLiteral("<textarea name=\"msg\" rows=\"5\" cols=\"40\" "
                                "style=\"color: #000000;background-color: #FFFFFF\">line 1\r\nline <2></textarea>"));
    }

    // A choice box leaves a name or value bare unless it is empty or holds a character such as a
    // blank, quote, equals sign, angle bracket or backquote. Then it is wrapped in double quotes,
    // with any inner quote written as &quot;. Punctuation such as dot, dash, colon, slash and
    // question mark stays bare. The blank before the closing bracket stays when the box is
    // unchecked, and the caption follows the tag.
    void choiceBox_data()
    {
        QTest::addColumn<ChoiceInput>("input");
        QTest::addColumn<QString>("html");
        // Builds one row's input from UTF-8 literals, so the Arabic caption keeps its characters.
        const auto box = [](ChoiceKind kind, const char *name, const char *value, const char *caption, bool checked) {
            return ChoiceInput{kind, QString::fromUtf8(name), QString::fromUtf8(value), QString::fromUtf8(caption),
                               checked};
        };
        QTest::newRow("checkbox, not ticked") << box(ChoiceKind::CheckBox, "a", "1", "Yes", false)
                                              << QStringLiteral("<input type=checkbox name=a value=1 >Yes");
        QTest::newRow("checkbox, ticked") << box(ChoiceKind::CheckBox, "a", "1", "Yes", true)
                                          << QStringLiteral("<input type=checkbox name=a value=1 checked>Yes");
        QTest::newRow("radio, ticked, Arabic text") << box(ChoiceKind::Radio, "g", "b", "نعم", true)
                                                    << QStringLiteral("<input type=radio name=g value=b checked>نعم");
        QTest::newRow("empty name quoted") << box(ChoiceKind::CheckBox, "", "1", "", false)
                                           << QStringLiteral("<input type=checkbox name=\"\" value=1 >");
        QTest::newRow("value with a blank quoted") << box(ChoiceKind::Radio, "r", "a b", "", false)
                                                   << QStringLiteral("<input type=radio name=r value=\"a b\" >");
        QTest::newRow("quote, equals, angle, backquote quoted")
            << box(ChoiceKind::CheckBox, "x=\"y\"", "<`'>", "t", false)
            << QStringLiteral("<input type=checkbox name=\"x=&quot;y&quot;\" value=\"<`'>\" >t");
        QTest::newRow("simple values with punctuation stay bare")
            << box(ChoiceKind::CheckBox, "a.b-c_1", "https://x/y?z", "", false)
            << QStringLiteral("<input type=checkbox name=a.b-c_1 value=https://x/y?z >");
    }
    void choiceBox()
    {
        QFETCH(ChoiceInput, input);
        QFETCH(QString, html);
        QCOMPARE(buildChoiceBox(input), html);
    }

    // buildFormTag returns no value when the action, the method or the encoding is empty, and a
    // single blank does not count as empty. The action is quoted only when needed: "s.php?a=1" is
    // quoted because of its "=", and " " because of its blank.
    void formTag_data()
    {
        QTest::addColumn<FormTagInput>("input");
        QTest::addColumn<QString>("html");   // empty: nothing built
        QTest::newRow("all filled")
            << FormTagInput{QStringLiteral("send.php"), QStringLiteral("Post"), QStringLiteral("text/plain")}
            << QStringLiteral("<Form action=send.php method=Post enctype=text/plain>");
        QTest::newRow("empty encoding refused")
            << FormTagInput{QStringLiteral("send.php"), QStringLiteral("Get"), QString()} << QString();
        QTest::newRow("empty method refused")
            << FormTagInput{QStringLiteral("a"), QString(), QStringLiteral("text/plain")} << QString();
        QTest::newRow("empty action refused")
            << FormTagInput{QString(), QStringLiteral("Get"), QStringLiteral("text/plain")} << QString();
        QTest::newRow("action with a query quoted")
            << FormTagInput{QStringLiteral("s.php?a=1"), QStringLiteral("Get"), QStringLiteral("multipart/form-data")}
            << QStringLiteral("<Form action=\"s.php?a=1\" method=Get enctype=multipart/form-data>");
        QTest::newRow("a blank is not empty")
            << FormTagInput{QStringLiteral(" "), QStringLiteral("Get"), QStringLiteral("text/plain")}
            << QStringLiteral("<Form action=\" \" method=Get enctype=text/plain>");
    }
    void formTag()
    {
        QFETCH(FormTagInput, input);
        QFETCH(QString, html);
        const std::optional<QString> built = buildFormTag(input);
        // An empty expected column means no result is built, so the test compares both whether a
        // value is present and, if so, its text.
        QCOMPARE(built.has_value(), !html.isEmpty());
        if (built)
            QCOMPARE(*built, html);
    }

    // A default LineInput is 500 wide, size 3, light grey and centred. Width is checked before
    // size, so when both are empty only the width message comes back.
    void line_data()
    {
        QTest::addColumn<LineInput>("input");
        QTest::addColumn<QString>("result");   // the text, or the message of the missing field
        QTest::newRow("initial values") << LineInput{}
                                        << QStringLiteral("<hr width=\"500\" size=\"3\" color=\"#E0E0E0\" align=\"center\">");
        QTest::newRow("right") << LineInput{QStringLiteral("80%"), QStringLiteral("1"), QStringLiteral("#FF0000"), LineAlign::Right}
                               << QStringLiteral("<hr width=\"80%\" size=\"1\" color=\"#FF0000\" align=\"right\">");
        QTest::newRow("left") << LineInput{QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("#000000"), LineAlign::Left}
                              << QStringLiteral("<hr width=\"5\" size=\"2\" color=\"#000000\" align=\"left\">");
        QTest::newRow("no width") << LineInput{QString(), QStringLiteral("3")} << QStringLiteral(" يجب أن تدخل عرض الخط");
        QTest::newRow("no width nor size: width first") << LineInput{QString(), QString()}
                                                         << QStringLiteral(" يجب أن تدخل عرض الخط");
        QTest::newRow("no size") << LineInput{QStringLiteral("500"), QString()} << QStringLiteral(" يجب أن تدخل حجم الخط");
    }
    void line()
    {
        QFETCH(LineInput, input);
        QFETCH(QString, result);
        const std::optional<LineField> missing = missingLineField(input);
        // The value compared is either the message for the first missing field or the built tag,
        // so one column holds both kinds of outcome.
        QCOMPARE(missing ? lineFieldMessage(*missing) : buildLine(input), result);
    }

    // The defaults give 120 by 85 with a grey background, written width first. A transparent box
    // ignores the entered sizes and colour and becomes a 30 by 30 block written height first, yet
    // an empty height is still refused. The first field is the height and the second the width,
    // and height is checked first.
    void floatingBox_data()
    {
        QTest::addColumn<FloatingBoxInput>("input");
        QTest::addColumn<QString>("result");
        const QString transparentBox = QStringLiteral("<DIV style=\"HEIGHT: 30px; POSITION: absolute; WIDTH: 30px\"></DIV>");
        QTest::newRow("initial values")
            << FloatingBoxInput{}
            << QStringLiteral("<DIV style=\"WIDTH: 120px; POSITION: absolute; HEIGHT: 85px; BACKGROUND-COLOR: #C0C0C0\"></DIV>");
        QTest::newRow("transparent, closed, sizes ignored")
            << FloatingBoxInput{QStringLiteral("400"), QStringLiteral("9"), QStringLiteral("#C0C0C0"), true} << transparentBox;
        QTest::newRow("transparent, no height refused")
            << FloatingBoxInput{QString(), QStringLiteral("9"), QStringLiteral("#C0C0C0"), true}
            << QStringLiteral(" يجب أن تدخل الارتفاع");
        QTest::newRow("no width") << FloatingBoxInput{QStringLiteral("85"), QString()} << QStringLiteral(" يجب أن تدخل العرض");
        QTest::newRow("no height nor width: height first") << FloatingBoxInput{QString(), QString()}
                                                            << QStringLiteral(" يجب أن تدخل الارتفاع");
    }
    void floatingBox()
    {
        QFETCH(FloatingBoxInput, input);
        QFETCH(QString, result);
        const std::optional<BoxField> missing = missingBoxField(input);
        QCOMPARE(missing ? boxFieldMessage(*missing) : buildFloatingBox(input), result);
    }

    // Colours keep red in the low byte, so the output reverses the byte order. 0x0A8001 has bytes
    // 01, 80 and 0A from low to high and prints as #01800A, each byte padded to two hex digits, so
    // black gives #000000.
    void colors_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("html");
        QTest::newRow("light grey") << qint32(0xE0E0E0) << QStringLiteral("#E0E0E0");
        QTest::newRow("red is the low byte") << qint32(0x0000FF) << QStringLiteral("#FF0000");
        QTest::newRow("mixed, padded") << qint32(0x0A8001) << QStringLiteral("#01800A");
        QTest::newRow("black") << qint32(0) << QStringLiteral("#000000");
    }
    void colors()
    {
        QFETCH(qint32, color);
        QFETCH(QString, html);
        QCOMPARE(ColorToHtml(color), html);
        // ColorToHex gives the same six digits without the leading #.
        QCOMPARE(QLatin1Char('#') + ColorToHex(color), html);
    }

    void menuOneItem()
    {
        MenuItemList list;
        // add returns an empty optional on success and a refusal otherwise, hence the negation.
        QVERIFY(!list.add(QStringLiteral("Home"), true, QStringLiteral("index.htm"), 0));
        const QString code = GenerateMenuCode(QStringLiteral("nav"), list.items(), defaultStyle());
        QCOMPARE(code, kMenuScript
                           + QStringLiteral("<select name=\"nav\" size=\"1\" onChange=\"MenuRedirect(this);\">\r\n"
                                            "<option value=\"index.htm;0\">Home</option>\r\n"
                                            "</select>"));
        const QStringList lines = code.split(QLatin1String("\r\n"));
        // Twelve script lines, the select opening, one option and the closing tag make fifteen
        // lines. The pattern then rejects any LF that has no CR before it.
        QCOMPARE(lines.size(), 15);
        QVERIFY(!code.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }

    // An empty item list still produces the script and the select element, with nothing between
    // its opening and closing lines.
    void menuEmptyAndWithoutAddress()
    {
        QCOMPARE(GenerateMenuCode(QStringLiteral("m"), {}, defaultStyle()),
                 kMenuScript + QStringLiteral("<select name=\"m\" size=\"1\" onChange=\"MenuRedirect(this);\">\r\n</select>"));

        MenuItemList list;
        // When redirect is off, the address and target are dropped. The stored item has an empty
        // display and value, and its option is written with an empty value.
        QVERIFY(!list.add(QStringLiteral("عنوان"), false, QStringLiteral("ignored"), 2));
        QCOMPARE(list.items().constFirst(), (MenuItem{QStringLiteral("عنوان"), QString(), QString()}));
        QVERIFY(GenerateMenuCode(QStringLiteral("القائمة"), list.items(), defaultStyle())
                    .endsWith(QStringLiteral("<select name=\"القائمة\" size=\"1\" onChange=\"MenuRedirect(this);\">\r\n"
                                             "<option value=\"\">عنوان</option>\r\n</select>")));
    }

    // Quotes in the menu name and in the address become &quot;, but the item text goes into the
    // option unchanged, so its tags stay markup.
    void menuQuotesInNameAndAddress()
    {
        MenuItemList list;
        QVERIFY(!list.add(QStringLiteral("<b>x</b>"), true, QStringLiteral("a\"b.htm"), 1));
        const QString code = GenerateMenuCode(QStringLiteral("n\"m"), list.items(), defaultStyle());
        QVERIFY(code.contains(QStringLiteral("<select name=\"n&quot;m\" size=\"1\"")));
        QVERIFY(code.endsWith(QStringLiteral("<option value=\"a&quot;b.htm;1\"><b>x</b></option>\r\n</select>")));
    }

    // Every row starts from a list that already holds "Home". Refusals are checked in order: empty
    // text first, then duplicate text, then a missing address when redirect is on. The duplicate
    // check is case-sensitive, since "home" is accepted. An accepted item's display is its address
    // with a target label, and its value is the address, ";" and the target number, such as
    // "c.htm;1".
    void menuItemList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");   // empty: accepted
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("value");
        QTest::newRow("no text") << QString() << true << QStringLiteral("x.htm") << 0
                                 << QStringLiteral("الرجاء إدخال النص لبند القائمة الجديد") << QString() << QString();
        QTest::newRow("Home twice") << QStringLiteral("Home") << true << QStringLiteral("x.htm") << 0
                                    << QStringLiteral("هذا البند موجود مسبقا") << QString() << QString();
        QTest::newRow("home in lower case") << QStringLiteral("home") << true << QStringLiteral("h.htm") << 0
                                            << QString() << QStringLiteral("h.htm - نفس الاطار")
                                            << QStringLiteral("h.htm;0");
        QTest::newRow("no address") << QStringLiteral("B") << true << QString() << 0
                                    << QStringLiteral("الرجاء إدخال عنوان الوصلة للبند") << QString() << QString();
        QTest::newRow("no address needed") << QStringLiteral("B") << false << QString() << 1 << QString() << QString()
                                           << QString();
        QTest::newRow("new frame") << QStringLiteral("C") << true << QStringLiteral("c.htm") << 1 << QString()
                                   << QStringLiteral("c.htm - إطار جديد") << QStringLiteral("c.htm;1");
        QTest::newRow("new window") << QStringLiteral("D") << true << QStringLiteral("index.htm") << 2 << QString()
                                    << QStringLiteral("index.htm - نافذة جديدة") << QStringLiteral("index.htm;2");
    }
    void menuItemList()
    {
        QFETCH(QString, text);
        QFETCH(bool, redirect);
        QFETCH(QString, address);
        QFETCH(int, target);
        QFETCH(QString, message);
        QFETCH(QString, display);
        QFETCH(QString, value);
        MenuItemList list;
        QVERIFY(!list.add(QStringLiteral("Home"), true, QStringLiteral("index.htm"), 0));
        const std::optional<AddRefusal> refusal = list.add(text, redirect, address, target);
        QCOMPARE(refusal ? addRefusalMessage(*refusal) : QString(), message);
        // A refused add leaves only the one starting item in the list.
        QCOMPARE(list.size(), refusal ? 1 : 2);
        if (!refusal)
            QCOMPARE(list.items().constLast(), (MenuItem{text, display, value}));
    }

    void menuItemListRemoveAndDisplay()
    {
        MenuItemList list;
        QVERIFY(!list.add(QStringLiteral("A"), true, QStringLiteral("a.htm"), 0));
        QVERIFY(!list.add(QStringLiteral("B"), true, QStringLiteral("b.htm"), 2));
        // setDisplay changes only the display text. The stored value keeps its address and target.
        list.setDisplay(1, QStringLiteral("typed"));
        QCOMPARE(list.items().at(1), (MenuItem{QStringLiteral("B"), QStringLiteral("typed"), QStringLiteral("b.htm;2")}));
        // remove returns false for an index past the end or below zero and leaves the list as it
        // is. It returns true after removing a valid index.
        QVERIFY(!list.remove(2));
        QVERIFY(!list.remove(-1));
        QVERIFY(list.remove(0));
        QCOMPARE(list.items().constFirst().text, QStringLiteral("B"));
        QVERIFY(list.remove(0));
        QVERIFY(list.isEmpty());
    }

    // With useDefault ticked, the attribute and the decoration rule are both empty, but the
    // font-family rule is still built. The rules come in a fixed order: family, size, weight,
    // style, decoration, colour and background. Defaults are 10px, black text and a white
    // background. The decoration words always come out as overline, line-through, underline,
    // whatever order the flags were set in.
    void menuStyle_data()
    {
        QTest::addColumn<MenuStyleChoices>("choices");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("decoration");
        MenuStyleChoices defaults;
        defaults.font = QStringLiteral("Arial");
        QTest::newRow("defaults ticked: no style, rules still computed")
            << defaults << QString() << QString();
        MenuStyleChoices plain = defaults;
        plain.useDefault = false;
        QTest::newRow("own style, nothing else")
            << plain
            << QStringLiteral(" style=\"font-family:Arial; font-size:10px; color:#000000; background-Color:#FFFFFF;\"")
            << QString();
        MenuStyleChoices lines = plain;
        lines.underline = true;
        lines.overline = true;
        QTest::newRow("underline and overline")
            << lines
            << QStringLiteral(" style=\"font-family:Arial; font-size:10px; text-decoration:overline underline; "
                              "color:#000000; background-Color:#FFFFFF;\"")
            << QStringLiteral("text-decoration:overline underline; ");
        MenuStyleChoices all = plain;
        all.font = QStringLiteral("DejaVu Sans");
        all.size = QStringLiteral("14px");
        all.weight = MenuFontWeight::Bold;
        all.slant = MenuFontSlant::Italic;
        all.underline = all.lineThrough = all.overline = true;
        all.fontColor = QStringLiteral("#FF0000");
        all.backColor = QStringLiteral("#00FF00");
        QTest::newRow("every rule")
            << all
            << QStringLiteral(" style=\"font-family:DejaVu Sans; font-size:14px; font-weight:bold; font-style:italic; "
                              "text-decoration:overline line-through underline; color:#FF0000; background-Color:#00FF00;\"")
            << QStringLiteral("text-decoration:overline line-through underline; ");
        MenuStyleChoices quoted = plain;
        quoted.font = QStringLiteral("A\"B");
        QTest::newRow("quote in a font name")
            << quoted
            << QStringLiteral(" style=\"font-family:A&quot;B; font-size:10px; color:#000000; background-Color:#FFFFFF;\"")
            << QString();
    }
    void menuStyle()
    {
        QFETCH(MenuStyleChoices, choices);
        QFETCH(QString, attribute);
        QFETCH(QString, decoration);
        const MenuStyle style = menuStyleFrom(choices);
        QCOMPARE(menuStyleAttribute(style), attribute);
        QCOMPARE(style.decorationRule, decoration);
        // fontFaceRule holds the chosen font on every row, whatever useDefault says.
        QCOMPARE(style.fontFaceRule, QLatin1String("font-family:") + choices.font + QLatin1String("; "));
        const QString code = GenerateMenuCode(QStringLiteral("nav"), {}, style);
        // The attribute goes right after size="1" and before onChange, and it brings its own
        // leading blank.
        QVERIFY(code.contains(QLatin1String("<select name=\"nav\" size=\"1\"") + attribute
                              + QLatin1String(" onChange=\"MenuRedirect(this);\">\r\n")));
    }

    void styleLists()
    {
        // The size list runs from 8px to 36px in fifteen steps, with 10px second. The weight and
        // slant lists each hold exactly two Arabic labels, the first being the same in both.
        const QStringList sizes = menuFontSizes();
        QCOMPARE(sizes.size(), 15);
        QCOMPARE(sizes.constFirst(), QStringLiteral("8px"));
        QCOMPARE(sizes.at(1), QStringLiteral("10px"));
        QCOMPARE(sizes.constLast(), QStringLiteral("36px"));
        QCOMPARE(menuFontWeights(), (QStringList{QStringLiteral("عادي"), QStringLiteral("عريض")}));
        QCOMPARE(menuFontSlants(), (QStringList{QStringLiteral("عادي"), QStringLiteral("مائل")}));
    }

    // markScripts puts a full stop before each opening script tag, found without regard to case,
    // and writes the tag name in lower case. Closing tags and all other text are left as they are.
    // An existing full stop gets a second one, and "< script", with a blank inside, does not
    // match.
    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("capital tags") << QStringLiteral("<SCRIPT>a()</SCRIPT>") << QStringLiteral(".<script>a()</SCRIPT>");
        QTest::newRow("already marked") << QStringLiteral(".<script src=x>") << QStringLiteral("..<script src=x>");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("mixed case, two scripts")
            << QStringLiteral("<p><ScRiPt>1</script><script>2</script>")
            << QStringLiteral("<p>.<script>1</script>.<script>2</script>");
        QTest::newRow("no script") << QStringLiteral("<b>نص</b>") << QStringLiteral("<b>نص</b>");
        QTest::newRow("tag split by a blank is not a script") << QStringLiteral("< script>") << QStringLiteral("< script>");
    }
    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(markScripts(text), result);
    }

    void replaceDoesNotOverlap()
    {
        // Replace scans from left to right and continues after each match. So "aaaaa" holds two
        // whole "AA" matches and a leftover "a", giving "bba". When the search text does not
        // occur, the input comes back unchanged.
        QCOMPARE(Replace(QStringLiteral("aaaaa"), QStringLiteral("b"), QStringLiteral("AA")), QStringLiteral("bba"));
        QCOMPARE(Replace(QStringLiteral("abc"), QStringLiteral("x"), QString()), QStringLiteral("abc"));
    }

    void crlf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Every LF and every lone CR becomes CR LF, while an existing CR LF stays a single break,
        // so "\n\r\n\r" becomes three CR LF pairs.
        QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("crlf kept") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("lone cr") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
        QTest::newRow("mixed") << QStringLiteral("\n\r\n\r") << QStringLiteral("\r\n\r\n\r\n");
    }
    void crlf()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(withCrLf(text), result);
    }

    void gadgetTexts_data()
    {
        // Adds one row per catalogue entry, named by its command, so a new gadget is checked
        // without editing this test.
        QTest::addColumn<QString>("command");
        for (const Gadget &gadget : gadgetCatalogue())
            QTest::newRow(gadget.command) << QString::fromLatin1(gadget.command);
    }
    void gadgetTexts()
    {
        QFETCH(QString, command);
        const QString text = gadgetText(command);
        QVERIFY(!text.isEmpty());
        // The pattern catches an LF with no CR before it and a CR with no LF after it, either of
        // which fails the check.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))), "a line break not CR LF");
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        // Every opening script tag carries the full stop, written in capitals; closing
        // tags carry none.
        const QRegularExpression opening(QStringLiteral("<script"), QRegularExpression::CaseInsensitiveOption);
        for (auto it = opening.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // capturedStart() minus one steps back to the character before the tag, so the eight
            // characters taken there are the full stop and the seven letters of the tag.
            QCOMPARE(text.mid(match.capturedStart() - 1, 8), QStringLiteral(".<SCRIPT"));
        }
        QVERIFY(!text.contains(QStringLiteral(".</script"), Qt::CaseInsensitive));
    }

    // Spot checks fix pieces of single gadgets, in the exact spelling and letter case written into
    // the page, such as onCLick. The "fille1" command yields empty text.
    void gadgetContents()
    {
        QCOMPARE(gadgetText(QStringLiteral("backword")),
                 QStringLiteral("<form><INPUT TYPE=\"button\" VALUE=\"للخلف \" onClick=\"history.go(-1)\">"
                                "<INPUT TYPE=\"button\" VALUE=\"للأمام\" onCLick=\"history.go(1)\"></FORM>"));
        QVERIFY(gadgetText(QStringLiteral("clocks")).startsWith(QStringLiteral("<BODY ONLOAD=\"show5()\">\r\n")));
        QVERIFY(gadgetText(QStringLiteral("clocks")).contains(QStringLiteral("الوقت هو:")));
        QVERIFY(gadgetText(QStringLiteral("flashingtext")).contains(QStringLiteral("اطبع الصفحة")));
        QVERIFY(gadgetText(QStringLiteral("clacut")).contains(QStringLiteral("\"Error!\"")));
        QVERIFY(gadgetText(QStringLiteral("clacut")).contains(QStringLiteral("LANGUAGE=\"JavaScript1.2\"")));
        const QString colours = gadgetText(QStringLiteral("backcolore"));
        // The background colour picker holds fifteen options, and white is the preselected one.
        QCOMPARE(colours.count(QStringLiteral("<OPTION ")), 15);
        QVERIFY(colours.contains(QStringLiteral("<OPTION value=\"cadetblue \">موف</OPTION>")));
        QVERIFY(colours.contains(QStringLiteral("<OPTION value=\"white\" selected>أبيض</OPTION>")));
        const QString counter = gadgetText(QStringLiteral("countvisit"));
        QVERIFY(counter.contains(QStringLiteral("\"counting=\"")));
        QVERIFY(counter.contains(QStringLiteral("أهلا بك")));
        QVERIFY(counter.contains(QStringLiteral("\"قمت بزيارة هذه الصفحة بعدد \" + visits + \" مرة / مرات.\"")));
        const QString sheet = gadgetText(QStringLiteral("datasheet"));
        QVERIFY(sheet.startsWith(QStringLiteral("<OBJECT id=\"Spreadsheet1\"")));
        QVERIFY(sheet.contains(QStringLiteral("width=\"713\" height=\"386\"")));
        QVERIFY(sheet.contains(QStringLiteral("clsid:0002E510-0000-0000-C000-000000000046")));
        QVERIFY(sheet.contains(QStringLiteral("contentEditable=\"true\"")));
        QVERIFY(gadgetText(QStringLiteral("fille1")).isEmpty());
    }

    void searchBoxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("form");
        QTest::newRow("AltaVista") << QStringLiteral("saltavista") << QStringLiteral("AltaVista")
                                   << QStringLiteral("searchaltavista");
        QTest::newRow("Excite") << QStringLiteral("sexcite") << QStringLiteral("Excite") << QStringLiteral("searchexcite");
        QTest::newRow("Infoseek") << QStringLiteral("sInfoseek") << QStringLiteral("Infoseek")
                                  << QStringLiteral("searchinfoseek");
        QTest::newRow("Lycos") << QStringLiteral("sLycos") << QStringLiteral("Lycos") << QStringLiteral("searchlycos");
        QTest::newRow("Yahoo") << QStringLiteral("sYahoo") << QStringLiteral("Yahoo") << QStringLiteral("searchyahoo");
    }
    // Each search command gives a doSearch function named after its engine, a form named after the
    // engine in lower case whose action calls that function, a thirty-character search field, a
    // submit button, and a redirect to an https address.
    void searchBoxes()
    {
        QFETCH(QString, command);
        QFETCH(QString, engine);
        QFETCH(QString, form);
        const QString text = gadgetText(command);
        QVERIFY(text.contains(QLatin1String("function doSearch") + engine + QLatin1String("()")));
        QVERIFY(text.contains(QLatin1String("<FORM name=\"") + form + QLatin1String("\" action=\"javascript:doSearch")
                              + engine + QLatin1String("();\" method=\"post\">")));
        QVERIFY(text.contains(QLatin1String("<B>Search ") + engine + QLatin1String(" for:</B>")));
        QVERIFY(text.contains(QStringLiteral("<INPUT type=\"text\" name=\"searchwords\" size=\"30\">")));
        QVERIFY(text.contains(QStringLiteral("<INPUT type=\"submit\" name=\"submit\" value=\"ابحث\">")));
        QVERIFY(text.contains(QStringLiteral("window.location.href = \"https://")));
    }
};

QTEST_GUILESS_MAIN(TestFormsCore)
#include "test_formscore.moc"
