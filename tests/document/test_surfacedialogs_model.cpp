// The link, picture and find dialogs without the web engine: what they build and how
// they check their input.
#include "messages.h"
#include "imagedialog.h"
#include "linkdialog.h"
#include "surfacedialogmodel.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quorvel;

class TestSurfaceDialogsModel : public QObject
{
    Q_OBJECT

    QStringList m_messages;

private Q_SLOTS:
    // Runs before each test function. It empties the record and installs a hook that stores each
    // message's text and answers Ok at once. A failed check therefore neither blocks on a modal
    // box nor leaves text for the next test to see.
    void init()
    {
        m_messages.clear();
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_messages << message.text;
            return QMessageBox::Ok;
        });
    }
    // Passing an empty hook stops message boxes from reaching this object's list once the test
    // function has ended.
    void cleanup() { quorvel::setMessageHook({}); }

    // Each row gives the three link fields and the exact markup expected. The first row shows two
    // rules: an empty text falls back to the address, and an empty target adds no target
    // attribute. The last row shows &, " and angle brackets turned into entities, both in
    // attribute values and in the link text.
    void linkHtml_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("address is the text") << "game.htm" << "" << ""
                                             << "<a href=\"game.htm\">game.htm</a>";
        QTest::newRow("target and text") << "http://example.org/" << "_blank" << "موقع"
                                         << "<a href=\"http://example.org/\" target=\"_blank\">موقع</a>";
        QTest::newRow("quotes and ampersands escaped")
            << "a.htm?x=1&y=\"2\"" << "x\"y" << "<b>&"
            << "<a href=\"a.htm?x=1&amp;y=&quot;2&quot;\" target=\"x&quot;y\">&lt;b&gt;&amp;</a>";
    }
    void linkHtml()
    {
        QFETCH(QString, address);
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(QString, html);
        // The fields go in the order address, target, text, and the whole string is compared.
        // Attribute order and quoting are therefore checked along with the escaping.
        QCOMPARE(buildLinkHTML({address, target, text}), html);
    }

    // An empty alternative leaves the alt attribute out altogether. Non-ASCII characters in the
    // source pass through as they are, while quotes and angle brackets become entities.
    void imageHtml_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("alternative");
        QTest::addColumn<QString>("html");
        QTest::newRow("no alternative text") << "images/a.gif" << "" << "<img src=\"images/a.gif\">";
        QTest::newRow("arabic alternative") << "images/شعار.png" << "شعار الموقع"
                                            << "<img src=\"images/شعار.png\" alt=\"شعار الموقع\">";
        QTest::newRow("escaped") << "a\"b.png" << "<x>" << "<img src=\"a&quot;b.png\" alt=\"&lt;x&gt;\">";
    }
    void imageHtml()
    {
        QFETCH(QString, source);
        QFETCH(QString, alternative);
        QFETCH(QString, html);
        QCOMPARE(buildImageHTML({source, alternative}), html);
    }

    // A picture inside the page's folder gets a path relative to that folder: page site/index.htm
    // and picture site/images/صورة.png give images/صورة.png. A picture outside that folder, or a
    // page with no file yet, gets a file URL instead.
    void pictureAddresses_data()
    {
        QTest::addColumn<QString>("page");     // relative to a temporary folder; empty: no file yet
        QTest::addColumn<QString>("picture");  // relative to the same folder
        QTest::addColumn<QString>("expected"); // "file:" means a file URL of the picture
        QTest::newRow("same folder") << "site/index.htm" << "site/a.png" << "a.png";
        QTest::newRow("images folder") << "site/index.htm" << "site/images/صورة.png" << "images/صورة.png";
        QTest::newRow("outside the page folder") << "site/index.htm" << "other/a.png" << "file:";
        QTest::newRow("page without file") << "" << "site/a.png" << "file:";
    }
    void pictureAddresses()
    {
        QFETCH(QString, page);
        QFETCH(QString, picture);
        QFETCH(QString, expected);
        // The test creates no files; only paths under a fresh temporary folder are passed to
        // pictureAddress.
        QTemporaryDir dir;
        const QString pagePath = page.isEmpty() ? QString() : dir.filePath(page);
        const QString picturePath = dir.filePath(picture);
        // The "file:" marker becomes the exact URL that QUrl::fromLocalFile builds for the
        // picture's absolute path. The expected value then follows wherever the temporary folder
        // happens to be.
        if (expected == QLatin1String("file:"))
            expected = QUrl::fromLocalFile(picturePath).toString();
        QCOMPARE(pictureAddress(pagePath, picturePath), expected);
    }

    // Only wholeWord is set, and the other two keys must come out false. So a default FindOptions
    // has matchCase and fromStart off, and each flag lands under its own key.
    void findOptionsJson()
    {
        FindOptions options;
        options.wholeWord = true;
        const QJsonObject json = options.toJson();
        QCOMPARE(json.value("matchCase").toBool(), false);
        QCOMPARE(json.value("wholeWord").toBool(), true);
        QCOMPARE(json.value("fromStart").toBool(), false);
    }

    // A new link needs an address; an existing link may lose it (the link is removed).
    void linkDialogNeedsAddress_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("new link, empty") << false << "" << false;
        // Blanks alone are refused just like an empty field.
        QTest::newRow("new link, blanks only") << false << "   " << false;
        QTest::newRow("new link, address") << false << "a.htm" << true;
        QTest::newRow("editing, emptied") << true << "" << true;
    }
    void linkDialogNeedsAddress()
    {
        QFETCH(bool, editing);
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        // The constructor flag marks an existing link being edited; it decides whether an empty
        // address may pass.
        LinkDialog dialog(editing);
        dialog.show();
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        dialog.findChild<QLineEdit *>("txtAddress")->setText(address);
        dialog.findChild<QComboBox *>("cboTarget")->setEditText("_blank");
        // Clicking OK runs the check. On a refusal the dialog shows exactly one message and stays
        // open. On acceptance it closes as Accepted, and the typed address and target stay
        // readable afterwards.
        dialog.findChild<QPushButton *>("cmdOK")->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        // The expected message is compared exactly, including its leading space.
        QCOMPARE(m_messages, accepted ? QStringList() : QStringList{" يجب أن تدخل عنوان الوصلة"});
        if (accepted) {
            QCOMPARE(dialog.address(), address);
            QCOMPARE(dialog.target(), QStringLiteral("_blank"));
        }
    }

    void imageDialogNeedsSource()
    {
        // The first OK, with only the alternative text filled in, must be refused and leave the
        // dialog open. The second, after a source is typed, must accept, so an earlier refusal
        // does not stick.
        ImageDialog dialog{QString()};
        dialog.show();
        dialog.findChild<QLineEdit *>("txtAlt")->setText("نص");
        dialog.findChild<QPushButton *>("cmdOK")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_messages, QStringList{" يجب أن تدخل مصدر الصورة"});
        dialog.findChild<QLineEdit *>("txtSource")->setText("a.png");
        dialog.findChild<QPushButton *>("cmdOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.source(), QStringLiteral("a.png"));
        QCOMPARE(dialog.alternative(), QStringLiteral("نص"));
    }

    // Cancel rejects without running the check and shows no message, even though the typed address
    // would have been accepted.
    void cancelLeavesNothing()
    {
        LinkDialog dialog(false);
        dialog.show();
        dialog.findChild<QLineEdit *>("txtAddress")->setText("a.htm");
        dialog.findChild<QPushButton *>("cmdCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_messages.isEmpty());
    }
};

QTEST_MAIN(TestSurfaceDialogsModel)
#include "test_surfacedialogs_model.moc"
