// The preview: it shows the temporary file as a browser would, but never reaches the
// network and never navigates away on its own.

#include "test_frmmain_fixture.h"

#include <QLabel>
#include <QTcpServer>
#include <QWebEngineProfile>
#include <QWebEngineView>

class TestFrmMainPreview : public QObject
{
    Q_OBJECT

public:
    static void initMain() { prepareEngineTestMain(); }

private Q_SLOTS:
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

    // The preview's context menu speaks Arabic and offers nothing that would leave the
    // preview; the page's own alert and confirm boxes are titled in Arabic and show the
    // page's text as it is.
    void previewSpeaksArabic()
    {
        std::unique_ptr<QWebEngineProfile> profile(createPreviewProfile(nullptr));
        QWebEngineView view;
        auto *page = new PreviewPage(profile.get(), &view);
        view.setPage(page);
        for (const auto hidden : {QWebEnginePage::SavePage, QWebEnginePage::ViewSource,
                                  QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
                                  QWebEnginePage::DownloadLinkToDisk, QWebEnginePage::DownloadImageToDisk,
                                  QWebEnginePage::InspectElement})
            QVERIFY(!page->action(hidden)->isVisible());
        for (int i = 0; i < QWebEnginePage::WebActionCount; ++i) {
            const QAction *action = page->action(static_cast<QWebEnginePage::WebAction>(i));
            if (!action || !action->isVisible())
                continue;
            QVERIFY2(!action->text().isEmpty() && action->text().at(0).script() == QChar::Script_Arabic,
                     qPrintable(action->text()));
        }
        QCOMPARE(page->action(QWebEnginePage::Reload)->text(), QStringLiteral("تحديث"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        writeFile(path, arabicPage(QStringLiteral(
            "<script>alert('<b>تنبيه</b>'); document.title = confirm('سؤال') ? 'yes' : 'no';</script>")));
        ScriptedAsker asker;
        asker.answers << QMessageBox::Ok << QMessageBox::Ok;
        view.resize(400, 300);
        view.show();
        page->showFile(path);
        QTRY_COMPARE_WITH_TIMEOUT(page->title(), QStringLiteral("yes"), 10000);
        QCOMPARE(asker.asked.size(), 2);
        QCOMPARE(asker.asked[0].title, QStringLiteral("رسالة من صفحة ويب"));
        QCOMPARE(asker.asked[0].text, QStringLiteral("<b>تنبيه</b>"));
        QCOMPARE(asker.asked[1].text, QStringLiteral("سؤال"));
        QCOMPARE(asker.asked[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        view.setPage(nullptr);
        delete page;
    }
};

QTEST_MAIN(TestFrmMainPreview)
#include "test_frmmain_preview.moc"
