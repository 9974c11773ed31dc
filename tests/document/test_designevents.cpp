// The document window's answers to the design view's events: hover information, clicks
// in table cells, the context menu, double-clicks on links and pictures, and the
// formatting bar following the selection.

#include "designevents.h"

#include "test_frmmain_fixture.h"

#include <QMouseEvent>

class TestDesignEvents : public QObject
{
    Q_OBJECT

public:
    static void initMain() { prepareEngineTestMain(); }

private:
    QTemporaryDir m_dir;
    RecordingHost m_host;
    std::unique_ptr<ScriptedAsker> m_asker;
    std::unique_ptr<frmMain> m_form;
    ulong m_timestamp = 1000;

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
        m_form = showPageWindow(m_host, m_dir.filePath(QStringLiteral("site/page.htm")), body);
        return m_form.get();
    }

    // The widget of the design view that takes the pointer.
    QWidget *pointerTarget() const
    {
        QWidget *view = m_form->DHTML1->focusProxy();
        return view && view->focusProxy() ? view->focusProxy() : view;
    }

    void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::NoButton)
    {
        QWidget *target = pointerTarget();
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
            ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        m_timestamp += 20; // close enough in time for presses to count as a double-click
        event.setTimestamp(m_timestamp);
        QApplication::sendEvent(target, &event);
    }

    // Moves the pointer onto an element and waits until the design view reported it.
    bool hover(const QPoint &pos)
    {
        const qsizetype before = m_host.propStatus.size();
        mouse(QEvent::MouseMove, pos - QPoint(1, 0));
        mouse(QEvent::MouseMove, pos);
        return QTest::qWaitFor([&] { return m_host.propStatus.size() > before; }, 5000);
    }

    void click(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseMove, pos);
        mouse(QEvent::MouseButtonPress, pos, button);
        mouse(QEvent::MouseButtonRelease, pos, button);
    }

    // As a widget window delivers it: the second press arrives as the double-click.
    void doubleClick(const QPoint &pos)
    {
        click(pos);
        mouse(QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    }

    QRect rectOf(const QString &id)
    {
        const HtmlElement element = m_form->DHTML1->elementById(id);
        return element.isValid() ? m_form->DHTML1->elementRect(element.handle) : QRect();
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

    // Hovering elements of each kind shows its text in panel 2 and its tag in panel 1;
    // leaving it for a plain paragraph clears panel 2 (or leaves it, for kinds that show
    // nothing), and the paragraph leaves the element references as they were.
    void hover_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("entered");
        QTest::newRow("link") << "<a id=\"e\" href=\"page2.htm\">رابط إلى الصفحة</a>" << "A"
                              << "رابط إلى : \u2066page2.htm\u2069        انقر نقرا مزدوجا لفتحه";
        QTest::newRow("picture") << "<img id=\"e\" src=\"images/sky.jpg\" width=\"80\" height=\"60\">" << "IMG"
                                 << "الصورة=''\u2066images/sky.jpg\u2069''";
        QTest::newRow("input") << "<input id=\"e\" type=\"text\" value=\"قيمة\" name=\"t1\">" << "INPUT"
                               << "النوع =\u2066text\u2069  القيمة =\u2068قيمة\u2069  Name =\u2068t1\u2069";
        QTest::newRow("cell with a background")
            << "<table><tr><td id=\"e\" bgColor=\"#FF8000\" width=\"120\" height=\"40\">خلية</td></tr></table>" << "TD"
            << "النص= \u2068خلية\u2069       لون الخلفية (R: 255) (G: 128) (B: 0)";
        QTest::newRow("font") << "<font id=\"e\" color=\"#0000FF\">خط أزرق</font>" << "FONT" << "الخط";
        QTest::newRow("horizontal rule") << "<hr id=\"e\" size=\"10\">" << "HR" << "خط أفقي";
        QTest::newRow("table between its cells")
            << "<table id=\"e\" cellspacing=\"30\" border=\"1\"><tr><td>أ</td><td>ب</td></tr></table>" << "TABLE"
            << "جدول";
    }

    void hover()
    {
        QFETCH(QString, body);
        QFETCH(QString, tag);
        QFETCH(QString, entered);
        frmMain *form = openPage(QStringLiteral("<p id=\"plain\">نص عادي في فقرة طويلة بما يكفي</p><br><br>") + body
                                 + QStringLiteral("<br><br><p id=\"after\">فقرة أخرى عادية طويلة بما يكفي</p>"));
        QVERIFY(form);
        const QRect plain = rectOf(QStringLiteral("plain"));
        QRect target = rectOf(QStringLiteral("e"));
        QVERIFY(!plain.isEmpty() && !target.isEmpty());
        // Inside the table but between its cells.
        const QPoint onTarget = tag == QLatin1String("TABLE") ? target.topLeft() + QPoint(12, 12) : target.center();

        QVERIFY(hover(plain.center()));
        QCOMPARE(m_host.lastStatus(1), QStringLiteral("P"));
        QVERIFY(hover(onTarget));
        QCOMPARE(m_host.lastStatus(1), tag);
        QTRY_COMPARE(m_host.lastStatus(2), entered);

        QVERIFY(hover(rectOf(QStringLiteral("after")).center()));
        QCOMPARE(m_host.lastStatus(1), QStringLiteral("P"));
        QTRY_COMPARE(m_host.lastStatus(2), QString());
        // The paragraph left the reference of the element's kind as it was.
        const DesignEvents *events = form->designEvents();
        const QMap<QString, const HtmlElement *> references = {
            {QStringLiteral("A"), &events->EleA},     {QStringLiteral("IMG"), &events->EleImg},
            {QStringLiteral("INPUT"), &events->EleInput}, {QStringLiteral("TD"), &events->EleTD},
            {QStringLiteral("FONT"), &events->EleFont}, {QStringLiteral("HR"), &events->EleHR},
            {QStringLiteral("TABLE"), &events->EleTable}};
        QCOMPARE(references.value(tag)->handle, form->DHTML1->elementById(QStringLiteral("e")).handle);
    }

    // A right click pops the context menu up at the pointer; with nothing selected the
    // commands the main window enables it from report cut, copy and delete unavailable.
    void contextMenu()
    {
        frmMain *form = openPage(QStringLiteral("<p id=\"p\">نص للقائمة</p>"));
        QVERIFY(form);
        const QPoint at = rectOf(QStringLiteral("p")).center();
        QVERIFY(!at.isNull());
        click(at, Qt::RightButton);
        QTRY_COMPARE(m_host.contextMenus.size(), 1);
        QVERIFY((m_host.contextMenus.first() - form->DHTML1->mapToGlobal(at)).manhattanLength() <= 2);
        QCOMPARE(form->DHTML1->selectionType(), QStringLiteral("None"));
        for (const char *command : {"CUT", "COPY", "DELETE"})
            QVERIFY2(!DHTMLEdit::isAvailable(form->DHTML1->QueryStatus(QLatin1String(command))), command);
    }

    // Clicks: the selected element and its text are taken; a click directly in a cell
    // fills the cell boxes, one whose caret lands in an element inside the cell disables
    // them, any other leaves them.
    void clicks_data()
    {
        QTest::addColumn<QString>("target");   // id of the element clicked
        QTest::addColumn<QString>("where");    // "centre" or "bottom" (the free area under a paragraph)
        QTest::addColumn<QString>("cellBoxes"); // "kept", "filled", "disabled"
        QTest::addColumn<QString>("clickedText");
        QTest::newRow("directly in an empty cell") << "empty" << "centre" << "filled" << "";
        QTest::newRow("free area of a cell with a paragraph") << "full" << "bottom" << "disabled" << "فقرة في خلية";
        QTest::newRow("bold text inside a cell") << "bold" << "centre" << "kept" << "عريض";
        QTest::newRow("outside any table") << "outside" << "centre" << "kept" << "خارج الجدول";
    }

    void clicks()
    {
        QFETCH(QString, target);
        QFETCH(QString, where);
        QFETCH(QString, cellBoxes);
        QFETCH(QString, clickedText);
        frmMain *form = openPage(QStringLiteral(
            "<p id=\"outside\">خارج الجدول</p>"
            "<table border=\"1\"><tr><td id=\"empty\" height=\"40\" width=\"120\"></td>"
            "<td id=\"full\" height=\"120\" width=\"200\" valign=\"top\"><p>فقرة في خلية</p></td>"
            "<td width=\"150\">نص <b id=\"bold\">عريض</b></td></tr></table>"));
        QVERIFY(form);
        const QRect rect = rectOf(target);
        QVERIFY(!rect.isEmpty());
        const QPoint at = where == QLatin1String("bottom") ? QPoint(rect.center().x(), rect.bottom() - 6) : rect.center();
        QSignalSpy clicked(form->DHTML1, &DHTMLEdit::onclick);
        click(at);
        QVERIFY(clicked.wait(5000) || !clicked.isEmpty());
        QCoreApplication::processEvents();

        QCOMPARE(form->ClickedText, clickedText);
        QVERIFY(form->en.isValid());
        if (cellBoxes == QLatin1String("kept")) {
            QVERIFY(m_host.cellClicks.isEmpty());
        } else {
            QCOMPARE(m_host.cellClicks.size(), 1);
            QCOMPARE(m_host.cellClicks.first().enable, cellBoxes == QLatin1String("filled"));
            if (cellBoxes == QLatin1String("filled")) {
                QCOMPARE(form->en.tagName, QStringLiteral("TD"));
                QCOMPARE(m_host.cellClicks.first().cell.attribute(QStringLiteral("height")), QStringLiteral("40"));
                QCOMPARE(m_host.cellClicks.first().cell.attribute(QStringLiteral("width")), QStringLiteral("120"));
            }
        }
    }

    // A double-click on a link opens its address with the desktop's handler when it is a
    // web address or a file beside the page; a script address or a missing file does
    // nothing. The link itself stays as it was either way.
    void doubleClickOpensLink_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("opened"); // empty: nothing
        QTest::newRow("page beside") << "page2.htm" << "site/page2.htm";
        QTest::newRow("web address") << "https://example.com/" << "https://example.com/";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("missing page") << "missing.htm" << "";
    }

    void doubleClickOpensLink()
    {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        frmMain *form = openPage(QStringLiteral("<p><a id=\"l\" href=\"") + href
                                 + QStringLiteral("\">الصفحة الثانية</a></p>"));
        QVERIFY(form);
        writeFile(m_dir.filePath(QStringLiteral("site/page2.htm")), arabicPage(QStringLiteral("<p>2</p>")));
        const QString before = form->DHTML1->DocumentHTML();
        doubleClick(rectOf(QStringLiteral("l")).center());
        if (opened.isEmpty()) {
            QTest::qWait(500);
            QVERIFY(m_host.opened.isEmpty());
        } else {
            QTRY_COMPARE(m_host.opened.size(), 1);
            const QUrl expected = opened.contains(QLatin1Char(':')) ? QUrl(opened)
                                                                    : QUrl::fromLocalFile(m_dir.filePath(opened));
            QCOMPARE(m_host.opened.first(), expected);
        }
        QTest::qWait(200);
        QCOMPARE(form->DHTML1->DocumentHTML(), before);
        QVERIFY(m_asker->asked.isEmpty());
    }

    // A double-click on a picture runs the picture command of the design view.
    void doubleClickPictureRunsImageCommand()
    {
        frmMain *form = openPage(QStringLiteral("<p><img id=\"i\" src=\"sky.jpg\" width=\"80\" height=\"60\"></p>"));
        QVERIFY(form);
        int images = 0;
        form->DHTML1->registerNativeCommand(QStringLiteral("IMAGE"),
                                            {[&](DHTMLEdit &, int, const QVariant &) {
                                                 ++images;
                                                 return QVariant();
                                             },
                                             [](DHTMLEdit &) { return int(DHTMLEdit::Enabled); }});
        doubleClick(rectOf(QStringLiteral("i")).center());
        QTRY_COMPARE(images, 1);
        QVERIFY(m_host.opened.isEmpty());
    }

    // The formatting bar follows the selection only once the page has loaded into a live
    // window.
    void displayChangedGate_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("begun");
        QTest::addColumn<bool>("follows");
        QTest::newRow("loaded, live") << true << true << true;
        QTest::newRow("not loaded yet") << false << true << false;
        QTest::newRow("no page yet") << true << false << false;
    }

    void displayChangedGate()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, begun);
        QFETCH(bool, follows);
        const QString path = m_dir.filePath(QStringLiteral("gate.htm"));
        writeFile(path, arabicPage(QStringLiteral("<p>نص</p>")));
        m_form = std::make_unique<frmMain>(&m_host);
        frmMain *form = m_form.get();
        if (begun)
            form->beginPage(path, true);
        if (loaded) {
            QSignalSpy complete(form->DHTML1, &DHTMLEdit::DocumentComplete);
            QCOMPARE(form->DHTML1->LoadDocument(path), qint64(0));
            QVERIFY(!complete.isEmpty() || complete.wait(10000));
        }
        QCOMPARE(form->isDesignReady(), loaded);
        m_host.displayChanges.clear();
        Q_EMIT form->DHTML1->DisplayChanged();
        QCOMPARE(m_host.displayChanges.size(), follows ? 1 : 0);
    }
};

QTEST_MAIN(TestDesignEvents)
#include "test_designevents.moc"
