// Writes that fail part-way: the old file stays byte for byte, nothing is left beside it,
// and the caller learns the cause.

#include "pagecodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

// Registers the failure enum as a meta-type, so a QTest data column can hold it and QFETCH can
// read it back.
Q_DECLARE_METATYPE(quorvel::WriteFailure)

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare the same. Where the difference matters, the tests also check QFile::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails the writes to one path with one cause for as long as it lives.
class InjectedFailure
{
public:
    // The hook reports the given cause only for writes to exactly this path and None for any
    // other. The destructor sets an empty hook, so the injected failure lasts only for the
    // object's scope.
    InjectedFailure(const QString &path, WriteFailure cause)
    {
        setWriteFailureInjection([path, cause](const QString &written) {
            return written == path ? cause : WriteFailure::None;
        });
    }
    ~InjectedFailure() { setWriteFailureInjection({}); }
};

} // namespace

class TestWriteFailures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each of the three causes runs twice: once over an existing page encoded as windows-1256, and
    // once where no file exists yet. An empty old column marks the second case.
    void injectedFailureKeepsOldFile_data()
    {
        QTest::addColumn<WriteFailure>("cause");
        QTest::addColumn<QByteArray>("old"); // empty: no file before
        const QByteArray page = encodePage(QStringLiteral("<html><head><meta charset=windows-1256></head>"
                                                          "<body>قديم</body></html>"),
                                           "windows-1256");
        const QList<QPair<const char *, WriteFailure>> causes{{"no space", WriteFailure::NoSpace},
                                                              {"permission", WriteFailure::PermissionDenied},
                                                              {"input/output", WriteFailure::InputOutput}};
        for (const auto &[name, cause] : causes) {
            QTest::addRow("%s, over an old page", name) << cause << page;
            QTest::addRow("%s, new file", name) << cause << QByteArray();
        }
    }
    void injectedFailureKeepsOldFile()
    {
        QFETCH(WriteFailure, cause);
        QFETCH(QByteArray, old);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("صفحة.htm"));
        if (!old.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const InjectedFailure failing(path, cause);

        QString error;
        WriteFailure seen = WriteFailure::None;
        // The new text is repeated 5000 times to make the write large. The write must fail, report
        // the injected cause and fill in a non-empty message.
        QVERIFY(!writePageFile(path, QStringLiteral("<html><body>جديد ").repeated(5000), &error, &seen));
        QCOMPARE(seen, cause);
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFile::exists(path), !old.isEmpty());
        QCOMPARE(readBytes(path), old);
        // No half-written temporary file is left beside the page.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Hidden files are listed too, so a temporary file whose name starts with a dot would
        // still be caught.
        QCOMPARE(left, old.isEmpty() ? QStringList() : QStringList{QStringLiteral("صفحة.htm")});
    }

    void injectionPicksItsPaths()
    {
        QTemporaryDir dir;
        const QString failing = dir.filePath(QStringLiteral("a.htm"));
        const QString other = dir.filePath(QStringLiteral("b.htm"));
        const InjectedFailure injected(failing, WriteFailure::NoSpace);
        // The cause starts as Other, so the check below proves that a successful write resets it
        // to None.
        WriteFailure cause = WriteFailure::Other;
        QVERIFY(writeFileAtomically(other, "b", nullptr, &cause));
        QCOMPARE(cause, WriteFailure::None);
        QCOMPARE(readBytes(other), QByteArray("b"));
        // The error and cause arguments can be left out. This call leaves out both and checks only
        // the returned failure.
        QVERIFY(!writeFileAtomically(failing, "a"));
    }

    void endedInjectionWritesAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.htm"));
        {
            const InjectedFailure injected(path, WriteFailure::InputOutput);
            QVERIFY(!writeFileAtomically(path, "a"));
        }
        // Once the injection object has been destroyed, the same path writes normally.
        QVERIFY(writeFileAtomically(path, "a"));
        QCOMPARE(readBytes(path), QByteArray("a"));
    }

    // Failures that need no seam get the cause Other, so that the caller looks at the disk.
    void realFailuresWithoutTellingCause_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("makeFolder");
        QTest::newRow("folder missing") << QStringLiteral("missing/page.htm") << QString();
        QTest::newRow("folder in the file's place") << QStringLiteral("page.htm") << QStringLiteral("page.htm");
    }
    // Both rows fail at the real filesystem: either the parent folder does not exist, or a folder
    // already has the target's name.
    void realFailuresWithoutTellingCause()
    {
        QFETCH(QString, relative);
        QFETCH(QString, makeFolder);
        QTemporaryDir dir;
        if (!makeFolder.isEmpty())
            QVERIFY(QDir(dir.path()).mkpath(makeFolder));
        WriteFailure cause = WriteFailure::None;
        QString error;
        QVERIFY(!writeFileAtomically(dir.filePath(relative), "x", &error, &cause));
        QCOMPARE(cause, WriteFailure::Other);
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "test_writefailures.moc"
