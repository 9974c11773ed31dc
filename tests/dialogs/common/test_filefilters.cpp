/*
 * Checks how a filter text of alternating descriptions and pattern lists, separated by "|",
 * becomes a list of Qt file dialog filters. Each description is paired with the field after it.
 * Those patterns are split at ";", trimmed and joined with blanks, then added in parentheses after
 * the description, even when the description already shows patterns.
 */
#include "filefilters.h"

#include <QTest>

using namespace quorvel;

class TestFileFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("pictures with their patterns in the caption")
            << QStringLiteral("جميع الصور(*.jpg *.gif)|*.jpg;*.gif|Jpeg(*.jpg)|*.jpg|Gif(*.gif)|*.gif|جميع الملفات(*.*)|*.*")
            << QStringList{QStringLiteral("جميع الصور(*.jpg *.gif) (*.jpg *.gif)"), "Jpeg(*.jpg) (*.jpg)",
                           "Gif(*.gif) (*.gif)", QStringLiteral("جميع الملفات(*.*) (*.*)")};
        QTest::newRow("one kind") << QStringLiteral("ملف فلاش (*.swf)|*.swf")
                                  << QStringList{QStringLiteral("ملف فلاش (*.swf) (*.swf)")};
        // The description lists eight patterns, but only the field after it is used, so this
        // filter matches just *.avi and *.mid.
        QTest::newRow("video and sound: the caption lists more than the first entry takes")
            << QStringLiteral("..(*.avi *.mid *.ra *.ram *.rm *.wav *.mov *.mp3)|*.avi;*.mid|avi(*.avi)|*.avi|"
                              "mid(*.mid)|*.mid|ra(*.ra)|*.ra|ram(*.ram)|*.ram|rm(*.rm)|*.rm|wav(*.wav)|*.wav|"
                              "mov(*.mov)|*.mov|mp3(*.mp3)|*.mp3|جميع الملفات(*.*)|*.*")
            << QStringList{"..(*.avi *.mid *.ra *.ram *.rm *.wav *.mov *.mp3) (*.avi *.mid)", "avi(*.avi) (*.avi)",
                           "mid(*.mid) (*.mid)", "ra(*.ra) (*.ra)", "ram(*.ram) (*.ram)", "rm(*.rm) (*.rm)",
                           "wav(*.wav) (*.wav)", "mov(*.mov) (*.mov)", "mp3(*.mp3) (*.mp3)",
                           QStringLiteral("جميع الملفات(*.*) (*.*)")};
        QTest::newRow("two patterns, blanks around them")
            << QStringLiteral("TIFF صور| *.tif ; *.tiff ") << QStringList{QStringLiteral("TIFF صور (*.tif *.tiff)")};
        // A final description with no pattern field after it is dropped. So is a pair whose
        // patterns are all empty, such as ";". An empty text gives no filters at all.
        QTest::newRow("description without patterns left out") << QStringLiteral("a|*.a|b")
                                                              << QStringList{"a (*.a)"};
        QTest::newRow("empty patterns left out") << QStringLiteral("a|;|b|*.b") << QStringList{"b (*.b)"};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, filters);
        QCOMPARE(qtFileFilters(text), filters);
    }
};

QTEST_GUILESS_MAIN(TestFileFilters)
#include "test_filefilters.moc"
