// Save, Save As and the temporary file of a view switch when the disk fails them: the old
// file stays byte for byte, the user reads the cause, the page stays changed and the
// window still asks before it closes. Failures come through the write seam, since tests
// run as root, where permissions refuse nothing.

#include "filesfixture.h"

#include "frmsave.h"
#include "frmsaveas.h"
#include "pagefolderbrowser.h"

#include <QPushButton>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::WriteFailure)

namespace {

enum class Operation { SaveInPlace, SaveAs, SaveNewPage };

QString causeText(WriteFailure cause)
{
    switch (cause) {
    case WriteFailure::NoSpace:
        return QStringLiteral("لا توجد مساحة كافية على القرص");
    case WriteFailure::PermissionDenied:
        return QStringLiteral("لا توجد صلاحية لكتابة الملف");
    default:
        return QStringLiteral("خطأ في القرص أثناء الكتابة");
    }
}

const QList<QPair<const char *, WriteFailure>> &causes()
{
    static const QList<QPair<const char *, WriteFailure>> all{{"no space", WriteFailure::NoSpace},
                                                              {"permission", WriteFailure::PermissionDenied},
                                                              {"input/output", WriteFailure::InputOutput}};
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(quorvel::View)

class TestFailedWrites : public QObject
{
    Q_OBJECT

public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    PageFilesScene scene;
    FakeHost *host = nullptr;
    MessageLog *log = nullptr;

    QString path(const QString &relative) const { return scene.path(relative); }

    void failWritesTo(const QString &target, WriteFailure cause)
    {
        setWriteFailureInjection([target, cause](const QString &written) {
            return written == target ? cause : WriteFailure::None;
        });
    }

    template<typename Dialog>
    Dialog *shownDialog(const char *name)
    {
        Dialog *dialog = nullptr;
        [&] { QTRY_VERIFY((dialog = findTopLevel<Dialog>(name)) && dialog->isVisible()); }();
        return dialog;
    }

    // A changed page in the given view: opened from its file, or a new page.
    frmMain *changedPage(Operation operation, View view, const QString &file)
    {
        frmMain *form = operation == Operation::SaveNewPage ? NewBlankPage(*host) : OpenPage(*host, file);
        if (!waitLoaded(form))
            return nullptr;
        form->DHTML1->pasteHTML(QStringLiteral("<u>تغيير لم يحفظ</u>"));
        if (view == View::Source && !switchView(form, 1))
            return nullptr;
        return form;
    }

    // The window asks before it closes; answered Cancel, it stays.
    void verifyAsksBeforeClosing(frmMain *form)
    {
        log->answer = QMessageBox::Cancel;
        QVERIFY(!form->closeWindow());
        QCOMPARE(log->questions.size(), 1);
        QCOMPARE(host->pages().size(), 1);
    }

private Q_SLOTS:
    void init()
    {
        scene.setUp();
        host = scene.host.get();
        log = scene.log.get();
    }

    void cleanup()
    {
        setWriteFailureInjection({});
        scene.tearDown();
    }

    void failedSaveKeepsEverything_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<View>("view");
        QTest::addColumn<WriteFailure>("cause");
        const QList<QPair<const char *, Operation>> operations{{"save", Operation::SaveInPlace},
                                                               {"save as", Operation::SaveAs},
                                                               {"save new page", Operation::SaveNewPage}};
        const QList<QPair<const char *, View>> views{{"design", View::Design}, {"source", View::Source}};
        for (const auto &[operationName, operation] : operations)
            for (const auto &[viewName, view] : views)
                for (const auto &[causeName, cause] : causes())
                    QTest::addRow("%s, %s view, %s", operationName, viewName, causeName)
                        << operation << view << cause;
    }
    void failedSaveKeepsEverything()
    {
        QFETCH(Operation, operation);
        QFETCH(View, view);
        QFETCH(WriteFailure, cause);
        const QString file = path("site/page.htm");
        QVERIFY(QDir().mkpath(path("site")));
        writeBytes(file, arabicPage(QStringLiteral("محفوظ")));
        const QByteArray old = readBytes(file);

        frmMain *form = changedPage(operation, view, file);
        QVERIFY(form);
        const QString baseline = form->HTMLString;
        const QString pagePath = form->pagePath();
        const QString caption = form->windowTitle();

        QString target = file;
        PageSaveDialog *dialog = nullptr;
        if (operation == Operation::SaveInPlace) {
            failWritesTo(target, cause);
            host->Save();
        } else {
            QVERIFY(QDir().mkpath(path("other")));
            target = path("other/نسخة.htm");
            failWritesTo(target, cause);
            if (operation == Operation::SaveAs) {
                host->SaveAs();
                dialog = shownDialog<frmsaveas>("frmsaveas");
            } else {
                host->Save();
                dialog = shownDialog<frmsave>("frmsave");
            }
            QVERIFY(dialog);
            QVERIFY(dialog->browser()->setFolder(path("other")));
            dialog->browser()->Text2->setText(QStringLiteral("نسخة"));
            dialog->Command1->click();
        }

        QCOMPARE(log->messages.size(), 1);
        QCOMPARE(log->messages.first().icon, QMessageBox::Warning);
        QCOMPARE(log->messages.first().text, saveErrorMessage(target, causeText(cause)));
        QCOMPARE(readBytes(file), old);
        if (target != file)
            QVERIFY(!QFile::exists(target));
        if (dialog)
            QVERIFY(dialog->isVisible()); // another place can be chosen
        QCOMPARE(host->pages().size(), 1);
        QCOMPARE(host->activeForm(), form);
        QCOMPARE(form->HTMLString, baseline);
        QCOMPARE(form->pagePath(), pagePath);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->view(), view);
        QVERIFY(form->isChanged());
        if (dialog)
            dialog->close();
        verifyAsksBeforeClosing(form);
    }

    // Leaving the design view writes its document into the temporary file; when that
    // fails the user is warned, the switch goes on, and neither the page file nor the
    // temporary file written before is touched.
    void failedTemporaryFileKeepsEverything_data()
    {
        QTest::addColumn<View>("to");
        QTest::addColumn<WriteFailure>("cause");
        for (const auto &[causeName, cause] : causes()) {
            QTest::addRow("to source, %s", causeName) << View::Source << cause;
            QTest::addRow("to preview, %s", causeName) << View::Preview << cause;
        }
    }
    void failedTemporaryFileKeepsEverything()
    {
        QFETCH(View, to);
        QFETCH(WriteFailure, cause);
        const QString file = path("page.htm");
        writeBytes(file, arabicPage(QStringLiteral("محفوظ")));
        const QByteArray old = readBytes(file);
        frmMain *form = OpenPage(*host, file);
        QVERIFY(waitLoaded(form));
        // A first look at the source leaves a temporary file behind it.
        QVERIFY(switchView(form, 1));
        QVERIFY(switchView(form, 0));
        const QByteArray oldTemporary = readBytes(form->temporaryFile());
        QVERIFY(!oldTemporary.isEmpty());
        const QString baseline = form->HTMLString;
        form->DHTML1->pasteHTML(QStringLiteral("<u>تغيير لم يحفظ</u>"));

        failWritesTo(form->temporaryFile(), cause);
        form->showView(to);
        QTRY_COMPARE(log->messages.size(), 1);
        QCOMPARE(log->messages.first().icon, QMessageBox::Warning);
        QCOMPARE(log->messages.first().text, QStringLiteral("خطأ رقم: 5 خطأ في حفظ الملف"));
        QCOMPARE(form->view(), to);
        QCOMPARE(readBytes(file), old);
        QCOMPARE(readBytes(form->temporaryFile()), oldTemporary);
        QCOMPARE(form->HTMLString, baseline);
        // The preview always counts as changed. The source view shows the temporary file,
        // which missed the design view's last edits; keeping those is the view switch's
        // own business and is tested with it.
        if (to == View::Preview)
            verifyAsksBeforeClosing(form);
    }
};

QTEST_MAIN(TestFailedWrites)
#include "test_failedwrites.moc"
