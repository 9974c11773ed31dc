/*
 * Exercises the dialog helpers: message boxes, modeless dialogs kept one per owner and kind, the
 * dialog frame setup, and the file and folder choosers. Messages and choosers go through hooks
 * that the tests install so they can answer without showing a window. The one real-box test
 * answers with a queued Escape key instead. cleanup runs after each test slot, clearing the
 * message hook and deleting every top-level dialog, so the next test cannot find a modeless dialog
 * left by this one.
 */
#include "choosers.h"
#include "dialogframe.h"
#include "messages.h"
#include "modeless.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

// Holds a value set at creation, which shows whether showModeless returned the same instance or
// built a new one.
class SampleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SampleDialog(int start)
        : value(start)
    {
    }
    int value;
};

class OtherDialog : public QDialog
{
    Q_OBJECT
};

} // namespace

class TestDialogKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        setMessageHook({});
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<QDialog *>(w);
    }

    void hookAnswersEveryKindOfMessage()
    {
        QList<Message> seen;
        // The hook records every message and answers Yes, so askYesNo returns true and showMessage
        // returns Yes without any window appearing.
        setMessageHook([&](QWidget *, const Message &m) {
            seen << m;
            return QMessageBox::Yes;
        });
        showPlainMessage(nullptr, QStringLiteral(" يجب أن تدخل النص"));
        QVERIFY(askYesNo(nullptr, QStringLiteral("سؤال؟")));
        QCOMPARE(showMessage(nullptr, {QMessageBox::Information, QStringLiteral("تم"), QStringLiteral("حذف بند")}),
                 QMessageBox::Yes);
        // The plain message gets no icon, the default title and only Ok. The question gets the
        // question icon with Yes and No. The explicit message keeps its own title.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].title, QStringLiteral("Zelvani"));
        QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen[1].icon, QMessageBox::Question);
        QCOMPARE(seen[1].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen[2].title, QStringLiteral("حذف بند"));
    }

    // The real box: right to left, plain text (a page's "<b>" shows as written), and
    // closing it by Escape counts as No.
    void realBoxIsRightToLeftPlainText()
    {
        QPointer<QMessageBox> seen;
        QString text;
        // The zero-delay timer fires inside the modal loop that askYesNo starts, when the box is
        // the active modal widget. If no box is found it returns early, text stays empty and the
        // final comparison fails.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!seen)
                return;
            text = seen->text();
            QCOMPARE(seen->layoutDirection(), Qt::RightToLeft);
            QCOMPARE(seen->textFormat(), Qt::PlainText);
            QTest::keyClick(seen, Qt::Key_Escape);
        });
        QVERIFY(!askYesNo(nullptr, QStringLiteral("<b>نص</b>؟")));
        QVERIFY(!seen.isNull() || !text.isEmpty());
        QCOMPARE(text, QStringLiteral("<b>نص</b>؟"));
    }

    void secondOpeningBringsUpTheSameDialog()
    {
        int made = 0;
        const auto make = [&made] {
            ++made;
            return new SampleDialog(made);
        };
        // Only the address of owner matters. Together with the dialog's class it decides which
        // open dialog is reused.
        int owner = 0;
        SampleDialog *first = showModeless<SampleDialog>(&owner, make);
        QVERIFY(first);
        first->value = 42; // the user's input so far
        SampleDialog *second = showModeless<SampleDialog>(&owner, make);
        QCOMPARE(second, first);
        QCOMPARE(second->value, 42);
        // make ran only once, so the second call reused the open dialog and kept its edited value.
        QCOMPARE(made, 1);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());

        // Another kind, or another owner, is another window.
        QVERIFY(showModeless<OtherDialog>(&owner, [] { return new OtherDialog; }));
        int otherOwner = 0;
        QVERIFY(showModeless<SampleDialog>(&otherOwner, make) != first);
        QCOMPARE(made, 2);
    }

    void closedDialogOpensFresh()
    {
        int owner = 0;
        int made = 0;
        const auto make = [&made] { return new SampleDialog(++made); };
        QPointer<SampleDialog> first = showModeless<SampleDialog>(&owner, make);
        first->close();
        // The dialog is deleted only after the event loop runs, so QTRY_VERIFY waits for it. After
        // that, openModeless finds nothing for this owner and class name, and the next call builds
        // a fresh dialog whose counter has reached 2.
        QTRY_VERIFY(first.isNull()); // deleted when closed
        QCOMPARE(openModeless(&owner, SampleDialog::staticMetaObject.className()), nullptr);
        SampleDialog *again = showModeless<SampleDialog>(&owner, make);
        QCOMPARE(again->value, 2);
    }

    void frameIsFixedRightToLeftWithoutMinMax()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QWidget);
        setUpDialogFrame(&dialog);
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // With SetFixedSize the dialog's size follows its layout, so the user cannot resize it.
        QCOMPARE(layout->sizeConstraint(), QLayout::SetFixedSize);
    }

    void choosersTakeTheirHooks()
    {
        OpenFileRequest asked;
        setFileChooserHook([&](QWidget *, const OpenFileRequest &request) {
            asked = request;
            return QStringLiteral("/tmp/sky.jpg");
        });
        setFolderChooserHook([](QWidget *, const QString &title) { return title + QStringLiteral("/"); });
        // The request fields are title, filter text and default extension, in that order. The
        // folder hook appends a slash to what it receives, which shows that chooseFolder returns
        // the hook's answer as it is.
        QCOMPARE(chooseOpenFile(nullptr, {QStringLiteral("فتح"), QStringLiteral("Gif(*.gif)|*.gif"), "JPEG"}),
                 QStringLiteral("/tmp/sky.jpg"));
        QCOMPARE(asked.title, QStringLiteral("فتح"));
        QCOMPARE(asked.defaultExtension, QStringLiteral("JPEG"));
        QCOMPARE(chooseFolder(nullptr, QStringLiteral("/site")), QStringLiteral("/site/"));
        // The chooser hooks are cleared here, because cleanup resets only the message hook.
        setFileChooserHook({});
        setFolderChooserHook({});
    }
};

QTEST_MAIN(TestDialogKit)
#include "test_dialogkit.moc"
