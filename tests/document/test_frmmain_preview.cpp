// The preview: it shows the temporary file as a browser would, but never reaches the
// network and never navigates away on its own.

#include "test_frmmain_fixture.h"

#include <QLabel>
#include <QTcpServer>
#include <QWebEngineView>

class TestFrmMainPreview : public QObject
{
    Q_OBJECT

public:
    static void initMain() { prepareEngineTestMain(); }

private Q_SLOTS:
    void offlineSchemes_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("file") << "file" << true;
        QTest::newRow("data") << "data" << true;
        QTest::newRow("blob") << "blob" << true;
        QTest::newRow("about") << "about" << true;
        QTest::newRow("upper case file") << "FILE" << true;
        QTest::newRow("http") << "http" << false;
        QTest::newRow("https") << "https" << false;
        QTest::newRow("ftp") << "ftp" << false;
        QTest::newRow("websocket") << "ws" << false;
    }

    void offlineSchemes()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, allowed);
        QCOMPARE(isOfflineScheme(scheme), allowed);
    }

    // A page full of remote references, a refresh to a remote address and a script that
    // tries to leave: the preview shows the temporary file and nothing reaches the server.
    // (A navigation a script starts while the page loads stops the rest of the page from
    // loading, as in any browser, so the text comes first.)
    void previewMakesNoRequest()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
        const QString remote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        writeFile(path, arabicPage(QStringLiteral("<p>صفحة</p>")));

        RecordingHost host;
        ScriptedAsker asker;
        frmMain form(&host);
        form.resize(800, 600);
        form.show();
        QVERIFY(openInto(&form, path));
        // Typed into the source view, so that only the preview ever sees these references.
        switchTo(&form, 1);
        form.rt1->setPlainText(arabicPageText(QStringLiteral(
            "<p>معاينة</p><meta http-equiv=\"refresh\" content=\"0; url=%1/away.htm\">"
            "<link rel=\"stylesheet\" href=\"%1/style.css\">"
            "<img src=\"%1/picture.png\"><iframe src=\"%1/frame.htm\"></iframe>"
            "<script src=\"%1/script.js\"></script>"
            "<script>fetch('%1/fetch'); location.href = '%1/script-nav.htm';</script>").arg(remote)));

        QSignalSpy loaded(form.webPreview, &QWebEngineView::loadFinished);
        switchTo(&form, 2);
        QVERIFY(loaded.wait(10000));
        QTest::qWait(1500); // time for the refresh, the script and the subresources to try
        QCOMPARE(connections, 0);
        QCOMPARE(form.webPreview->url(), QUrl::fromLocalFile(form.temporaryFile()));

        // The preview's text is the page's.
        QString shown;
        form.webPreview->page()->toPlainText([&](const QString &text) { shown = text; });
        QTRY_VERIFY2(shown.contains(QStringLiteral("معاينة")), qPrintable(shown));
    }
};

QTEST_MAIN(TestFrmMainPreview)
#include "test_frmmain_preview.moc"
