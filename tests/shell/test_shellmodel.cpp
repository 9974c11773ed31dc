// The source view's edit operations and the start-up records.
#include "sourceedit.h"
#include "startup.h"

#include <sourceview.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel::shell;

// Each edit row selects a range in a fresh source view, runs the named operation and checks both
// the text and the system clipboard. The start-up tests use temporary folders, so they leave no
// lock or record behind.
class TestShellModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- source view edit operations ----------------------------------------------------------

    void sourceEdit_data()
    {
        // Start and length are character offsets into the page text below, where the two Arabic
        // letters take positions 3 and 4.
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");
        // The unchanged text, used as the expected result by rows that must leave it alone; it has
        // to match the text set in sourceEdit.
        const QString page = QStringLiteral("<p>نص</p>\n<b>x</b>");
        // Offsets 3 to 4 are the two Arabic letters, so cutting them empties the paragraph and
        // moves them to the clipboard.
        QTest::newRow("cut") << "Cut" << 3 << 2 << "old" << "<p></p>\n<b>x</b>" << "نص";
        // Offsets 5 to 9 are the closing tag "</p>" plus the newline at 9, so both tags end up
        // joined on one line.
        QTest::newRow("cut across lines keeps the line break")
            << "Cut" << 5 << 5 << "old" << "<p>نص<b>x</b>" << "</p>\n";
        // An empty selection must not overwrite whatever the clipboard already holds.
        QTest::newRow("cut with nothing selected keeps the clipboard") << "Cut" << 0 << 0 << "old" << page << "old";
        // Offsets 10 to 12 are "<b>"; copying leaves the text as it was.
        QTest::newRow("copy") << "Copy" << 10 << 3 << "old" << page << "<b>";
        QTest::newRow("paste over the selection") << "Paste" << 3 << 2 << "كلمة" << "<p>كلمة</p>\n<b>x</b>" << "كلمة";
        // With an empty clipboard the selected letters stay in place rather than being replaced by
        // nothing.
        QTest::newRow("paste with nothing on the clipboard") << "Paste" << 3 << 2 << "" << page << "";
        // Deleting the same "<b>" range that the copy row reads removes it from the text without
        // touching the clipboard.
        QTest::newRow("delete") << "Delete" << 10 << 3 << "old" << "<p>نص</p>\nx</b>" << "old";
        QTest::newRow("delete with nothing selected") << "Delete" << 4 << 0 << "old" << page << "old";
    }
    void sourceEdit()
    {
        QFETCH(QString, op);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);
        SourceView box;
        box.setPlainText(QStringLiteral("<p>نص</p>\n<b>x</b>"));
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(start);
        // Setting the end with KeepAnchor turns the cursor into a selection from start to start +
        // length.
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Seeding the clipboard first lets each row tell an untouched clipboard from one that was
        // written.
        clipboard->setText(clipboardBefore);
        // Every op name in the data table is expected to map to an operation, so the lookup result
        // is dereferenced directly.
        runSourceEdit(*editOpFromName(op), &box);
        QCOMPARE(box.toPlainText(), textAfter);
        QCOMPARE(clipboard->text(), clipboardAfter);
    }

    // Select all must cover the whole text, including the line break, from 0 to the text length.
    void sourceSelectAll()
    {
        SourceView box;
        box.setPlainText(QStringLiteral("<html>\n</html>"));
        runSourceEdit(EditOp::SelectAll, &box);
        QCOMPARE(box.textCursor().selectionStart(), 0);
        QCOMPARE(box.textCursor().selectionEnd(), box.toPlainText().size());
    }

    // --- start-up -----------------------------------------------------------------------------

    void secondInstanceIsRefused()
    {
        // Each test gets its own runtime folder, so the lock is never shared with a running
        // instance or another test.
        QTemporaryDir runtime;
        SingleInstance first(runtime.path());
        QVERIFY(first.tryAcquire());
        SingleInstance second(runtime.path());
        // A second object on the same folder is refused while the first still holds the lock.
        QVERIFY(!second.tryAcquire());
        // Asking again from the holder still succeeds, so the refusal above did not take the lock
        // away from it.
        QVERIFY(first.tryAcquire()); // the first keeps running
    }

    void instanceLockIsFreedWithItsOwner()
    {
        QTemporaryDir runtime;
        {
            // The scope ends here, and destroying the holder must release the lock.
            SingleInstance first(runtime.path());
            QVERIFY(first.tryAcquire());
        }
        SingleInstance next(runtime.path());
        QVERIFY(next.tryAcquire());
    }

    void installRecord()
    {
        QTemporaryDir config;
        // The intermediate folders do not exist yet, so the write has to create the whole path.
        const QString folder = config.filePath(QStringLiteral("sub/quorvel"));
        QVERIFY(writeInstallRecord(folder, QStringLiteral("/opt/quorvel/bin")));
        QFile file(folder + QStringLiteral("/asanb.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The record holds the given folder followed by a CR LF pair.
        QCOMPARE(file.readAll(), QByteArray("/opt/quorvel/bin\r\n"));
        // Rewritten, not appended, at the next start.
        QVERIFY(writeInstallRecord(folder, QStringLiteral("/usr/bin")));
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("/usr/bin\r\n"));
    }

    void installRecordWhereNothingCanBeWritten()
    {
        QTemporaryDir config;
        // A plain file named "file" means no folder can ever be created beneath it.
        QFile blocker(config.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A folder that cannot exist: start-up is told and goes on.
        QVERIFY(!writeInstallRecord(config.filePath(QStringLiteral("file/below")), QStringLiteral("/usr/bin")));
    }
};

QTEST_MAIN(TestShellModel)
#include "test_shellmodel.moc"
