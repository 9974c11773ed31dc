/*
 * Wraps a web view as an HTML editing surface, driven by injected editor scripts through a
 * web-channel bridge. Each load serves the document text from the scheme handler under its own
 * numbered URL. The load waits in a nested event loop until the page has finished loading and the
 * script has reported "ready". Every script call goes through Private::call, which does nothing
 * before a load succeeds and marks the cached display state old around calls that may change the
 * page. Status and display-value reads reuse that cached state while it is current. Script events
 * become Qt signals, and display changes are merged through a zero-interval timer.
 */
#include "dhtmledit.h"

#include "pagecodec.h"
#include "spelling.h"
#include "surface_bridge.h"
#include "surface_engine.h"
#include "surfacedialogs.h"

#include <QChildEvent>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// Time-outs in milliseconds. Ordinary script calls get 10 s. Loading, and the full-document reads
// in DocumentHTML and SaveDocument, get 60 s.
constexpr int kCallTimeoutMs = 10000;
constexpr int kLoadTimeoutMs = 60000;

// The editor scripts in the order they are injected: the web channel's client, core.js,
// then every other editor/*.js in alphabetical order.
const QList<QWebEngineScript> &editorScripts()
{
    // Built once, on first use, and shared by every surface. A file that cannot be opened is
    // skipped with a warning, and the rest keep their order.
    static const QList<QWebEngineScript> scripts = [] {
        QStringList files{QStringLiteral(":/qtwebchannel/qwebchannel.js"), QStringLiteral(":/editor/core.js")};
        QStringList modules;
        QDirIterator it(QStringLiteral(":/editor"), {QStringLiteral("*.js")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName() != QLatin1String("core.js"))
                modules << path;
        }
        // Sorting makes the module order independent of the directory iterator's order: for
        // example, a.js runs before b.js, and both run after core.js.
        modules.sort();
        files << modules;
        QList<QWebEngineScript> list;
        for (const QString &path : std::as_const(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("editor script missing: %s", qPrintable(path));
                continue;
            }
            QWebEngineScript script;
            script.setName(path);
            script.setSourceCode(QString::fromUtf8(file.readAll()));
            // This is the same world the web channel is set on in the constructor, so the scripts
            // can reach the channel.
            script.setWorldId(QWebEngineScript::ApplicationWorld);
            script.setInjectionPoint(QWebEngineScript::DocumentCreation);
            script.setRunsOnSubFrames(false);
            list << script;
        }
        return list;
    }();
    return scripts;
}

// A non-object or empty value gives a default HtmlElement. The handle comes in as a JSON number,
// which is a double, and is cast back. Attributes arrive as [name, value] pairs, and a missing
// half reads as an empty string.
HtmlElement elementFromJson(const QJsonValue &value)
{
    HtmlElement e;
    const QJsonObject o = value.toObject();
    if (o.isEmpty())
        return e;
    e.handle = static_cast<quint64>(o.value(QLatin1String("handle")).toDouble());
    e.tagName = o.value(QLatin1String("tagName")).toString();
    e.innerText = o.value(QLatin1String("innerText")).toString();
    e.innerHTML = o.value(QLatin1String("innerHTML")).toString();
    e.outerHTML = o.value(QLatin1String("outerHTML")).toString();
    const QJsonArray attributes = o.value(QLatin1String("attributes")).toArray();
    for (const QJsonValue &a : attributes) {
        const QJsonArray pair = a.toArray();
        e.attributes.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    return e;
}

// Worked mapping: ["a","b"] becomes a QStringList, and so does an empty array. [1,"a"] becomes a
// QVariantList. 3.0 becomes int 3, while 2.5 stays a double. Null or undefined becomes an invalid
// QVariant, and anything else is converted by QJsonValue::toVariant.
QVariant variantFromJson(const QJsonValue &value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        bool allText = true;
        for (const QJsonValue &v : array)
            allText = allText && v.isString();
        if (allText) {
            QStringList list;
            for (const QJsonValue &v : array)
                list << v.toString();
            return list;
        }
        return array.toVariantList();
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d == static_cast<double>(static_cast<int>(d)))
            return static_cast<int>(d);
        return d;
    }
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant();
}

// The commands the display state reports, shared by every surface.
QStringList &watchedCommands()
{
    // The list is set through setWatchedCommands and sent to each surface's script by pushState.
    static QStringList commands;
    return commands;
}

bool isDisplayValue(const QString &command)
{
    // These are the commands whose value ExecCommand may take from the cached display state
    // instead of calling the script.
    static const QStringList values{QStringLiteral("GETBLOCKFMT"), QStringLiteral("GETFONTNAME"),
                                    QStringLiteral("GETFONTSIZE"), QStringLiteral("GETFORECOLOR"),
                                    QStringLiteral("GETBACKCOLOR")};
    return values.contains(command);
}

// Whether a script function may change the page or its selection (and so the display
// state). Only the questions below leave it alone; anything else counts as a change.
bool mayChangePage(const QString &fn, const QJsonArray &args)
{
    // For "exec", the command name decides: "GETFONTNAME" only asks, while "BOLD" counts as a
    // change.
    if (fn == QLatin1String("exec"))
        return !args.at(0).toString().startsWith(QLatin1String("GET"));
    static const QStringList questions{
        QStringLiteral("status"),        QStringLiteral("statuses"),   QStringLiteral("displayState"),
        QStringLiteral("selectionType"), QStringLiteral("activeElement"), QStringLiteral("elementFromPoint"),
        QStringLiteral("body"),          QStringLiteral("element"),    QStringLiteral("elementById"),
        QStringLiteral("elementRect"),   QStringLiteral("documentHTML"), QStringLiteral("title"),
        QStringLiteral("commandNames"),  QStringLiteral("selectedText"), QStringLiteral("linkContext"),
        QStringLiteral("imageContext"),  QStringLiteral("changeCount"), QStringLiteral("documentTitle"),
        QStringLiteral("state"),         QStringLiteral("shownDetails"), QStringLiteral("tableGrid"),
        QStringLiteral("undoDepth")};
    return !questions.contains(fn);
}

} // namespace

class DHTMLEdit::Private
{
public:
    explicit Private(DHTMLEdit *owner)
        : q(owner)
    {
    }

    DHTMLEdit *q;
    QWebEngineView *view = nullptr;
    surface::Page *page = nullptr;
    QWebChannel *channel = nullptr;
    SurfaceBridge *bridge = nullptr;

    QString path;            // CurrentDocumentPath
    quorvel::WriteFailure saveFailure = quorvel::WriteFailure::None;
    QUrl url;                // the document shown
    QString title;           // its title, as the script last reported it
    // This is the number of the latest load started here. load and its queued DocumentComplete
    // compare against it to drop results of loads that were overtaken.
    quint64 generation = 0;
    bool loaded = false;     // the document is ready for editing
    // loadFinished and loadOk are set from the engine's loadingChanged, and scriptReady from the
    // script's "ready" event. load waits for loadFinished together with either scriptReady or a
    // failed load.
    bool loadFinished = false;
    bool loadOk = false;
    bool scriptReady = false;
    // This is the nested loop of the load in progress. Events, render-process termination and the
    // destructor quit it, and load restores the outer one on return, so nested loads each wait on
    // their own loop.
    QEventLoop *loadLoop = nullptr;
    // A single-shot, zero-interval timer, so several "display" events handled in one pass of the
    // event loop produce one DisplayChanged.
    QTimer displayTimer;
    bool emittingDisplay = false; // DisplayChanged handlers are running
    bool displayAgain = false;    // and the display changed again meanwhile

    void emitDisplayChanged();

    bool showDetails = false;
    bool snapToGrid = false;
    // These are upper-case tag names. They are re-sent to the script by pushState after every
    // load.
    QStringList dblClickCancelled;
    // Keyed by upper-case name and checked before the script in ExecCommand and QueryStatus, so a
    // native command overrides a scripted one of the same name.
    QHash<QString, NativeCommand> natives;
    Misspelling misspelling; // of the last right click

    void onContextMenu(const QPoint &pos);

    // The newest display state the script reported, and whether nothing has been done
    // through the surface since that could have changed it.
    QJsonObject display;
    bool displayCurrent = false;
    int changingCalls = 0; // calls that may change the page, waiting for their answer

    QJsonValue call(const QString &fn, const QJsonArray &args = {}, int timeout = kCallTimeoutMs)
    {
        // Before a load succeeds, or after the render process ends, no call reaches the bridge and
        // the result is undefined.
        if (!loaded)
            return QJsonValue(QJsonValue::Undefined);
        if (!mayChangePage(fn, args))
            return bridge->call(fn, args, timeout);
        // A display change reported while the call waits may be from before it.
        displayCurrent = false;
        // The counter lets onEvent tell that a "display" event arriving during the wait may
        // predate this call, so it is not taken as current.
        ++changingCalls;
        const QJsonValue value = bridge->call(fn, args, timeout);
        --changingCalls;
        displayCurrent = false;
        return value;
    }

    // The display state, asked for in one call when the reported one is old.
    const QJsonObject &displayState()
    {
        // If the surface is not loaded or the request fails, the last stored object is returned,
        // which may be old or empty.
        if (!displayCurrent && loaded) {
            const QJsonValue state = bridge->call(QStringLiteral("displayState"), {}, kCallTimeoutMs);
            if (state.isObject()) {
                display = state.toObject();
                displayCurrent = true;
            }
        }
        return display;
    }

    qint64 load(const QString &text, const QString &documentPath);
    void onEvent(const QString &name, const QJsonObject &payload);
    void pushState();
};

qint64 DHTMLEdit::Private::load(const QString &text, const QString &documentPath)
{
    // Numbered across all surfaces: two windows may show the same path (or none), and each
    // load must find its own text.
    static quint64 loads = 0;
    // Example: if window A has made loads 1 and 2 and window B now loads, B gets 3. Even for the
    // same path, each URL is therefore distinct.
    const quint64 mine = ++loads;
    generation = mine;
    const QUrl previous = url;
    // The previous document's text is dropped from the scheme handler before the new text is put
    // under the new URL.
    surface::schemeHandler()->removeDocument(previous);
    url = surface::pageUrl(documentPath, mine);
    surface::schemeHandler()->putDocument(url, text.toUtf8());

    loaded = false;
    displayCurrent = false;
    loadFinished = false;
    loadOk = false;
    scriptReady = false;
    // The bridge stays disconnected until the new page's script reports "ready" for this URL.
    bridge->setConnected(false);
    page->expect(url);
    page->load(url);

    QEventLoop loop;
    QEventLoop *outer = loadLoop;
    loadLoop = &loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kLoadTimeoutMs);
    QPointer<DHTMLEdit> alive(q);
    // Both conditions may already hold if events were processed before this point, and the loop is
    // only entered when they do not. User input stays out while it waits.
    if (!(loadFinished && (scriptReady || !loadOk)))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!alive)
        return ErrHtmlRefused; // the surface was destroyed by a handler meanwhile
    // Restoring the outer loop lets a load that started this one go on waiting on its own loop.
    loadLoop = outer;

    // The text is served only while its load is in progress.
    surface::schemeHandler()->removeDocument(url);
    if (mine != generation)
        return ErrHtmlRefused; // another document replaced this one meanwhile
    // A timeout, a failed load or a script that never became ready all refuse the document and
    // leave the surface unloaded.
    if (!loadFinished || !loadOk || !scriptReady) {
        bridge->setConnected(false);
        return ErrHtmlRefused;
    }
    loaded = true;
    // The surface state is pushed only once loaded is true, because call sends nothing before.
    pushState();
    if (!alive)
        return ErrHtmlRefused;
    QPointer<DHTMLEdit> guard(q);
    // Queued, so DocumentComplete arrives after load has returned. It is dropped if another load
    // started or the surface was unloaded in between.
    QMetaObject::invokeMethod(q, [guard, mine] {
        if (guard && guard->d->generation == mine && guard->d->loaded)
            Q_EMIT guard->DocumentComplete();
    }, Qt::QueuedConnection);
    return 0;
}

// Runs after each load and whenever showDetails or snapToGrid changes. Each call counts as a page
// change, so the cached display state becomes old.
void DHTMLEdit::Private::pushState()
{
    QJsonObject state{{QStringLiteral("showDetails"), showDetails}, {QStringLiteral("snapToGrid"), snapToGrid}};
    call(QStringLiteral("setState"), QJsonArray{QJsonValue(state)});
    call(QStringLiteral("setDoubleClickCancelled"), QJsonArray{QJsonValue(QJsonArray::fromStringList(dblClickCancelled))});
    call(QStringLiteral("watch"), QJsonArray{QJsonValue(QJsonArray::fromStringList(watchedCommands()))});
}

void DHTMLEdit::Private::emitDisplayChanged()
{
    // Handlers query the surface and so let more events in; a change that arrives
    // meanwhile runs the handlers once more afterwards instead of nesting them.
    if (!loaded)
        return;
    // Re-entry happens when a handler pumps events and the timer fires again. The flag makes the
    // running loop emit once more instead of nesting.
    if (emittingDisplay) {
        displayAgain = true;
        return;
    }
    QPointer<DHTMLEdit> guard(q);
    emittingDisplay = true;
    do {
        displayAgain = false;
        Q_EMIT q->DisplayChanged();
    } while (guard && loaded && displayAgain);
    // If a handler destroyed the surface, the guard is null and the destroyed object's flags are
    // left untouched.
    if (guard)
        emittingDisplay = false;
}

void DHTMLEdit::Private::onEvent(const QString &name, const QJsonObject &payload)
{
    if (name == QLatin1String("ready")) {
        // A "ready" from any other URL, such as an earlier or refused page, is ignored.
        if (QUrl(payload.value(QLatin1String("url")).toString()) != url)
            return;
        scriptReady = true;
        title = payload.value(QLatin1String("title")).toString();
        bridge->setConnected(true);
        // If the engine has not finished loading yet, the loadingChanged handler quits the loop
        // instead.
        if (loadLoop && loadFinished)
            loadLoop->quit();
        return;
    }
    // Apart from "ready", events are ignored until the load has succeeded.
    if (!loaded)
        return;
    if (name == QLatin1String("display")) {
        title = payload.value(QLatin1String("title")).toString();
        display = payload;
        // The reported state counts as current only when no changing call is waiting for its
        // answer.
        displayCurrent = changingCalls == 0;
        // A burst of changes (a key press changes the text and the selection) makes one
        // DisplayChanged.
        if (!displayTimer.isActive())
            displayTimer.start();
    } else if (name == QLatin1String("mousemove")) {
        Q_EMIT q->onmousemove(elementFromJson(payload.value(QLatin1String("element"))));
    } else if (name == QLatin1String("mouseover")) {
        Q_EMIT q->onmouseover(elementFromJson(payload.value(QLatin1String("element"))));
    } else if (name == QLatin1String("mouseout")) {
        Q_EMIT q->onmouseout(elementFromJson(payload.value(QLatin1String("element"))));
    } else if (name == QLatin1String("click")) {
        Q_EMIT q->onclick(elementFromJson(payload.value(QLatin1String("under"))),
                          elementFromJson(payload.value(QLatin1String("active"))));
    } else if (name == QLatin1String("dblclick")) {
        Q_EMIT q->ondblclick(elementFromJson(payload.value(QLatin1String("element"))));
    }
}

void DHTMLEdit::Private::onContextMenu(const QPoint &pos)
{
    // The engine's own request, not a script event: only the engine knows whether the
    // click fell on a misspelt word and what it suggests.
    misspelling = {};
    // The stored misspelling is cleared on every right click. Words the user has added are not
    // treated as misspelt.
    if (!loaded)
        return;
    if (const QWebEngineContextMenuRequest *request = view->lastContextMenuRequest()) {
        misspelling.word = request->misspelledWord();
        if (quorvel::spelling::isUserWord(misspelling.word))
            misspelling.word.clear();
        if (misspelling.isValid())
            misspelling.suggestions = request->spellCheckerSuggestions();
    }
    // The position is kept in view coordinates. replaceMisspelling divides it by the zoom factor.
    misspelling.position = pos;
    Q_EMIT q->ShowContextMenu(pos.x(), pos.y());
}

DHTMLEdit::DHTMLEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this))
{
    qRegisterMetaType<HtmlElement>();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->view = new QWebEngineView(this);
    d->view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The custom policy routes right clicks here instead of to the engine's own menu.
    connect(d->view, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) { d->onContextMenu(pos); });
    d->page = new surface::Page(d->view);
    d->view->setPage(d->page);
    layout->addWidget(d->view);
    setFocusProxy(d->view);

    d->bridge = new SurfaceBridge(this);
    d->channel = new QWebChannel(this);
    // The script reaches the bridge under the name "surface". The scripts are inserted on the page
    // before any load, so every document gets them at creation.
    d->channel->registerObject(QStringLiteral("surface"), d->bridge);
    d->page->setWebChannel(d->channel, QWebEngineScript::ApplicationWorld);
    for (const QWebEngineScript &script : editorScripts())
        d->page->scripts().insert(script);

    // The user's keys and clicks change the page behind the surface's back: the display
    // state reported before them is old until the next display change arrives.
    d->view->installEventFilter(this);

    d->displayTimer.setSingleShot(true);
    d->displayTimer.setInterval(0);
    connect(&d->displayTimer, &QTimer::timeout, this, [this] { d->emitDisplayChanged(); });
    connect(d->bridge, &SurfaceBridge::event, this,
            [this](const QString &name, const QJsonObject &payload) { d->onEvent(name, payload); });
    connect(d->page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        // Only the document the surface is loading counts: a refused navigation (a refresh
        // or a link) reports a failed load of its own URL.
        if (info.url() != d->url || d->loadFinished)
            return;
        if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus
            && info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
            return;
        d->loadFinished = true;
        d->loadOk = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        if (d->loadLoop && (d->scriptReady || !d->loadOk))
            d->loadLoop->quit();
    });
    // Quitting the loop makes a waiting load see that the script is not ready, so it refuses the
    // document.
    connect(d->page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        // The page is gone: calls fail at once instead of waiting for their time-out.
        d->loaded = false;
        d->scriptReady = false;
        d->bridge->setConnected(false);
        if (d->loadLoop)
            d->loadLoop->quit();
    });

    installDialogCommands(this);
}

DHTMLEdit::~DHTMLEdit()
{
    // Quitting a pending load loop lets that load return. Its alive pointer then reports the
    // surface destroyed.
    surface::schemeHandler()->removeDocument(d->url);
    d->bridge->setConnected(false);
    if (d->loadLoop)
        d->loadLoop->quit();
}

QString DHTMLEdit::DocumentHTML()
{
    // Returns an empty string when the surface is not loaded or the script answers with no string.
    return d->call(QStringLiteral("documentHTML"), {}, kLoadTimeoutMs).toString();
}

bool DHTMLEdit::setDocumentHTML(const QString &html)
{
    // The current path is kept. The result is true only when the new text loaded.
    return d->load(html, d->path) == 0;
}

qint64 DHTMLEdit::LoadDocument(const QString &path)
{
    quorvel::DecodedPage page;
    // An empty path or an unreadable file gives ErrFileAccess. A load that fails gives load's
    // ErrHtmlRefused, and the path is changed only on success.
    if (path.isEmpty() || !quorvel::readPageFile(path, &page))
        return ErrFileAccess;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qint64 result = d->load(page.text, absolute);
    if (result == 0)
        d->path = absolute;
    return result;
}

qint64 DHTMLEdit::SaveDocument(const QString &path)
{
    // Preset to Other, so each early refusal leaves a failure reason. writePageFile receives the
    // field for its own outcome.
    d->saveFailure = quorvel::WriteFailure::Other;
    if (!d->loaded || path.isEmpty())
        return ErrFileAccess;
    const QJsonValue html = d->call(QStringLiteral("documentHTML"), {}, kLoadTimeoutMs);
    if (!html.isString())
        return ErrFileAccess;
    if (!quorvel::writePageFile(path, html.toString(), nullptr, &d->saveFailure))
        return ErrFileAccess;
    // Stored as an absolute path, so CurrentDocumentPath names the file last written.
    d->path = QFileInfo(path).absoluteFilePath();
    return 0;
}

DHTMLEdit::ChangeMark DHTMLEdit::changeMark()
{
    const QJsonValue edits = d->call(QStringLiteral("changeCount"));
    if (!d->loaded || !edits.isDouble())
        return {};
    // Pairing the load number with the script's edit count keeps marks from different loads apart:
    // load 3 with 5 edits gives {3, 5}, and load 4 with 5 edits gives {4, 5}.
    return {d->generation, qint64(edits.toDouble())};
}

quorvel::WriteFailure DHTMLEdit::saveFailure() const
{
    return d->saveFailure;
}

QString DHTMLEdit::DocumentTitle()
{
    return d->call(QStringLiteral("documentTitle")).toString();
}

QString DHTMLEdit::shownTitle() const
{
    return d->title;
}

QString DHTMLEdit::CurrentDocumentPath() const
{
    return d->path;
}

bool DHTMLEdit::isLoaded() const
{
    return d->loaded;
}

void DHTMLEdit::Refresh()
{
    d->view->update();
}

void DHTMLEdit::SetFocus()
{
    d->view->setFocus(Qt::OtherFocusReason);
}

// The name is upper-cased, so "bold" looks up "BOLD". Natives come first, and one with no exec
// gives an invalid QVariant. Display values come next from the cached state, if present there.
// Anything else runs through the script's exec as {name, value, option}.
QVariant DHTMLEdit::ExecCommand(const QString &command, int option, const QVariant &value)
{
    const QString name = command.toUpper();
    const auto native = d->natives.constFind(name);
    if (native != d->natives.constEnd())
        return native->exec ? native->exec(*this, option, value) : QVariant();
    if (isDisplayValue(name)) {
        const QJsonObject values = d->displayState().value(QLatin1String("values")).toObject();
        if (values.contains(name))
            return variantFromJson(values.value(name));
    }
    const QJsonObject result = d->call(QStringLiteral("exec"),
                                       {name, QJsonValue::fromVariant(value), option}).toObject();
    return variantFromJson(result.value(QLatin1String("value")));
}

// A native command with no status function reports Enabled. Otherwise an unloaded surface reports
// Disabled. A watched command uses the cached statuses, and any other command, or a non-number
// answer, falls back to one script call that gives Disabled unless it returns a number.
int DHTMLEdit::QueryStatus(const QString &command)
{
    const QString name = command.toUpper();
    const auto native = d->natives.constFind(name);
    if (native != d->natives.constEnd())
        return native->status ? native->status(*this) : Enabled;
    if (!d->loaded)
        return Disabled;
    if (watchedCommands().contains(name)) {
        const QJsonValue reported = d->displayState().value(QLatin1String("statuses")).toObject().value(name);
        if (reported.isDouble())
            return reported.toInt();
    }
    const QJsonValue status = d->call(QStringLiteral("status"), {name});
    return status.isDouble() ? status.toInt() : Disabled;
}

QString DHTMLEdit::selectionType()
{
    const QJsonValue type = d->displayState().value(QLatin1String("selectionType"));
    // Reports "None" when the display state has no selection type.
    return type.isString() ? type.toString() : QStringLiteral("None");
}

bool DHTMLEdit::pasteHTML(const QString &html)
{
    return d->call(QStringLiteral("pasteHTML"), {html}).toBool();
}

HtmlElement DHTMLEdit::GetActiveElement()
{
    return elementFromJson(d->displayState().value(QLatin1String("active")));
}

// The page is laid out at the zoom factor, so view coordinates are divided by it: (200, 100) at
// zoom 2 becomes (100, 50). elementRect multiplies back.
HtmlElement DHTMLEdit::elementFromPoint(const QPoint &viewPos)
{
    const qreal zoom = d->view->zoomFactor();
    return elementFromJson(d->call(QStringLiteral("elementFromPoint"), {viewPos.x() / zoom, viewPos.y() / zoom}));
}

HtmlElement DHTMLEdit::bodyElement()
{
    return elementFromJson(d->call(QStringLiteral("body")));
}

HtmlElement DHTMLEdit::element(quint64 handle)
{
    return elementFromJson(d->call(QStringLiteral("element"), {static_cast<double>(handle)}));
}

HtmlElement DHTMLEdit::elementById(const QString &id)
{
    return elementFromJson(d->call(QStringLiteral("elementById"), {id}));
}

bool DHTMLEdit::selectText(quint64 handle, int start, int end)
{
    return d->call(QStringLiteral("selectText"), {static_cast<double>(handle), start, end}).toBool();
}

bool DHTMLEdit::selectObject(quint64 handle)
{
    return d->call(QStringLiteral("selectControl"), {static_cast<double>(handle)}).toBool();
}

QRect DHTMLEdit::elementRect(quint64 handle)
{
    const QJsonObject box = d->call(QStringLiteral("elementRect"), {static_cast<double>(handle)}).toObject();
    if (box.isEmpty())
        return {};
    const qreal zoom = d->view->zoomFactor();
    return QRectF(box.value(QLatin1String("x")).toDouble() * zoom, box.value(QLatin1String("y")).toDouble() * zoom,
                  box.value(QLatin1String("width")).toDouble() * zoom,
                  box.value(QLatin1String("height")).toDouble() * zoom).toRect();
}

QString DHTMLEdit::selectedText()
{
    return d->call(QStringLiteral("selectedText")).toString();
}

bool DHTMLEdit::setElementAttribute(quint64 handle, const QString &name, const QString &value)
{
    return d->call(QStringLiteral("setAttribute"), {static_cast<double>(handle), name, value}).toBool();
}

bool DHTMLEdit::removeElementAttribute(quint64 handle, const QString &name)
{
    return d->call(QStringLiteral("removeAttribute"), {static_cast<double>(handle), name}).toBool();
}

// A change with no value is sent as JSON null. All changes go in one script call.
bool DHTMLEdit::setElementAttributes(quint64 handle, const QList<AttributeChange> &changes)
{
    QJsonArray list;
    for (const AttributeChange &change : changes)
        list.append(QJsonArray{change.name, change.value ? QJsonValue(*change.value) : QJsonValue(QJsonValue::Null)});
    return d->call(QStringLiteral("setAttributes"), {static_cast<double>(handle), list}).toBool();
}

bool DHTMLEdit::setElementInnerHTML(quint64 handle, const QString &html)
{
    return d->call(QStringLiteral("setInnerHTML"), {static_cast<double>(handle), html}).toBool();
}

bool DHTMLEdit::setElementOuterHTML(quint64 handle, const QString &html)
{
    return d->call(QStringLiteral("setOuterHTML"), {static_cast<double>(handle), html}).toBool();
}

bool DHTMLEdit::setDocumentTitle(const QString &title)
{
    // The cached title changes only when the script reports success.
    const bool done = d->call(QStringLiteral("setDocumentTitle"), {title}).toBool();
    if (done)
        d->title = title;
    return done;
}

bool DHTMLEdit::ShowDetails() const
{
    return d->showDetails;
}

void DHTMLEdit::setShowDetails(bool on)
{
    // Setting the current value does nothing. A change is pushed to the script before the signal
    // is emitted.
    if (d->showDetails == on)
        return;
    d->showDetails = on;
    d->pushState();
    Q_EMIT showDetailsChanged(on);
}

bool DHTMLEdit::SnapToGrid() const
{
    return d->snapToGrid;
}

void DHTMLEdit::setSnapToGrid(bool on)
{
    if (d->snapToGrid == on)
        return;
    d->snapToGrid = on;
    d->pushState();
    Q_EMIT snapToGridChanged(on);
}

int DHTMLEdit::scriptCalls() const
{
    return d->bridge->callCount();
}

// Marks the display state old on input that can change the page. It never consumes an event.
bool DHTMLEdit::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The engine's render widget, which receives the input, comes and goes with loads.
        if (auto *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod:
    case QEvent::Drop:
        d->displayCurrent = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Shared by all surfaces. Names are stored upper-cased without duplicates: "bold" and "BOLD"
// become one "BOLD". A surface's script receives the list only at pushState, after its next load
// or state change.
void DHTMLEdit::setWatchedCommands(const QStringList &commands)
{
    QStringList &watched = watchedCommands();
    watched.clear();
    for (const QString &command : commands)
        watched << command.toUpper();
    watched.removeDuplicates();
}

void DHTMLEdit::registerNativeCommand(const QString &name, NativeCommand command)
{
    d->natives.insert(name.toUpper(), std::move(command));
}

// Native names come first, then the script's. Before a load the script call yields nothing, so
// only natives are listed.
QStringList DHTMLEdit::commandNames()
{
    QStringList names = d->natives.keys();
    const QJsonArray scripted = callScript(QStringLiteral("commandNames")).toArray();
    for (const QJsonValue &name : scripted)
        names << name.toString();
    names.removeDuplicates();
    return names;
}

QJsonValue DHTMLEdit::callScript(const QString &function, const QJsonArray &args)
{
    return d->call(function, args);
}

bool DHTMLEdit::findText(const QString &text, const QJsonObject &options)
{
    return callScript(QStringLiteral("findText"), QJsonArray{text, options}).toBool();
}

QJsonObject DHTMLEdit::linkContext()
{
    return callScript(QStringLiteral("linkContext")).toObject();
}

QJsonObject DHTMLEdit::imageContext()
{
    return callScript(QStringLiteral("imageContext")).toObject();
}

void DHTMLEdit::applyLink(const QString &address, const QString &target)
{
    callScript(QStringLiteral("applyLink"), QJsonArray{address, target});
}

void DHTMLEdit::updateImage(quint64 handle, const QString &source, const QString &alternative)
{
    callScript(QStringLiteral("updateImage"), QJsonArray{double(handle), source, alternative});
}

void DHTMLEdit::setDoubleClickCancelledFor(const QStringList &tags)
{
    d->dblClickCancelled.clear();
    for (const QString &t : tags)
        d->dblClickCancelled << t.toUpper();
    // Sent at once if loaded; otherwise pushState sends the stored list after the next load.
    d->call(QStringLiteral("setDoubleClickCancelled"), QJsonArray{QJsonValue(QJsonArray::fromStringList(d->dblClickCancelled))});
}

DHTMLEdit::Misspelling DHTMLEdit::misspellingAtMenu() const
{
    return d->misspelling;
}

bool DHTMLEdit::replaceMisspelling(const QString &replacement)
{
    const Misspelling m = d->misspelling;
    // Works only on the misspelling found at the last right click.
    if (!m.isValid())
        return false;
    const qreal zoom = d->view->zoomFactor();
    const bool done = callScript(QStringLiteral("replaceWordAt"),
                                 {m.position.x() / zoom, m.position.y() / zoom, m.word, replacement})
                          .toBool();
    // Clearing it on success makes a second call return false until the next right click.
    if (done)
        d->misspelling = {};
    return done;
}

#include "moc_dhtmledit.cpp"
