// The document window's answers to the design view's events: hover information, clicks
// in table cells, the context menu, double-clicks on links and pictures, and the
// formatting bar following the selection.

#include "designevents.h"

#include "test_frmmain_fixture.h"

class TestDesignEvents : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        prepareOfflineWebEngine();
    }

private:
    QTemporaryDir m_dir;
    RecordingHost m_host;
    std::unique_ptr<ScriptedAsker> m_asker;
    std::unique_ptr<frmMain> m_form;

    static HtmlElement element(const QString &tag, const QList<QPair<QString, QString>> &attributes = {},
                               const QString &innerText = QString())
    {
        HtmlElement e;
        e.handle = 1;
        e.tagName = tag;
        e.attributes = attributes;
        e.innerText = innerText;
        return e;
    }

    frmMain *openPage(const QString &body)
    {
        const QString path = m_dir.filePath(QStringLiteral("site/page.htm"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("site")));
        writeFile(path, arabicPage(body));
        m_form = std::make_unique<frmMain>(&m_host);
        m_form->resize(800, 600);
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()) || !openInto(m_form.get(), path))
            return nullptr;
        m_host.active = m_form.get();
        return m_form.get();
    }

private Q_SLOTS:
    void init()
    {
        m_host = RecordingHost();
        m_asker = std::make_unique<ScriptedAsker>();
    }

    void cleanup()
    {
        m_form.reset();
        m_asker.reset();
    }

    // What panel 2 shows when the pointer enters an element.
    void enterText_data()
    {
        QTest::addColumn<HtmlElement>("element");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("link") << element(QStringLiteral("A"), {{QStringLiteral("href"), QStringLiteral("page2.htm")}})
                              << true << QStringLiteral("رابط إلى : page2.htm        انقر نقرا مزدوجا لفتحه");
        QTest::newRow("picture") << element(QStringLiteral("IMG"), {{QStringLiteral("SRC"), QStringLiteral("images\\sky.jpg")}})
                                 << true << QStringLiteral("الصورة=''images\\sky.jpg''");
        QTest::newRow("input") << element(QStringLiteral("INPUT"), {{QStringLiteral("type"), QStringLiteral("Submit")},
                                                                    {QStringLiteral("value"), QStringLiteral("إرسال")},
                                                                    {QStringLiteral("name"), QStringLiteral("b1")}})
                               << true << QStringLiteral("النوع =submit  القيمة =إرسال  Name =b1");
        QTest::newRow("input without a type") << element(QStringLiteral("INPUT"))
                                              << true << QStringLiteral("النوع =text  القيمة =  Name =");
        QTest::newRow("cell with a background")
            << element(QStringLiteral("TD"), {{QStringLiteral("bgColor"), QStringLiteral("#FF8000")}}, QStringLiteral("خلية"))
            << true << QStringLiteral("النص= خلية       لون الخلفية (R: 255) (G: 128) (B: 0)");
        QTest::newRow("cell without a background")
            << element(QStringLiteral("td"), {}, QString()) << true
            << QStringLiteral("النص=        لون الخلفية (R: 0) (G: 0) (B: 0)");
        QTest::newRow("cell colour too long for a colour integer")
            << element(QStringLiteral("TD"), {{QStringLiteral("bgcolor"), QStringLiteral("#FFFFFFFF")}}) << false << QString();
        QTest::newRow("font") << element(QStringLiteral("FONT")) << true << QStringLiteral("الخط");
        QTest::newRow("horizontal rule") << element(QStringLiteral("HR")) << true << QStringLiteral("خط أفقي");
        QTest::newRow("table") << element(QStringLiteral("TABLE")) << true << QStringLiteral("جدول");
        QTest::newRow("span clears") << element(QStringLiteral("SPAN")) << true << QString();
        QTest::newRow("body shows nothing") << element(QStringLiteral("BODY")) << false << QString();
        QTest::newRow("paragraph shows nothing") << element(QStringLiteral("P")) << false << QString();
    }

    void enterText()
    {
        QFETCH(HtmlElement, element);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        const DesignEvents::HoverText hover = DesignEvents::enterText(element);
        QCOMPARE(hover.shown, shown);
        QCOMPARE(hover.text, text);
    }

    void leavingClears_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("clears");
        for (const char *tag : {"A", "IMG", "INPUT", "TD", "FONT", "HR", "TABLE", "SPAN", "BODY", "a", "td"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << true;
        for (const char *tag : {"P", "B", "DIV", "TR"})
            QTest::newRow(tag) << QString::fromLatin1(tag) << false;
    }

    void leavingClears()
    {
        QFETCH(QString, tag);
        QFETCH(bool, clears);
        QCOMPARE(DesignEvents::clearsOnLeave(tag), clears);
    }

    // The address a double-clicked link opens.
    void linkTarget_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside the page") << "page2.htm" << "file:///site/page2.htm";
        QTest::newRow("in a sub-folder, backslash") << "docs\\a b.htm" << "file:///site/docs/a%20b.htm";
        QTest::newRow("parent folder") << "../other/x.htm" << "file:///other/x.htm";
        QTest::newRow("bookmark in the page") << "#top" << "file:///site/index.htm#top";
        QTest::newRow("web address") << "http://example.com/a?b=1" << "http://example.com/a?b=1";
        QTest::newRow("e-mail") << "mailto:a@example.com" << "mailto:a@example.com";
        QTest::newRow("absolute local path") << "/files/doc.pdf" << "file:///files/doc.pdf";
        QTest::newRow("no address") << "  " << "";
    }

    void linkTarget()
    {
        QFETCH(QString, href);
        QFETCH(QString, expected);
        QCOMPARE(DesignEvents::linkTarget(href, QStringLiteral("/site/index.htm")).toString(QUrl::FullyEncoded),
                 expected);
    }

    // The formatting bar follows the selection only once the page has loaded into a live
    // window.
    void displayChangedGate_data()
    {
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("follows");
        QTest::newRow("loaded, live") << "OK" << "OK" << true;
        QTest::newRow("not loaded yet") << "" << "OK" << false;
        QTest::newRow("no page yet") << "OK" << "" << false;
        QTest::newRow("being discarded") << "OK" << "Exit" << false;
    }

    void displayChangedGate()
    {
        QFETCH(QString, ready);
        QFETCH(QString, flags);
        QFETCH(bool, follows);
        frmMain *form = openPage(QStringLiteral("<p>نص</p>"));
        QVERIFY(form);
        form->DReady = ready;
        form->Flags = flags;
        m_host.displayChanges.clear();
        Q_EMIT form->DHTML1->DisplayChanged();
        QCOMPARE(m_host.displayChanges.size(), follows ? 1 : 0);
    }
};

QTEST_MAIN(TestDesignEvents)
#include "test_designevents.moc"
