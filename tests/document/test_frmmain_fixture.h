#pragma once

// Shared pieces of the document window's tests: a main window that records what the
// document window asks of it, a message hook that answers from a queue, and helpers that
// open a page from a file into a window and wait for the engine.

#include "dhtmledit.h"
#include "documenthost.h"
#include "messages.h"
#include "frmmain.h"
#include "pagecodec.h"
#include "offlineprofile.h"
#include "previewpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct RecordingHost : DocumentHost {
    QMdiArea *area = nullptr;
    frmMain *active = nullptr;
    int saves = 0;
    int saveAses = 0;
    int timersEnabled = 0;
    int focusMain = 0;
    int toolStripRefreshes = 0;
    int statusRefreshes = 0;
    bool details = false;
    QList<int> viewStates;
    QList<frmMain *> displayChanges;
    QList<QPoint> contextMenus;
    QList<QPair<int, QString>> propStatus;
    struct Cell {
        HtmlElement cell;
        bool enable;
    };
    QList<Cell> cellClicks;
    QList<QUrl> opened;
    std::function<void()> onSave;

    QMdiArea *mdiArea() override { return area; }
    frmMain *activeForm() override { return active; }
    void Save() override
    {
        ++saves;
        if (onSave)
            onSave();
    }
    void SaveAs() override { ++saveAses; }
    bool detailChecked() const override { return details; }
    void enableTimers() override { ++timersEnabled; }
    void applyViewState(int tab) override { viewStates << tab; }
    void refreshToolStrip() override { ++toolStripRefreshes; }
    void refreshStatusBars() override { ++statusRefreshes; }
    void focusMainWindow() override { ++focusMain; }
    void documentDisplayChanged(frmMain *form) override { displayChanges << form; }
    void documentContextMenu(frmMain *, const QPoint &globalPos) override { contextMenus << globalPos; }
    void setPropStatus(int panel, const QString &text) override { propStatus << qMakePair(panel, text); }
    void cellClicked(frmMain *, const HtmlElement &cell, bool enable) override { cellClicks << Cell{cell, enable}; }
    bool openExternally(const QUrl &url) override
    {
        opened << url;
        return true;
    }

    QString lastStatus(int panel) const
    {
        for (auto it = propStatus.crbegin(); it != propStatus.crend(); ++it) {
            if (it->first == panel)
                return it->second;
        }
        return QStringLiteral("<none>");
    }
};

// Answers message boxes from a queue (Cancel when it runs dry) and keeps what was asked.
struct ScriptedAsker {
    QList<quorvel::Message> asked;
    QList<QMessageBox::StandardButton> answers;

    ScriptedAsker()
    {
        quorvel::setMessageHook([this](QWidget *, const quorvel::Message &message) {
            asked << message;
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        });
    }
    ~ScriptedAsker() { quorvel::setMessageHook({}); }
    ScriptedAsker(const ScriptedAsker &) = delete;
    ScriptedAsker &operator=(const ScriptedAsker &) = delete;

    QStringList texts() const
    {
        QStringList list;
        for (const auto &message : asked)
            list << message.text;
        return list;
    }
};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A right-to-left Arabic page, as text and in the code page the program writes.
inline QString arabicPageText(const QString &body)
{
    return QStringLiteral(
                             "<html dir=\"rtl\"><head><meta http-equiv=\"Content-Type\" "
                             "content=\"text/html; charset=windows-1256\"><title>صفحة</title></head>"
                             "<body>")
        + body + QStringLiteral("</body></html>");
}

inline QByteArray arabicPage(const QString &body)
{
    return quorvel::encodePage(arabicPageText(body));
}

// What a test program of the web views sets before its application object exists.
inline void prepareEngineTestMain()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    quorvel::prepareOfflineWebEngine();
}

// Opens a page file into the window as the open command does, and waits for the engine.
inline bool openInto(frmMain *form, const QString &path)
{
    QSignalSpy complete(form->DHTML1, &DHTMLEdit::DocumentComplete);
    form->beginPage(path, true);
    form->setWindowTitle(path);
    if (form->DHTML1->LoadDocument(path) != 0)
        return false;
    if (complete.isEmpty() && !complete.wait(10000))
        return false;
    return form->isDesignReady() && !form->baselinePending();
}

// Writes an Arabic page with the body to path, shows a window for the host at a usable
// size, opens the page into it and makes it the host's active window. Null on failure.
inline std::unique_ptr<frmMain> showPageWindow(RecordingHost &host, const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path, arabicPage(body));
    auto form = std::make_unique<frmMain>(&host);
    form->resize(800, 600);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()) || !openInto(form.get(), path))
        return nullptr;
    host.active = form.get();
    return form;
}

// Switches views as a click on the tab does.
inline void switchTo(frmMain *form, int tab)
{
    form->SSTab1->setCurrentIndex(tab);
    QCoreApplication::processEvents();
}

// Waits for the design view to settle after a load caused by a view switch.
inline bool settleDesign(frmMain *form)
{
    QSignalSpy complete(form->DHTML1, &DHTMLEdit::DocumentComplete);
    return form->DHTML1->isLoaded() || complete.wait(10000);
}
