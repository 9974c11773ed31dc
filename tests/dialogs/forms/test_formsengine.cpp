// The form menu's insertions on the real engine: each gadget put into a page, then shown
// as a browser shows it, runs without a script error and does its job.

#include "../../document/test_frmmain_fixture.h"

#include "gadgetinsertion.h"
#include "gadgets.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace quorvel::forms;

namespace {

// The preview page with a record of script errors and of where scripts tried to go.
class RecordingPreviewPage : public PreviewPage
{
public:
    using PreviewPage::PreviewPage;
    QStringList errors;
    QList<QUrl> navigations;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1 (%2:%3)").arg(message, source).arg(line);
    }
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        const bool accepted = PreviewPage::acceptNavigationRequest(url, type, isMainFrame);
        if (!accepted && isMainFrame)
            navigations << url;
        return accepted;
    }
};

QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        loop.quit();
    });
    loop.exec();
    return result;
}

// A call of the probe with its arguments passed as JSON.
QVariant probe(QWebEnginePage *page, const QString &function, const QJsonArray &arguments = {})
{
    const QString args = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    return runScript(page, QStringLiteral("gadgetProbe.%1.apply(null, %2)").arg(function, args));
}

QString probeSource()
{
    QFile file(QStringLiteral(QUORVEL_GADGET_PROBE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestFormsEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { prepareEngineTestMain(); }

private:
    QTemporaryDir m_dir;
    RecordingHost m_host;
    std::unique_ptr<ScriptedAsker> m_asker;
    std::unique_ptr<frmMain> m_form;
    QWebEngineProfile *m_profile = nullptr;
    std::unique_ptr<RecordingPreviewPage> m_page;
    int m_pageCount = 0;

    // A fresh page holding one paragraph, the caret in it, the design view shown.
    bool openPage()
    {
        m_host.active = nullptr;
        m_form.reset();
        const QString path = m_dir.filePath(QStringLiteral("page%1.htm").arg(++m_pageCount));
        m_form = showPageWindow(m_host, path, QStringLiteral("<p id=\"here\">نص</p>"));
        return m_form != nullptr;
    }

    // Shows the page in the document window's preview, then in the recording page (the
    // same temporary file the preview shows). False when it fails to load.
    bool showInPreview()
    {
        QSignalSpy shown(m_form->webPreview, &QWebEngineView::loadFinished);
        switchTo(m_form.get(), 2);
        if (shown.isEmpty() && !shown.wait(10000))
            return false;
        m_page = std::make_unique<RecordingPreviewPage>(m_profile);
        QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
        m_page->showFile(m_form->FileName);
        if (!loaded.wait(10000) || !loaded.constFirst().constFirst().toBool())
            return false;
        runScript(m_page.get(), probeSource());
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_asker = std::make_unique<ScriptedAsker>();
        m_profile = createOfflineProfile(this);
    }

    void cleanup()
    {
        m_page.reset();
        m_host.active = nullptr;
        m_form.reset();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_form.reset();
        delete m_profile;
        m_profile = nullptr;
    }

    void gadgetInPreview_data()
    {
        QTest::addColumn<QString>("command");
        for (const Gadget &gadget : gadgetCatalogue())
            QTest::newRow(gadget.command) << QString::fromLatin1(gadget.command);
    }

    // Every gadget: inserted in the design view, shown in the preview, no script error,
    // the page text keeps the gadget (a full stop before each script).
    void gadgetInPreview()
    {
        QFETCH(QString, command);
        QVERIFY(openPage());
        insertGadget(&m_host, command);
        QVERIFY(showInPreview());
        QTest::qWait(300);
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));

        if (command == QLatin1String("backword")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("buttons")).toString(), QStringLiteral("=للخلف |=للأمام"));
        } else if (command == QLatin1String("flashingtext")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("buttons")).toString(), QStringLiteral("Print=اطبع الصفحة"));
        } else if (command == QLatin1String("clacut")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("calculate"), QJsonArray{QJsonArray{"7", "*", "6", "="}}).toString(),
                     QStringLiteral("42"));
            QCOMPARE(probe(m_page.get(), QStringLiteral("calculate"), QJsonArray{QJsonArray{"C", "*", "5", "="}}).toString(),
                     QStringLiteral("Error!"));
        } else if (command == QLatin1String("clocks")) {
            const QRegularExpression time(QStringLiteral("^الوقت هو:\\s*(1[0-2]|[1-9]):[0-5]\\d:[0-5]\\d (AM|PM)$"));
            const QString first = probe(m_page.get(), QStringLiteral("clock")).toString();
            QVERIFY2(time.match(first).hasMatch(), qPrintable(first));
            QTRY_VERIFY_WITH_TIMEOUT(probe(m_page.get(), QStringLiteral("clock")).toString() != first, 3000);
        } else if (command == QLatin1String("backcolore")) {
            QCOMPARE(probe(m_page.get(), QStringLiteral("chooseColour"), {5}).toString(), QStringLiteral("rgb(255, 0, 0)"));
            QCOMPARE(probe(m_page.get(), QStringLiteral("chooseColour"), {10}).toString(),
                     QStringLiteral("rgb(95, 158, 160)"));
        } else if (command == QLatin1String("countvisit")) {
            QVERIFY(probe(m_page.get(), QStringLiteral("bodyText")).toString().contains(QStringLiteral("أهلا بك")));
            QCOMPARE(probe(m_page.get(), QStringLiteral("hiddenSaved")).toString(), QStringLiteral("hidden=1"));
        } else if (command == QLatin1String("datasheet")) {
            // The component does not load here: its grid shows instead, a header row and 14.
            const QVariantList grid = probe(m_page.get(), QStringLiteral("sheet")).toList();
            QCOMPARE(grid.size(), 3);
            QCOMPARE(grid.at(0).toInt(), 713);
            QVERIFY(grid.at(1).toInt() > 200);
            QCOMPARE(grid.at(2).toInt(), 15);
        }
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));
    }

    void searchBox_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("address");
        QTest::newRow("AltaVista") << "saltavista" << "searchaltavista" << "https://search.yahoo.com/search?q=";
        QTest::newRow("Excite") << "sexcite" << "searchexcite" << "https://results.excite.com/serp?q=";
        QTest::newRow("Infoseek") << "sInfoseek" << "searchinfoseek" << "https://websearch.rakuten.co.jp/Web?qt=";
        QTest::newRow("Lycos") << "sLycos" << "searchlycos" << "https://search.lycos.com/web/?q=";
        QTest::newRow("Yahoo") << "sYahoo" << "searchyahoo" << "https://search.yahoo.com/search?p=";
    }

    // The words, lower case, with "+" for each blank, follow the engine's address.
    void searchBox()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, address);
        QVERIFY(openPage());
        insertGadget(&m_host, command);
        QVERIFY(showInPreview());
        probe(m_page.get(), QStringLiteral("search"), {form, QStringLiteral("Web  Pages")});
        QTRY_COMPARE_WITH_TIMEOUT(m_page->navigations.size(), 1, 5000);
        QCOMPARE(m_page->navigations.constFirst(), QUrl(address + QStringLiteral("web++pages")));
        QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));
    }

    // The clock put into the source view over a selection arrives whole, body tag first.
    void clockInSourceView()
    {
        QVERIFY(openPage());
        switchTo(m_form.get(), 1);
        QPlainTextEdit *source = m_form->rt1;
        const QString before = source->toPlainText();
        const int at = int(before.indexOf(QStringLiteral("نص")));
        QVERIFY(at > 0);
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + 2, QTextCursor::KeepAnchor);
        source->setTextCursor(cursor);
        insertGadget(&m_host, QStringLiteral("clocks"));
        QString clock = gadgetText(QStringLiteral("clocks"));
        clock.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString after = source->toPlainText();
        after.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QCOMPARE(after.mid(at, clock.size()), clock);
        QVERIFY(after.mid(at).startsWith(QStringLiteral("<BODY ONLOAD=\"show5()\">")));
        QVERIFY(!after.contains(QStringLiteral("<p id=\"here\">نص</p>")));
    }
};

QTEST_MAIN(TestFormsEngine)
#include "test_formsengine.moc"
