/*
 * Checks the conversions between a qint32 colour, stored with red in the low byte, and #RRGGBB
 * text. ColorToText writes the bytes in reverse order and drops the top byte for the ordinary
 * values tested. TextToColor and TextToRGB read two-character hex groups from the left into
 * successive bytes; they give no value when a fourth group would not fit a positive qint32, or
 * when there are five groups. HexToLong reads one hex number and gives 0 when the text is not
 * wholly hex.
 */
#include "colorconv.h"

#include <QTest>

using namespace quorvel;

class TestColorConv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorToText_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << 0 << "#000000";
        QTest::newRow("white") << 0xFFFFFF << "#FFFFFF";
        QTest::newRow("byte order") << 0x0A0B0C << "#0C0B0A";
        QTest::newRow("red lowest byte") << 0x0000FF << "#FF0000";
        QTest::newRow("top byte dropped") << 0x01000000 << "#000000";
        QTest::newRow("system colour reference") << qint32(0x8000000F) << "#0F0101";
        QTest::newRow("minus one") << -1 << "#FF0000";
    }
    void colorToText()
    {
        QFETCH(qint32, color);
        QFETCH(QString, text);
        QCOMPARE(ColorToText(color), text);
    }

    void textToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("color");
        QTest::newRow("with hash") << "#FF0000" << 0x0000FF;
        QTest::newRow("lower case, no hash") << "ff0000" << 0x0000FF;
        QTest::newRow("orange") << "#FF8000" << 0x0080FF;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("hash only") << "#" << 0;
        // Text is cut into groups of two from the left, and the last group may be short: AB goes
        // to the low byte and C to the next byte, giving 0x000CAB.
        QTest::newRow("short form is not expanded") << "#ABC" << 0x000CAB;
        QTest::newRow("lower short form") << "#fff" << 0x000FFF;
        // A group that is not hex counts as zero: re gives 0 and d gives 0x0D in the second byte,
        // so the result is 0x000D00.
        QTest::newRow("colour names are not known") << "red" << 0x000D00;
        QTest::newRow("bad pair counts zero") << "#GG00FF" << 0xFF0000;
        // Only one leading hash is stripped, so #F is a bad group (0) and F becomes 0xF in the
        // second byte.
        QTest::newRow("only the first hash goes") << "##FF" << 0xF00;
        // A fourth group goes into the top byte; 7F fits, while 80 or more would make the qint32
        // negative and is refused (see the overflow rows).
        QTest::newRow("fourth pair fits") << "#0000007F" << 0x7F000000;
    }
    void textToColor()
    {
        QFETCH(QString, text);
        QFETCH(qint32, color);
        const auto result = TextToColor(text);
        QVERIFY(result.has_value());
        QCOMPARE(*result, color);
    }

    void textToColorOverflow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fourth pair past int32") << "#FFFFFFFF";
        QTest::newRow("fourth pair 80") << "00000080";
        QTest::newRow("five pairs") << "#0000000001";
    }
    void textToColorOverflow()
    {
        QFETCH(QString, text);
        QVERIFY(!TextToColor(text).has_value());
        QVERIFY(!TextToRGB(text).has_value());
    }

    void roundTripEveryColour()
    {
        // Samples every seventh colour across the 24-bit range, and QFAIL stops at the first one
        // that does not come back unchanged.
        for (qint32 c = 0; c <= 0xFFFFFF; c += 7) {
            const auto back = TextToColor(ColorToText(c));
            if (!back || *back != c)
                QFAIL(qPrintable(QStringLiteral("colour %1 did not round-trip").arg(c, 0, 16)));
        }
        QCOMPARE(*TextToColor(ColorToText(0xFFFFFF)), 0xFFFFFF);
    }

    void hexToLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("FF") << "FF" << 255;
        QTest::newRow("ff") << "ff" << 255;
        QTest::newRow("G1") << "G1" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("single digit") << "A" << 10;
        QTest::newRow("long number") << "7FFFFFFF" << 0x7FFFFFFF;
        // A non-hex character anywhere, such as G or a blank, gives 0 rather than the value of the
        // digits before it, and so does a 256-character string.
        QTest::newRow("256 characters") << QString(256, QLatin1Char('1')) << 0;
        QTest::newRow("blank inside") << "F F" << 0;
    }
    void hexToLong()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(HexToLong(text), value);
    }

    void rgb_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("#102030") << "#102030" << 0x10 << 0x20 << 0x30;
        QTest::newRow("#FF8000") << "#FF8000" << 255 << 128 << 0;
        // Empty text still gives a value: all three components are zero.
        QTest::newRow("empty") << "" << 0 << 0 << 0;
    }
    void rgb()
    {
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const auto rgb = TextToRGB(text);
        QVERIFY(rgb.has_value());
        QCOMPARE(int(rgb->red), red);
        QCOMPARE(int(rgb->green), green);
        QCOMPARE(int(rgb->blue), blue);
    }
};

QTEST_GUILESS_MAIN(TestColorConv)
#include "test_colorconv.moc"
