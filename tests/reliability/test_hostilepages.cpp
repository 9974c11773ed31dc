// Pages from anywhere: each hostile page opens in the design view, takes an edit, saves,
// reopens to what was saved, shows its source and its preview. No page script runs in
// the design view, and no view reaches the network: a loopback listener stands where the
// pages' remote addresses point, and counts every connection and datagram.

#include "filesfixture.h"
#include "offlineprofile.h"
#include "randompages.h"

#include <QDirIterator>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QWebEngineView>

#ifndef QUORVEL_HOSTILE_DIR
#error "QUORVEL_HOSTILE_DIR must name the folder of the hostile pages"
#endif

using namespace quorvel;

namespace {

// What a script that ran would have left in the page.
bool showsScriptRan(const QString &html)
{
    return html.contains(QLatin1String("SCRIPT-RAN"));
}

// Where two long texts part, for a failure message.
QByteArray firstDifference(const QString &actual, const QString &expected)
{
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
        ++i;
    const qsizetype from = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("at %1 of %2/%3: ...%4 | expected ...%5")
        .arg(i)
        .arg(actual.size())
        .arg(expected.size())
        .arg(actual.mid(from, 160), expected.mid(from, 160))
        .toUtf8();
}

// A page some thousand levels deep: the parser stops nesting somewhere, the program must
// not fall over where it does.
QByteArray deepPage(int depth)
{
    QString body;
    for (int i = 0; i < depth; ++i)
        body += (i % 2 == 0) ? QStringLiteral("<div>") : QStringLiteral("<span>");
    body += QStringLiteral("عميق");
    for (int i = depth - 1; i >= 0; --i)
        body += (i % 2 == 0) ? QStringLiteral("</div>") : QStringLiteral("</span>");
    return encodePage(randompages::pageAround(QStringLiteral("عميقة"), body), "windows-1256");
}

QByteArray hugeAttributePage(qsizetype size)
{
    const QString value = QStringLiteral("قيمة طويلة ").repeated(size / 11);
    return encodePage(randompages::pageAround(QStringLiteral("سمة كبيرة"),
                                              QStringLiteral("<p title=\"") + value + QStringLiteral("\" class=\"")
                                                  + QStringLiteral("c").repeated(size)
                                                  + QStringLiteral("\">سمة كبيرة</p>")),
                      "windows-1256");
}

} // namespace

class TestHostilePages : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        quorvel::prepareOfflineWebEngine();
        // The 20 MB page goes through every view, on a machine that may be busy.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    }

private:
    QTcpServer server;
    QUdpSocket udp;
    int connections = 0;
    int datagrams = 0;
    QStringList requests; // the first line of what each connection sent, for the failure text
    PageFilesScene scene;
    FakeHost *host = nullptr;
    MessageLog *log = nullptr;

    QString remote() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }

    // A 20 MB page takes its time in the design view.
    frmMain *openLoaded(const QString &file)
    {
        frmMain *form = OpenPage(*host, file);
        return form && QTest::qWaitFor([form] { return form->isDesignReady(); }, 120000) ? form : nullptr;
    }

    // Gives pending requests, refreshes and scripts time to try.
    void settle(int ms) { QTest::qWait(ms); }

    void verifyNoRequest(const char *where)
    {
        QVERIFY2(connections == 0 && datagrams == 0,
                 qPrintable(QStringLiteral("%1: %2 connections, %3 datagrams: %4")
                                .arg(QLatin1String(where))
                                .arg(connections)
                                .arg(datagrams)
                                .arg(requests.join(QStringLiteral(" | ")))));
    }

    // The whole round of one page: design view, edit, save, reopen, source, preview. A
    // frameset has no body to edit in the design view; it is saved as it is.
    void goThrough(const QByteArray &bytes, int settleMs, bool editable = true, bool reopensExactly = true)
    {
        const QString file = scene.path(QStringLiteral("page.htm"));
        writeBytes(file, bytes);

        frmMain *form = openLoaded(file);
        QVERIFY2(form, log->messages.isEmpty() ? "not loaded in time" : qPrintable(log->messages.first().text));
        settle(settleMs);
        verifyNoRequest("design view");
        QVERIFY(form->DHTML1->DocumentTitle() != QLatin1String("RAN"));
        QVERIFY(!showsScriptRan(form->DHTML1->DocumentHTML()));
        QCOMPARE(form->DHTML1->CurrentDocumentPath(), file); // nothing navigated it away

        const QString edit = editable ? QStringLiteral("تعديل المستخدم") : QStringLiteral("hostile");
        if (editable) {
            QVERIFY(form->DHTML1->pasteHTML(QStringLiteral("<b id=\"edit\">") + edit + QStringLiteral("</b>")));
            QVERIFY(form->isChanged());
        }
        host->Save();
        QVERIFY2(log->messages.isEmpty(), log->messages.isEmpty() ? "" : qPrintable(log->messages.first().text));
        const QString saved = form->HTMLString;
        QVERIFY(saved.contains(edit));
        QVERIFY(!form->isChanged());

        QVERIFY(form->closeWindow());
        QVERIFY(log->questions.isEmpty());
        QTRY_VERIFY(host->pages().isEmpty());
        form = openLoaded(file);
        QVERIFY2(form, log->messages.isEmpty() ? "not loaded again in time" : qPrintable(log->messages.first().text));
        const QString reopened = form->DHTML1->DocumentHTML();
        if (reopensExactly)
            QVERIFY2(reopened == saved, firstDifference(reopened, saved).constData());
        else
            QVERIFY(reopened.contains(edit));
        QVERIFY(!form->isChanged());

        // The source view shows the page as its file holds it.
        QVERIFY(switchView(form, 1));
        DecodedPage onDisk;
        QVERIFY(readPageFile(file, &onDisk));
        if (reopensExactly)
            QCOMPARE(form->shownText(), onDisk.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(form->shownText().contains(edit));

        QSignalSpy shown(form->webPreview, &QWebEngineView::loadFinished);
        form->showView(View::Preview);
        QVERIFY(shown.wait(60000));
        settle(settleMs);
        verifyNoRequest("after the preview");
        QVERIFY(log->messages.isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                requests << QString();
                const qsizetype index = requests.size() - 1;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, index] {
                    requests[index] += QString::fromLatin1(socket->readAll().left(80).toPercentEncoding(" /:=?&"));
                });
            }
        });
        // STUN and other UDP go to the same port number.
        QVERIFY(udp.bind(QHostAddress::LocalHost, server.serverPort()));
        connect(&udp, &QUdpSocket::readyRead, this, [this] {
            while (udp.hasPendingDatagrams()) {
                udp.receiveDatagram();
                ++datagrams;
            }
        });
    }

    void init()
    {
        connections = 0;
        datagrams = 0;
        requests.clear();
        scene.setUp();
        host = scene.host.get();
        log = scene.log.get();
    }

    void cleanup() { scene.tearDown(); }

    void corpusPage_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator it(QStringLiteral(QUORVEL_HOSTILE_DIR), {QStringLiteral("*.htm")}, QDir::Files);
        QStringList names;
        while (it.hasNext())
            names << QFileInfo(it.next()).fileName();
        names.sort();
        QVERIFY(!names.isEmpty());
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }
    void corpusPage()
    {
        QFETCH(QString, name);
        QFile file(QStringLiteral(QUORVEL_HOSTILE_DIR "/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        goThrough(file.readAll().replace("@REMOTE@", remote().toLatin1()), 1500,
                  name != QLatin1String("frameset.htm"));
    }

    void generatedPage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reopensExactly");
        // The engine's parser nests 512 levels; deeper elements become siblings, and a
        // page saved from such a tree may nest differently when parsed again.
        QTest::newRow("deep nesting, as deep as the engine nests") << deepPage(500) << true;
        QTest::newRow("deep nesting beyond") << deepPage(5000) << false;
        QTest::newRow("huge attributes") << hugeAttributePage(128 * 1024) << true;
        QTest::newRow("2 MB page") << encodePage(randompages::page(5, 2 * 1024 * 1024), "windows-1256") << true;
        // The design view's load time-out is a minute; on a busy machine a 20 MB page can
        // take longer, so it is asked for by name (QUORVEL_HOSTILE_20MB=1).
        if (qEnvironmentVariableIsSet("QUORVEL_HOSTILE_20MB"))
            QTest::newRow("20 MB page") << encodePage(randompages::page(23, 20 * 1024 * 1024), "windows-1256") << true;
    }
    void generatedPage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reopensExactly);
        goThrough(bytes, 200, true, reopensExactly);
    }
};

QTEST_MAIN(TestHostilePages)
#include "test_hostilepages.moc"
