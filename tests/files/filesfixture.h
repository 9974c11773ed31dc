#pragma once

// A main window stand-in for the page-file tests: an MDI area whose current page is the
// active form, message boxes answered and recorded, new-page placeholders and the
// settings store in a temporary folder.

#include "dhtmledit.h"
#include "messages.h"
#include "choosers.h"
#include "documenthost.h"
#include "filemessages.h"
#include "frmmain.h"
#include "newpagenames.h"
#include "pagecodec.h"
#include "pagefiles.h"
#include "settingsstore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class FakeHost : public DocumentHost
{
public:
    FakeHost()
    {
        area = new QMdiArea;
        window.setCentralWidget(area);
        window.setLayoutDirection(Qt::RightToLeft);
        window.resize(900, 700);
        window.show();
    }

    QMdiArea *mdiArea() override { return area; }
    frmMain *activeForm() override
    {
        QMdiSubWindow *sub = area->currentSubWindow();
        return sub ? qobject_cast<frmMain *>(sub->widget()) : nullptr;
    }
    void Save() override { ::Save(*this); }
    void SaveAs() override { ::SaveAs(*this); }

    QList<frmMain *> pages() const
    {
        QList<frmMain *> result;
        for (QMdiSubWindow *sub : area->subWindowList())
            if (auto *form = qobject_cast<frmMain *>(sub->widget()))
                result << form;
        return result;
    }

    QMainWindow window;
    QMdiArea *area = nullptr;
};

struct ShownMessage {
    QMessageBox::Icon icon;
    QString text;
};

// Records every message box: questions (answered with `answer`) apart from the messages
// that only tell something.
class MessageLog
{
public:
    MessageLog()
    {
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            if (message.buttons.testFlag(QMessageBox::Yes)) {
                questions.append(message.text);
                asked.append(message);
                return answer;
            }
            messages.append({message.icon, message.text});
            return QMessageBox::Ok;
        });
    }
    ~MessageLog() { quorvel::setMessageHook({}); }

    QList<ShownMessage> messages;
    QStringList questions;
    QList<quorvel::Message> asked; // the questions in full
    QMessageBox::StandardButton answer = QMessageBox::No;
};

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// An Arabic page in windows-1256, as the editor writes new pages.
inline QByteArray arabicPage(const QString &bodyText)
{
    const QString text = QStringLiteral(
        "<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">"
        "<title>صفحة</title></head><body dir=\"rtl\"><p>%1</p></body></html>")
                             .arg(bodyText);
    return quorvel::encodePage(text, "windows-1256");
}

inline bool waitLoaded(frmMain *form)
{
    if (!form)
        return false;
    return QTest::qWaitFor([&] { return form->isDesignReady(); }, 15000);
}

// Shows a view and waits until it holds the page.
inline bool switchView(frmMain *form, int tab)
{
    QSignalSpy loaded(form->DHTML1, &DHTMLEdit::DocumentComplete);
    form->SSTab1->setCurrentIndex(tab);
    // The design view reloads only when the page changed elsewhere; a loaded surface
    // holds the page either way.
    if (tab == 0)
        return QTest::qWaitFor([&] { return loaded.count() > 0 || form->DHTML1->isLoaded(); }, 15000);
    if (tab == 1)
        return QTest::qWaitFor([&] { return !form->rt1->toPlainText().isEmpty(); }, 15000);
    return QTest::qWaitFor([&] { return QFile::exists(form->temporaryFile()); }, 15000);
}

// The window on top of the dialogs' stack with this object name, if shown.
template<typename T>
T *findTopLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && w->objectName() == QLatin1String(name))
            return t;
    return nullptr;
}

// What each test function of the page-file tests starts from: a scratch folder holding
// the settings store and the new-page placeholders, a host and a message log; taken down
// with every page closed unasked and every dialog gone.
struct PageFilesScene {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<MessageLog> log;

    QString path(const QString &relative) const { return dir->filePath(relative); }

    void setUp()
    {
        dir = std::make_unique<QTemporaryDir>();
        quorvel::setSettingsFilePath(path(QStringLiteral("store/Zelvani.ini")));
        quorvel::setNewPageFolder(path(QStringLiteral("appdata")));
        log = std::make_unique<MessageLog>();
        host = std::make_unique<FakeHost>();
    }

    void tearDown()
    {
        for (frmMain *form : host->pages())
            form->discardPage();
        host.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                delete w;
        log.reset();
        QCoreApplication::processEvents();
        dir.reset();
    }
};
