// The user's dictionary file: what is added is there for the next reader, and what cannot
// be a word or cannot be written is refused.
#include "userwords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using quorvel::UserWords;

class TestUserWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the file before, the word offered, whether add() takes it and the exact bytes
    // after. Together they show four rules: the file is kept sorted ("ج" lands between "ب" and
    // "د"), a duplicate counts as added without a second line, surrounding blanks are trimmed, and
    // a blank or multi-line word is refused with the file untouched.
    void addedWordsAreKept_data()
    {
        QTest::addColumn<QByteArray>("existing"); // the file before; "-": no file
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("first word, no file") << QByteArray("-") << "زلفاني" << true << QByteArray("زلفاني\n");
        QTest::newRow("kept in order") << QByteArray("ب\nد\n") << "ج" << true << QByteArray("ب\nج\nد\n");
        QTest::newRow("already there") << QByteArray("ب\n") << "ب" << true << QByteArray("ب\n");
        QTest::newRow("blanks around") << QByteArray("-") << "  wrld " << true << QByteArray("wrld\n");
        QTest::newRow("empty") << QByteArray("ب\n") << " " << false << QByteArray("ب\n");
        QTest::newRow("line break") << QByteArray("ب\n") << "أ\nب" << false << QByteArray("ب\n");
    }
    void addedWordsAreKept()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, word);
        QFETCH(bool, added);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        // The sub folder does not exist in the no-file rows, so add() must create the parent
        // folder itself.
        const QString path = dir.filePath(QStringLiteral("sub/dictionary.txt"));
        if (existing != "-") {
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(existing);
        }
        UserWords words(path);
        QCOMPARE(words.add(word), added);
        // In the blanks row contains() gets the untrimmed "  wrld " and must still answer true.
        QCOMPARE(words.contains(word), added);
        QFile f(path);
        if (after.isEmpty()) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), after);
        }
        if (added)
            QVERIFY(UserWords(path).contains(word.trimmed())); // the next start reads it
    }

    void unwritableFileAddsNothing()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The parent of the dictionary path is a regular file, so the write cannot succeed. add()
        // must report false and must not keep the word in memory either.
        UserWords words(blocker + QStringLiteral("/dictionary.txt")); // a folder that is a file
        QVERIFY(!words.add(QStringLiteral("كلمة")));
        QVERIFY(!words.contains(QStringLiteral("كلمة")));
    }
};

QTEST_GUILESS_MAIN(TestUserWords)
#include "test_userwords.moc"
