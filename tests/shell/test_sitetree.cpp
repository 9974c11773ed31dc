// The site panel on a real main window and a temporary site folder: its place, the tree
// read lazily, opening pages and other files, the pop-up menu, renaming, deleting,
// copying and moving files, the file information window and the tree following the disk.
#include "commandui.h"
#include "frmfile.h"
#include "frmweb.h"
#include "mfrmprogram.h"
#include "sitepanel.h"
#include "sitesandbox.h"
#include "sitetree.h"
#include "statusbars.h"

#include <frmmain.h>
#include <messages.h>
#include <pagefiles.h>
#include <pathlog.h>
#include <settingsstore.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvel::shell;

namespace {

// Wraps the text in a minimal right-to-left page, so a file written from it can also be compared
// with its own on-disk content.
QByteArray page(const char *text)
{
    return QByteArray("<html dir=\"rtl\"><body dir=\"rtl\"><p>") + text + "</p></body></html>";
}

// Lists a node's direct children in display order; a null node gives an empty list.
QStringList childTexts(const QTreeWidgetItem *node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

} // namespace

// Runs against one real main window for the whole class, while each test rebuilds the site folder
// and reloads it. Dialogs, folder choosers and the desktop opener are replaced by hooks that
// record their calls and return the answers set here.
class TestSiteTree : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, which is when the context-sharing attribute has
    // to be set; the sandbox also becomes home here, so the trash checked later lies inside it.
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        useSandboxAsHome();
    }

private:
    // Created once in initTestCase and deleted in cleanupTestCase.
    MfrmProgram *w = nullptr;
    QString m_site;
    // One message passed to the message hook, in the order it was shown.
    struct Shown {
        QMessageBox::Icon icon;
        QString text;
    };
    QList<Shown> m_messages;
    // The reply the hook gives when a message offers Yes; messages without Yes always get Ok.
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    // What the folder chooser hook returns; an empty string stands for a cancelled choice.
    QString m_chosenFolder;
    // Each URL passed to the external opener, in call order.
    QList<QUrl> m_opened;
    // What the external opener reports back, so the test can simulate a desktop with no program
    // for the file.
    bool m_openerWorks = true;

    SiteTree *tree() const { return w->sitePanel()->tvW; }
    QString site(const QString &relative) const { return m_site + QLatin1Char('/') + relative; }
    // Null when the tree holds no node for that path, which the tests use to check that a node has
    // gone.
    QTreeWidgetItem *node(const QString &relative) const { return tree()->nodeOf(site(relative)); }
    QAction *action(const char *name) const { return w->commands().action(QLatin1String(name)); }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Shown &m : m_messages)
            texts << m.text;
        return texts;
    }

    // A right click on the node: the menu's state follows it; the menu is closed again.
    void rightClick(QTreeWidgetItem *n)
    {
        tree()->setCurrentItem(n);
        const QPoint at = tree()->visualItemRect(n).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
        // The event is sent straight to the viewport, as a real right click would be, so the tree
        // updates each menu action's enabled state for this node.
        QApplication::sendEvent(tree()->viewport(), &event);
        // The menu is hidden again so that it does not stay open over the steps that follow.
        if (QMenu *menu = w->commands().menu(QStringLiteral("mnuTree")))
            menu->hide();
    }

    // Opens the menu on the node first, so the action is checked in the state that node gives it,
    // and fails if it is disabled.
    void run(QTreeWidgetItem *n, const char *item)
    {
        rightClick(n);
        QVERIFY2(action(item)->isEnabled(), item);
        action(item)->trigger();
    }

    void openNode(const QString &relative)
    {
        tree()->setCurrentItem(node(relative));
        // Enter on the current node opens it in the same way a user would.
        QTest::keyClick(tree(), Qt::Key_Return);
    }

    frmMain *activeFormWaitingForDesign()
    {
        frmMain *form = w->activeForm();
        // Waits up to 15 seconds for the page to report it is ready for design; returns null if
        // there is no form or it never becomes ready.
        if (!form || !QTest::qWaitFor([form] { return form->isDesignReady(); }, 15000))
            return nullptr;
        return form;
    }

    bool inTrash(const QByteArray &content) const
    {
        // Searches the whole sandbox trash, hidden files included, for any file with the given
        // content, since the name stored in the trash is not known in advance.
        QDirIterator it(sandbox().filePath(QStringLiteral("home/.local/share/Trash")), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (contentOf(it.next()) == content)
                return true;
        }
        return false;
    }

    void closePages()
    {
        // Any question asked while a page closes is answered No.
        m_answer = QMessageBox::No;
        for (QMdiSubWindow *sub : w->mdiArea()->subWindowList())
            sub->close();
        // Closing can finish later, so the check retries until every sub-window is gone.
        QTRY_VERIFY(w->mdiArea()->subWindowList().isEmpty());
    }

    // Edits a node's label the way the user does: the editor, a new text, Enter.
    void editLabel(QTreeWidgetItem *n, const QString &text)
    {
        tree()->setCurrentItem(n);
        tree()->editItem(n);
        // The inline editor lives as a child of the viewport only while an edit is open; without
        // it there is nothing to type into.
        auto *editor = tree()->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the committed edit and any queued handling it causes run before the caller checks
        // the result.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Settings go to a file inside the sandbox, so the user's real settings are never read or
        // changed.
        quorvel::setSettingsFilePath(sandbox().filePath(QStringLiteral("config/Zelvani.ini")));
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            m_messages.append({message.icon, message.text});
            // Only a question offering Yes gets the chosen answer; other messages are acknowledged
            // with Ok.
            return message.buttons.testFlag(QMessageBox::Yes) ? m_answer : QMessageBox::Ok;
        });
        setSiteFolderHook([this](QWidget *) { return m_chosenFolder; });
        w = new MfrmProgram;
        // Files handed to the desktop are recorded instead of opened, and the set flag decides
        // whether that hand-over succeeds.
        w->setExternalOpener([this](const QUrl &url) {
            m_opened << url;
            return m_openerWorks;
        });
        w->showNormal();
        // A fixed window size keeps the panel and layout checks the same from run to run.
        w->resize(1100, 800);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase()
    {
        closePages();
        delete w;
        // Resetting the hooks means no later code calls lambdas that capture this test object.
        quorvel::setMessageHook({});
        setSiteFolderHook({});
    }

    void init()
    {
        m_site = sandbox().filePath(QStringLiteral("site"));
        // Each test starts from a freshly written site: a page, an image, a text file, a hidden
        // file, two levels of subfolders, and a second folder with its own page.
        QDir(m_site).removeRecursively();
        QVERIFY(writeFile(site(QStringLiteral("index.html")), page("الرئيسية")));
        QVERIFY(writeFile(site(QStringLiteral("a.gif")), "GIF89a"));
        QVERIFY(writeFile(site(QStringLiteral("c.txt")), "text"));
        // Present on disk only to prove that hidden entries stay out of the tree.
        QVERIFY(writeFile(site(QStringLiteral(".hidden")), "hidden"));
        QVERIFY(writeFile(site(QStringLiteral("sub/b.txt")), "b"));
        QVERIFY(writeFile(site(QStringLiteral("sub/inner/d.htm")), page("d")));
        QVERIFY(writeFile(site(QStringLiteral("other/index.htm")), page("أخرى")));
        // Both folders get a path log, so each page can later pick up its own folder's settings;
        // in "other" the images folder is "pics" rather than "images".
        QVERIFY(quorvel::writePathLog(m_site, {m_site, site(QStringLiteral("images")), QStringLiteral("images")}));
        QVERIFY(quorvel::writePathLog(site(QStringLiteral("other")),
                                      {site(QStringLiteral("other")), site(QStringLiteral("other/pics")), QStringLiteral("pics")}));
        // Recorded state from the last test is cleared only after the files are in place, so
        // messages from setup are dropped too.
        m_messages.clear();
        m_opened.clear();
        m_openerWorks = true;
        m_answer = QMessageBox::No;
        m_chosenFolder.clear();
        // The trailing slash is given on purpose; the root key is later compared without it.
        w->LoadWeb(m_site + QLatin1Char('/'));
        QVERIFY(tree()->root());
    }

    void cleanup() { closePages(); }

    // --- the panel -------------------------------------------------------------------------------

    void panelShowsAtTheLeftEdgeAndHides()
    {
        QWidget *panel = w->pLeft();
        // The panel starts hidden and is shown through the "filetree" command.
        QVERIFY(panel->isHidden());
        QVERIFY(action("filetree")->isEnabled());
        action("filetree")->trigger();
        QTRY_VERIFY(panel->isVisible());
        // The panel has a fixed width of 141 and sits flush at the window's left edge, with the
        // page area entirely to its right.
        QCOMPARE(panel->width(), 141);
        QTRY_COMPARE(panel->mapTo(w, QPoint(0, 0)).x(), 0);
        QVERIFY(w->mdiArea()->mapTo(w, QPoint(0, 0)).x() >= panel->width());
        // The tree above, the two labels in the strip under it.
        SitePanel *p = w->sitePanel();
        // The tree stops exactly 47 pixels above the panel's bottom, leaving a strip for the two
        // labels.
        QCOMPARE(p->tvW->geometry().bottom() + 1, p->height() - 47);
        for (QPushButton *label : {p->Label1, p->Label2}) {
            QVERIFY(p->rect().contains(label->geometry()));
            QVERIFY(label->geometry().top() >= p->tvW->geometry().bottom());
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
            // Each label has to give assistive tools a name that is not empty.
            QVERIFY(a && !a->text(QAccessible::Name).isEmpty());
        }
        QCOMPARE(p->Label1->text(), QStringLiteral("فتح..."));
        QCOMPARE(p->Label2->text(), QStringLiteral("X"));
        // "فتح..." at the right (where the text starts), "X" at the left.
        QVERIFY(p->Label1->x() > p->Label2->x());
        QTest::mouseClick(p->Label2, Qt::LeftButton);
        // Clicking the second label hides the panel straight away.
        QVERIFY(panel->isHidden());
    }

    void labelOpensAChosenSite()
    {
        // An empty folder is added so the listing also shows a folder that has nothing in it.
        QVERIFY(QDir().mkpath(site(QStringLiteral("other/empty"))));
        m_chosenFolder = site(QStringLiteral("other"));
        w->sitePanel()->Label1->click();
        QCOMPARE(SiteTree::keyOf(tree()->root()), site(QStringLiteral("other")));
        // The new root lists its folder, then its files in name order, including the path log
        // written in init.
        QCOMPARE(childTexts(tree()->root()), (QStringList{"empty", "index.htm", "path.log"}));

        // Cancelled: the tree stays.
        m_chosenFolder.clear();
        w->sitePanel()->Label1->click();
        // An empty choice keeps the current site and shows no message.
        QCOMPARE(SiteTree::keyOf(tree()->root()), site(QStringLiteral("other")));
        QVERIFY(m_messages.isEmpty());
    }

    void siteFolderDialog()
    {
        frmWeb dialog;
        QCOMPARE(dialog.windowTitle(), QString());
        // The dialog is laid out right to left, and its name field and label stay hidden until
        // needed.
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(dialog.Label1->text(), QStringLiteral("قم باختيار المجلد الذي فيه صفحات موقع"));
        QCOMPARE(dialog.cmdOK->text(), QStringLiteral("موافق"));
        QCOMPARE(dialog.cmdNo->text(), QStringLiteral("إلغاء الأمر"));
        QCOMPARE(dialog.Label4->text(), QStringLiteral("اسم المجلد:"));
        QVERIFY(dialog.txName->isHidden() && dialog.Label4->isHidden());
        dialog.setFolder(m_site);
        // The folder may be applied later, so the check retries.
        QTRY_COMPARE(dialog.folder(), m_site);
    }

    // --- the tree ----------------------------------------------------------------------------------

    void siteReadLazily()
    {
        const QString before = QDir::currentPath();
        QTreeWidgetItem *root = tree()->root();
        QCOMPARE(SiteTree::keyOf(root), m_site);
        QCOMPARE(root->text(0), QStringLiteral("site"));
        QCOMPARE(SiteTree::pictureOf(root), QStringLiteral("!open"));
        QVERIFY(root->isExpanded());
        // Reading the site must not change the process's current directory.
        QCOMPARE(QDir::currentPath(), before);
        // Subfolders, then files, in name order; no hidden entry.
        QCOMPARE(childTexts(root), (QStringList{"other", "sub", "a.gif", "c.txt", "index.html", "path.log"}));
        QCOMPARE(SiteTree::pictureOf(node(QStringLiteral("index.html"))), QStringLiteral("file"));
        QCOMPARE(SiteTree::pictureOf(node(QStringLiteral("a.gif"))), QStringLiteral("image"));
        // The picture depends on the file ending: HTML pages, images, and anything else each get
        // their own.
        QCOMPARE(SiteTree::pictureOf(node(QStringLiteral("c.txt"))), QStringLiteral("!file"));

        // A subfolder shows an expander before it is read.
        QTreeWidgetItem *sub = node(QStringLiteral("sub"));
        QCOMPARE(SiteTree::pictureOf(sub), QStringLiteral("closed"));
        // The one child is a placeholder that only makes the expander show; the folder is neither
        // read nor watched yet.
        QCOMPARE(sub->childCount(), 1);
        QVERIFY(!tree()->isFilled(sub));
        QVERIFY(!tree()->watchedFolders().contains(site(QStringLiteral("sub"))));

        sub->setExpanded(true);
        // Expanding a folder also makes it the current node.
        QCOMPARE(tree()->currentItem(), sub);
        QCOMPARE(childTexts(sub), (QStringList{"inner", "b.txt"}));
        QCOMPARE(SiteTree::keyOf(sub->child(1)), site(QStringLiteral("sub/b.txt")));
        QVERIFY(tree()->watchedFolders().contains(site(QStringLiteral("sub"))));

        // Collapsing keeps the node current, and expanding again must not list its entries twice.
        sub->setExpanded(false);
        QCOMPARE(tree()->currentItem(), sub);
        sub->setExpanded(true);
        QCOMPARE(childTexts(sub), (QStringList{"inner", "b.txt"}));
    }

    void aFolderWithOneEntryIsReadOnce()
    {
        QTreeWidgetItem *inner = nullptr;
        node(QStringLiteral("sub"))->setExpanded(true);
        inner = node(QStringLiteral("sub/inner"));
        QVERIFY(inner);
        for (int i = 0; i < 2; ++i) {
            openNode(QStringLiteral("sub/inner"));
            inner->setExpanded(!inner->isExpanded());
        }
        QCOMPARE(childTexts(inner), QStringList{"d.htm"});
    }

    void aMissingFolderLoadsNothing()
    {
        // A folder that does not exist leaves the current site loaded.
        w->LoadWeb(site(QStringLiteral("missing")));
        QCOMPARE(SiteTree::keyOf(tree()->root()), m_site);
    }

    void expandAllTakesTheNodesCountedOnce()
    {
        // The first pass expands only nodes that existed when it started; "inner" is read while
        // "sub" opens, but it is only expanded by the second pass.
        tree()->ExpandAll();
        QVERIFY(node(QStringLiteral("sub"))->isExpanded());
        QVERIFY(node(QStringLiteral("other"))->isExpanded());
        // Read on the way: waits for the next time.
        QVERIFY(!node(QStringLiteral("sub/inner"))->isExpanded());
        // Both expanding and collapsing everything make the root current.
        QCOMPARE(tree()->currentItem(), tree()->root());
        tree()->ExpandAll();
        QVERIFY(node(QStringLiteral("sub/inner"))->isExpanded());
        QCOMPARE(SiteTree::keyOf(node(QStringLiteral("sub/inner"))->child(0)), site(QStringLiteral("sub/inner/d.htm")));

        tree()->CollapseAll();
        for (const char *folder : {"sub", "other", "sub/inner"})
            QVERIFY2(!node(QLatin1String(folder))->isExpanded(), folder);
        QVERIFY(!tree()->root()->isExpanded());
        QCOMPARE(tree()->currentItem(), tree()->root());
    }

    void menuFollowsTheNode_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("folderItems");
        QTest::addColumn<bool>("fileItems");
        QTest::newRow("file") << "c.txt" << false << true;
        QTest::newRow("folder") << "sub" << true << false;
        // An empty path means the site's root node.
        QTest::newRow("site") << "" << true << false;
    }

    void menuFollowsTheNode()
    {
        QFETCH(QString, relative);
        QFETCH(bool, folderItems);
        QFETCH(bool, fileItems);
        rightClick(relative.isEmpty() ? tree()->root() : node(relative));
        for (const char *name : {"mnuTreeCollapse", "mnuTreeExpand"})
            QCOMPARE(action(name)->isEnabled(), folderItems);
        for (const char *name : {"mnuTreeDelete", "mnuTreeCopy", "mnuTreeMove", "mnuTreeRename", "mnuTreeOpen"})
            QCOMPARE(action(name)->isEnabled(), fileItems);
        QVERIFY(action("mnuFileProperties")->isEnabled());
        QCOMPARE(w->commands().menu(QStringLiteral("mnuTree"))->title(), QStringLiteral("شجرة"));
    }

    void theTreeMenuStaysOffTheMenuBar()
    {
        QMenu *menu = w->commands().menu(QStringLiteral("mnuTree"));
        QVERIFY(menu);
        // The tree menu is reachable only as a pop-up and has no entry on the menu bar.
        QVERIFY(!w->menuBar()->actions().contains(menu->menuAction()));
    }

    // --- opening -----------------------------------------------------------------------------------

    void pagesOpenWithTheirOwnFolderSettings()
    {
        // The folder has to be read before its page has a node that can be opened.
        node(QStringLiteral("other"))->setExpanded(true);
        openNode(QStringLiteral("other/index.htm"));
        frmMain *other = activeFormWaitingForDesign();
        QVERIFY(other);
        QCOMPARE(other->pagePath(), site(QStringLiteral("other/index.htm")));
        openNode(QStringLiteral("index.html"));
        frmMain *index = activeFormWaitingForDesign();
        QVERIFY(index && index != other);
        // Each page takes its folder settings from the path log in its own folder, not from
        // whichever page was opened first.
        QCOMPARE(index->folders.pageFolder, m_site);
        QCOMPARE(index->folders.imagesFolderName, QStringLiteral("images"));
        QCOMPARE(other->folders.pageFolder, site(QStringLiteral("other")));
        QCOMPARE(other->folders.imagesFolderPath, site(QStringLiteral("other/pics")));
        // Only the most recently opened node is shown in bold.
        QCOMPARE(tree()->boldNode(), node(QStringLiteral("index.html")));
        QVERIFY(node(QStringLiteral("index.html"))->font(0).bold());
        QVERIFY(!node(QStringLiteral("other/index.htm"))->font(0).bold());
    }

    void anOpenPageIsActivatedNotOpenedTwice()
    {
        openNode(QStringLiteral("index.html"));
        frmMain *index = activeFormWaitingForDesign();
        QVERIFY(index);
        node(QStringLiteral("other"))->setExpanded(true);
        openNode(QStringLiteral("other/index.htm"));
        QVERIFY(activeFormWaitingForDesign() != index);
        openNode(QStringLiteral("index.html"));
        // Opening a page that is already open activates its window, so there are still two
        // windows.
        QCOMPARE(w->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(w->activeForm(), index);
    }

    void aPageThatFailsToOpenChangesNoOtherPage()
    {
        openNode(QStringLiteral("index.html"));
        frmMain *index = activeFormWaitingForDesign();
        QVERIFY(index);
        node(QStringLiteral("other"))->setExpanded(true);
        // The node stays in the tree while the file is gone, so opening it fails.
        QVERIFY(QFile::remove(site(QStringLiteral("other/index.htm"))));
        openNode(QStringLiteral("other/index.htm"));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(w->mdiArea()->subWindowList().size(), 1);
        // A failed open shows one message, adds no window, and leaves the settings of the page
        // already open unchanged.
        QCOMPARE(index->folders.pageFolder, m_site);
    }

    void otherFilesByTheirEnding_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("openerWorks");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("message");
        // Images are neither opened nor handed to the desktop; the node only turns bold.
        QTest::newRow("picture: only bold") << "a.gif" << true << false << "";
        QTest::newRow("text: the desktop's program") << "c.txt" << true << true << "";
        // When the desktop opener fails, a warning names the file.
        QTest::newRow("text, no program") << "c.txt" << false << true << "Failed to execute c.txt";
    }

    void otherFilesByTheirEnding()
    {
        QFETCH(QString, relative);
        QFETCH(bool, openerWorks);
        QFETCH(bool, handedOver);
        QFETCH(QString, message);
        m_openerWorks = openerWorks;
        QTreeWidgetItem *n = node(relative);
        tree()->setCurrentItem(n);
        // Emitting the signal directly stands in for a double click without relying on mouse
        // timing.
        Q_EMIT tree()->itemDoubleClicked(n, 0);
        QVERIFY(w->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(m_opened, handedOver ? QList<QUrl>{QUrl::fromLocalFile(site(relative))} : QList<QUrl>{});
        QCOMPARE(messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(m_messages.constFirst().icon, QMessageBox::Warning);
        // The node turns bold in every case, whatever happened to the file.
        QVERIFY(n->font(0).bold());
    }

    // --- renaming ------------------------------------------------------------------------------------

    void renameRefused_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("an existing name") << "index.html";
        // These names are refused: a name already taken, a path leading out of or into another
        // folder, and an empty name.
        QTest::newRow("out of the folder") << "../x";
        QTest::newRow("into another folder") << "sub/x";
        QTest::newRow("empty") << "";
    }

    void renameRefused()
    {
        QFETCH(QString, newName);
        QTreeWidgetItem *n = node(QStringLiteral("c.txt"));
        editLabel(n, newName);
        QCOMPARE(n->text(0), QStringLiteral("c.txt"));
        QCOMPARE(contentOf(site(QStringLiteral("c.txt"))), QByteArray("text"));
        QCOMPARE(contentOf(site(QStringLiteral("index.html"))), page("الرئيسية"));
        // A name with ".." must not have created a file one level above the site.
        QVERIFY(!QFile::exists(sandbox().filePath(QStringLiteral("x"))));
        QCOMPARE(m_messages.size(), 1);
        // Exactly one message is shown, and it starts with the fixed prefix naming the file.
        QVERIFY(m_messages.constFirst().text.startsWith(QStringLiteral("تعذرت العملية على الملف c.txt: ")));
    }

    void renameFollowsTheDisk()
    {
        QTreeWidgetItem *n = node(QStringLiteral("c.txt"));
        editLabel(n, QStringLiteral("new.htm"));
        QCOMPARE(n->text(0), QStringLiteral("new.htm"));
        QCOMPARE(SiteTree::keyOf(n), site(QStringLiteral("new.htm")));
        // Renaming to an .htm ending also changes the node's picture to that of a page.
        QCOMPARE(SiteTree::pictureOf(n), QStringLiteral("file"));
        QCOMPARE(contentOf(site(QStringLiteral("new.htm"))), QByteArray("text"));
        QVERIFY(m_messages.isEmpty());

        // The same text again, and the site's own label: nothing changes.
        editLabel(n, QStringLiteral("new.htm"));
        // Giving a node its current name again, or renaming the site root, changes nothing and
        // shows no message.
        editLabel(tree()->root(), QStringLiteral("renamed"));
        QCOMPARE(tree()->root()->text(0), QStringLiteral("site"));
        QVERIFY(QFileInfo(m_site).isDir());
        QVERIFY(m_messages.isEmpty());
    }

    void aRenamedFoldersFilesStillOpen()
    {
        QTreeWidgetItem *sub = node(QStringLiteral("sub"));
        sub->setExpanded(true);
        editLabel(sub, QStringLiteral("renamed"));
        // The children of a renamed folder have their keys moved under the new name, so they can
        // still be found and opened.
        QCOMPARE(SiteTree::keyOf(sub), site(QStringLiteral("renamed")));
        QTreeWidgetItem *file = node(QStringLiteral("renamed/b.txt"));
        QVERIFY(file);
        QCOMPARE(file->parent(), sub);
        QVERIFY(!node(QStringLiteral("sub/b.txt")));
        openNode(QStringLiteral("renamed/b.txt"));
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(site(QStringLiteral("renamed/b.txt")))});
        QVERIFY(m_messages.isEmpty());
        // The renamed folder is followed under its new name.
        QVERIFY(tree()->watchedFolders().contains(site(QStringLiteral("renamed"))));
        QVERIFY(writeFile(site(QStringLiteral("renamed/e.txt")), "e"));
        QTRY_VERIFY(node(QStringLiteral("renamed/e.txt")));
    }

    // --- delete, copy, move ------------------------------------------------------------------------

    void deleteAsksFirst()
    {
        // At first the answer is No (set in init), so the file and its node stay.
        run(node(QStringLiteral("c.txt")), "mnuTreeDelete");
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("هل تريد نقل الملف c.txt إلى سلة المحذوفات؟")});
        QCOMPARE(m_messages.constFirst().icon, QMessageBox::Question);
        QVERIFY(QFile::exists(site(QStringLiteral("c.txt"))));
        QVERIFY(node(QStringLiteral("c.txt")));

        m_answer = QMessageBox::Yes;
        run(node(QStringLiteral("c.txt")), "mnuTreeDelete");
        QVERIFY(!QFile::exists(site(QStringLiteral("c.txt"))));
        QVERIFY(!node(QStringLiteral("c.txt")));
        // With Yes the file is moved to the sandbox trash, not deleted for good.
        QVERIFY(inTrash("text"));
    }

    void copyIntoAFolderNotReadAddsNoNode()
    {
        m_chosenFolder = site(QStringLiteral("sub"));
        run(node(QStringLiteral("c.txt")), "mnuTreeCopy");
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(contentOf(site(QStringLiteral("sub/c.txt"))), QByteArray("text"));
        QTreeWidgetItem *sub = node(QStringLiteral("sub"));
        // Copying into a folder that has not been read adds no node; it keeps just its placeholder
        // until expanded.
        QCOMPARE(sub->childCount(), 1);
        QVERIFY(!node(QStringLiteral("sub/c.txt")));
        sub->setExpanded(true);
        QCOMPARE(childTexts(sub), (QStringList{"inner", "b.txt", "c.txt"}));
        // The source stays where it was after a copy.
        QVERIFY(node(QStringLiteral("c.txt")));
    }

    void copyIntoAFolderShownAddsANode()
    {
        node(QStringLiteral("sub"))->setExpanded(true);
        m_chosenFolder = site(QStringLiteral("sub"));
        run(node(QStringLiteral("a.gif")), "mnuTreeCopy");
        // In a folder already read, the copy is inserted in name order after the subfolders.
        QCOMPARE(childTexts(node(QStringLiteral("sub"))), (QStringList{"inner", "a.gif", "b.txt"}));
        QCOMPARE(SiteTree::pictureOf(node(QStringLiteral("sub/a.gif"))), QStringLiteral("image"));
        QVERIFY(node(QStringLiteral("a.gif")));
    }

    void copyOverAnExistingFileAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("no: kept") << int(QMessageBox::No) << QByteArray("b");
        QTest::newRow("yes: replaced") << int(QMessageBox::Yes) << QByteArray("text");
    }

    void copyOverAnExistingFileAsks()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, result);
        QVERIFY(writeFile(site(QStringLiteral("sub/c.txt")), "b"));
        node(QStringLiteral("sub"))->setExpanded(true);
        m_answer = QMessageBox::StandardButton(answer);
        // The trailing slash in the chosen folder has to be handled like the plain path.
        m_chosenFolder = site(QStringLiteral("sub/"));
        run(node(QStringLiteral("c.txt")), "mnuTreeCopy");
        QCOMPARE(messageTexts(),
                 QStringList{QStringLiteral("يوجد ملف بالاسم c.txt في المجلد المختار. هل تريد استبداله؟")});
        QCOMPARE(contentOf(site(QStringLiteral("sub/c.txt"))), result);
        // Whichever the answer, the folder shows the file only once.
        QCOMPARE(childTexts(node(QStringLiteral("sub"))), (QStringList{"inner", "b.txt", "c.txt"}));
    }

    void copyOntoItselfDoesNothing()
    {
        // Yes is set so that any question would allow an overwrite; copying a file onto itself
        // must ask nothing and change nothing.
        m_answer = QMessageBox::Yes;
        m_chosenFolder = m_site;
        run(node(QStringLiteral("c.txt")), "mnuTreeCopy");
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(contentOf(site(QStringLiteral("c.txt"))), QByteArray("text"));
        QCOMPARE(childTexts(tree()->root()).count(QStringLiteral("c.txt")), 1);
    }

    void moveTakesTheNodeAlong()
    {
        node(QStringLiteral("other"))->setExpanded(true);
        m_chosenFolder = site(QStringLiteral("other"));
        run(node(QStringLiteral("c.txt")), "mnuTreeMove");
        QVERIFY(!QFile::exists(site(QStringLiteral("c.txt"))));
        QCOMPARE(contentOf(site(QStringLiteral("other/c.txt"))), QByteArray("text"));
        // A move removes the old node and adds one under the target folder, which has already been
        // read.
        QVERIFY(!node(QStringLiteral("c.txt")));
        QVERIFY(node(QStringLiteral("other/c.txt")));

        // Cancelled: nothing moves.
        m_chosenFolder.clear();
        run(node(QStringLiteral("other/c.txt")), "mnuTreeMove");
        QVERIFY(node(QStringLiteral("other/c.txt")));
    }

    // --- file information ----------------------------------------------------------------------------

    void fileInformation()
    {
        // 1536 bytes, which is 1536 / 1024 = 1.5 kilobytes, as the size label is expected to show.
        QVERIFY(writeFile(site(QStringLiteral("c.txt")), QByteArray(1536, 'x')));
        QString name, size, time;
        bool shown = false;
        // The dialog is modal and blocks inside run, so a zero timer runs inside its event loop to
        // read the fields and close it.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<frmFile *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            name = dialog->txName->text();
            size = dialog->txSize->text();
            time = dialog->txDT->text();
            QCOMPARE(dialog->windowTitle(), QString());
            QCOMPARE(dialog->cmOK->text(), QStringLiteral("إغلاق"));
            dialog->cmOK->click();
        });
        run(node(QStringLiteral("c.txt")), "mnuFileProperties");
        QVERIFY(shown);
        QCOMPARE(name, site(QStringLiteral("c.txt")));
        QCOMPARE(size, QStringLiteral("1536 بايت (1.5 كيلو بايت)"));
        // The time is expected in the default locale's short format of the file's last modified
        // time.
        QCOMPARE(time, QLocale().toString(QFileInfo(site(QStringLiteral("c.txt"))).lastModified(), QLocale::ShortFormat));
    }

    void aFoldersFileInformationDoesNothing()
    {
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        // The action is enabled for folders, but on one it opens no dialog and shows no message.
        run(node(QStringLiteral("sub")), "mnuFileProperties");
        // Gives a dialog that might open late a chance to show before the check.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QVERIFY(m_messages.isEmpty());
    }

    // --- following the disk --------------------------------------------------------------------------

    void filesCreatedOnDiskAppear()
    {
        QTreeWidgetItem *sub = node(QStringLiteral("sub"));
        sub->setExpanded(true);
        node(QStringLiteral("sub/inner"))->setExpanded(true);
        QVERIFY(writeFile(site(QStringLiteral("b.htm")), "new"));
        QVERIFY(writeFile(site(QStringLiteral("sub/a.txt")), "new"));
        // Disk changes arrive asynchronously through the folder watches, so the checks retry until
        // the nodes appear.
        QTRY_VERIFY(node(QStringLiteral("b.htm")));
        QTRY_VERIFY(node(QStringLiteral("sub/a.txt")));
        QCOMPARE(childTexts(tree()->root()), (QStringList{"other", "sub", "a.gif", "b.htm", "c.txt", "index.html", "path.log"}));
        QCOMPARE(childTexts(sub), (QStringList{"inner", "a.txt", "b.txt"}));
        // New entries must not collapse folders that were open.
        QVERIFY(sub->isExpanded());
        QVERIFY(node(QStringLiteral("sub/inner"))->isExpanded());

        // And go when they go, folders too.
        QVERIFY(QFile::remove(site(QStringLiteral("sub/b.txt"))));
        QVERIFY(QDir(site(QStringLiteral("other"))).removeRecursively());
        QTRY_VERIFY(!node(QStringLiteral("sub/b.txt")));
        // Removed files and whole folders disappear from the tree as well, and the remaining
        // folder stays expanded.
        QTRY_VERIFY(!node(QStringLiteral("other")));
        QVERIFY(sub->isExpanded());
    }
};

QTEST_MAIN(TestSiteTree)
#include "test_sitetree.moc"
