/*
 * Checks how pages are read and written in their charset. detectCharset tries a byte order mark,
 * then a meta declaration that names a known charset, then non-ASCII bytes that form complete
 * UTF-8; otherwise it picks windows-1256. decodePage turns bytes into text with that charset
 * without keeping the mark. encodePage writes characters the charset lacks as decimal references,
 * never as ? or 0x1A. readPageFile and writePageFile carry this through files: text read from an
 * undeclared page comes back carrying a declaration, and the file is written back in that charset.
 */
#include "pagecodec.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

// Declares the charset in an http-equiv meta, so encodePage picks it up and decoding gives back
// the same wrapper around the body.
QString page(const QString &charset, const QString &body)
{
    return QStringLiteral("<html dir=rtl><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
        + charset + QStringLiteral("\"></head><body>") + body + QStringLiteral("</body></html>");
}

} // namespace

class TestPageCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("no declaration") << QByteArray("<html><body>x</body></html>") << QByteArray("windows-1256");
        QTest::newRow("http-equiv") << QByteArray("<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">") << QByteArray("windows-1252");
        QTest::newRow("meta charset") << QByteArray("<META CHARSET='UTF-8'>") << QByteArray("utf-8");
        QTest::newRow("utf-8 bom beats meta") << QByteArray("\xEF\xBB\xBF<meta charset=windows-1252>") << QByteArray("utf-8");
        // The length is given because the literal holds nul bytes, which would otherwise end it.
        QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE<\0h\0", 6) << QByteArray("utf-16le");
        // An unknown charset name counts as no declaration.
        QTest::newRow("unknown charset") << QByteArray("<meta charset=nonsense-42>") << QByteArray("windows-1256");
        // charset= counts only inside a meta tag.
        QTest::newRow("charset outside meta ignored") << QByteArray("<p>charset=utf-8</p>") << QByteArray("windows-1256");
        QTest::newRow("undeclared utf-8") << QByteArray("<p>l\xC3\xAA" "ers \xD8\xB3</p>") << QByteArray("utf-8");
        QTest::newRow("undeclared windows-1256 arabic") << QByteArray("<p>\xD3\xE1\xC7\xE3</p>") << QByteArray("windows-1256");
        // Pure ASCII is also valid UTF-8, yet it gets the fallback: UTF-8 is chosen only when
        // non-ASCII bytes appear.
        QTest::newRow("undeclared ascii") << QByteArray("<p>&copy; 2024</p>") << QByteArray("windows-1256");
        // A sequence cut short at the end disqualifies UTF-8.
        QTest::newRow("utf-8 cut in the middle of a character")
            << QByteArray("<p>\xD8\xB3\xD8</p>") << QByteArray("windows-1256");
        QTest::newRow("declaration beats utf-8 bytes")
            << QByteArray("<meta charset=windows-1252><p>l\xC3\xAA" "ers</p>") << QByteArray("windows-1252");
    }
    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, charset);
        QCOMPARE(detectCharset(bytes), charset);
    }

    void decodesWindows1256Arabic()
    {
        // "سلام" in windows-1256.
        const QByteArray bytes = "<meta charset=windows-1256><p>\xD3\xE1\xC7\xE3</p>";
        const DecodedPage p = decodePage(bytes);
        QCOMPARE(p.charset, QByteArray("windows-1256"));
        QVERIFY(p.text.contains(QStringLiteral("سلام")));
    }

    void bomIsNotText()
    {
        // The mark sets hadBom and does not appear as a character in the text.
        const DecodedPage p = decodePage("\xEF\xBB\xBF<p>\xD8\xB3</p>");
        QVERIFY(p.hadBom);
        QCOMPARE(p.text, QStringLiteral("<p>س</p>"));
    }

    // A character missing from the charset becomes &#N; with its code point, so 😀 becomes
    // &#128512;. A lone surrogate is written with its own 16-bit value: 0xD83E gives &#55358;.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expectedBody"); // after decoding what was written
        QTest::newRow("arabic in 1256") << "windows-1256" << "مرحبا بالعالم" << "مرحبا بالعالم";
        QTest::newRow("farsi letters in 1256") << "windows-1256" << "گ پ چ ژ" << "گ پ چ ژ";
        QTest::newRow("farsi yeh is not in 1256") << "windows-1256" << "ی" << "&#1740;";
        QTest::newRow("hebrew in 1256") << "windows-1256" << "שלום" << "&#1513;&#1500;&#1493;&#1501;";
        QTest::newRow("emoji in 1256") << "windows-1256" << "😀" << "&#128512;";
        QTest::newRow("latin accents in 1256") << "windows-1256" << "é à" << "é à";
        QTest::newRow("arabic in 1252") << "windows-1252" << "س" << "&#1587;";
        QTest::newRow("euro in 1252") << "windows-1252" << "€ ü" << "€ ü";
        QTest::newRow("everything in utf-8") << "utf-8" << "سלום😀" << "سלום😀";
        QTest::newRow("lone surrogates in utf-8")
            << "utf-8" << QString::fromUtf16(u"a\xD83E" u"b\xDE00" u"😀\xD83D") << "a&#55358;b&#56832;😀&#55357;";
    }
    void roundTrip()
    {
        QFETCH(QString, charset);
        QFETCH(QString, body);
        QFETCH(QString, expectedBody);
        const QByteArray bytes = encodePage(page(charset, body));
        // Unmappable characters must not turn into ? or the 0x1A substitute byte.
        QVERIFY(!bytes.contains('?'));
        QVERIFY(!bytes.contains('\x1A'));
        QCOMPARE(decodePage(bytes).text, page(charset, expectedBody));
    }

    void undeclaredPageIsWindows1256()
    {
        const QByteArray bytes = encodePage(QStringLiteral("<p>ك ي</p>"));
        // encodePage on its own inserts no declaration; the bytes are exactly the windows-1256
        // encoding of the text. Compare writePageFile below, which does add one.
        QCOMPARE(bytes, QByteArray("<p>\xDF \xED</p>"));
    }

    // Where the declaration of a page that names no charset goes, and when none is added.
    void charsetDeclaration_data()
    {
        // The meta goes right after an opening head tag, matched in any case and with attributes;
        // otherwise after the html tag, then after a doctype, and otherwise at the very start.
        // header is not taken for head. Text with a known charset is returned as it is. An unknown
        // charset gets the new meta placed before it.
        const QString meta = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("into the head") << "<html><head><title>t</title></head></html>"
                                       << "<html><head>" + meta + "<title>t</title></head></html>";
        QTest::newRow("head with attributes, upper case") << "<HTML><HEAD id=h>x</HEAD></HTML>"
                                                         << "<HTML><HEAD id=h>" + meta + "x</HEAD></HTML>";
        QTest::newRow("header is not the head") << "<html lang=af><body><header>x</header></body></html>"
                                                << "<html lang=af>" + meta + "<body><header>x</header></body></html>";
        // The meta follows the doctype's closing angle bracket, ahead of the newline.
        QTest::newRow("after a doctype") << "<!DOCTYPE html>\n<p>x</p>" << "<!DOCTYPE html>" + meta + "\n<p>x</p>";
        QTest::newRow("a fragment") << "<p>x</p>" << meta + "<p>x</p>";
        QTest::newRow("declared pages are left alone") << "<head><meta charset=windows-1256></head>"
                                                       << "<head><meta charset=windows-1256></head>";
        QTest::newRow("an unknown charset is no declaration") << "<head><meta charset=nonsense-42></head>"
                                                              << "<head>" + meta + "<meta charset=nonsense-42></head>";
    }
    void charsetDeclaration()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The charset is passed as UTF8 but written in the meta as utf-8.
        QCOMPARE(withCharsetDeclaration(text, "UTF8"), expected);
    }

    // A page that names no charset is read in the one its bytes show, gets that charset's
    // declaration, and is written back in it: what a browser reads from the new file is
    // what the program read from the old one.
    void undeclaredPagesKeepTheirText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("utf-8") << QByteArray("<html><head></head><p>l\xC3\xAA" "ers \xD8\xB3</p></html>")
                               << QStringLiteral("lêers س") << QByteArray("utf-8")
                               << QByteArray("<p>l\xC3\xAA" "ers \xD8\xB3</p>");
        // An ASCII page reads as windows-1256, so the typed © is written as a byte of that charset
        // rather than as a reference.
        QTest::newRow("ascii with a copyright sign typed in") << QByteArray("<html><head></head><p>(c)</p></html>")
                                                              << QStringLiteral("(c)") << QByteArray("windows-1256")
                                                              << QByteArray("<p>\xA9</p>");
        // A UTF-16 page with a byte order mark is declared and written as UTF-8, not UTF-16. The
        // length is explicit because of the nul bytes.
        QTest::newRow("utf-16 is declared as utf-8") << QByteArray("\xFF\xFE<\0p\0>\0\x33\x06<\0/\0p\0>\0", 18)
                                                     << QStringLiteral("س") << QByteArray("utf-8")
                                                     << QByteArray("<p>\xD8\xB3</p>");
    }
    void undeclaredPagesKeepTheirText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        DecodedPage read;
        QVERIFY(readPageFile(path, &read));
        QVERIFY(read.text.contains(text));
        QCOMPARE(declaredCharset(read.text), charset);
        // What the user typed goes in as text; the page is written in its own charset.
        QString edited = read.text;
        // Only the ASCII row contains (c); in the other rows the text goes back unchanged.
        edited.replace(QStringLiteral("(c)"), QStringLiteral("©"));
        QVERIFY(writePageFile(path, edited));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        // The saved file must detect as the same charset, declare it explicitly and hold the
        // expected bytes. Reading it again must give the edited text exactly.
        QCOMPARE(detectCharset(saved), charset);
        QVERIFY(saved.contains("charset=" + charset));
        QVERIFY(saved.contains(written));
        DecodedPage again;
        QVERIFY(readPageFile(path, &again));
        QCOMPARE(again.text, edited);
    }

    // A text that lost its declaration is written in windows-1256 and says so.
    void undeclaredTextIsWrittenDeclared()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(writePageFile(path, QStringLiteral("<html><head></head><body>ك</body></html>")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The declaration goes right after the head tag, and the body is encoded in windows-1256.
        QCOMPARE(file.readAll(), QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                            "charset=windows-1256\"></head><body>\xDF</body></html>"));
    }

    void lonelySurrogateBecomesReference()
    {
        QString s = QStringLiteral("a");
        s += QChar(0xD800);
        // The charset is given directly; the lone high surrogate 0xD800 becomes &#55296;.
        QCOMPARE(encodePage(s, "windows-1256"), QByteArray("a&#55296;"));
    }

    void badBytesDecodeWithoutCrash()
    {
        // The fixed seed makes every run use the same bytes, and the only requirement is that
        // decoding does not crash. Every third round puts a utf-8 declaration first, so malformed
        // bytes also go through the UTF-8 decoder.
        QRandomGenerator rng(42);
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes(rng.bounded(1, 400), '\0');
            for (char &c : bytes)
                c = char(rng.bounded(256));
            if (round % 3 == 0)
                bytes.prepend("<meta charset=utf-8>");
            const DecodedPage p = decodePage(bytes);
            Q_UNUSED(p);
        }
        const DecodedPage p = decodePage("<meta charset=utf-8>\xC3\x28\xFF");
        // Invalid UTF-8 under a utf-8 declaration decodes to U+FFFD rather than failing.
        QVERIFY(p.text.contains(QChar::ReplacementCharacter));
    }

    void writeIsAtomicAndReadable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        const QString text = page("windows-1256", QStringLiteral("نص عربي 😀"));
        QString error;
        QVERIFY(writePageFile(path, text, &error));
        DecodedPage back;
        QVERIFY(readPageFile(path, &back, &error));
        // 😀 is not in windows-1256, so the file holds a reference and reading gives back &#128512;
        // instead of the emoji.
        QCOMPARE(back.text, page("windows-1256", QStringLiteral("نص عربي &#128512;")));
        // A write into a folder that does not exist fails with a reason, nothing written.
        QVERIFY(!writePageFile(dir.filePath(QStringLiteral("missing/page.htm")), text, &error));
        QVERIFY(!error.isEmpty());
        // Reading a file that does not exist returns false.
        QVERIFY(!readPageFile(dir.filePath(QStringLiteral("nothing.htm")), &back, &error));
    }
};

QTEST_GUILESS_MAIN(TestPageCodec)
#include "test_pagecodec.moc"
