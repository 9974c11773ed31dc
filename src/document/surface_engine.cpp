/*
 * Sets up the engine side of the design view: a custom URL scheme registered before the engine
 * starts, one offline profile that engine() creates lazily with the scheme handler and fixed
 * settings, and a page class that sends every navigation through the offline policy. The handler
 * serves in-memory documents keyed by the full URL string, query included, so a document is found
 * only under the exact URL pageUrl built and putDocument stored. Any other URL is read from disk
 * by its path.
 */
#include "surface_engine.h"

#include "offlineprofile.h"
#include "spelling.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace surface {

void registerScheme()
{
    // Keeps registration to one, whether the startup hook or a direct call runs it first.
    static bool done = false;
    if (done)
        return;
    done = true;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed
                    | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// The scheme must be known before the engine starts, which may be long before the first
// design view exists (a preview, for example).
Q_COREAPP_STARTUP_FUNCTION(registerScheme)

QUrl pageUrl(const QString &path, quint64 generation)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(QStringLiteral("local"));
    QString p = path.isEmpty() ? QStringLiteral("/untitled.htm") : path;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    url.setPath(p);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("doc"), QString::number(generation));
    url.setQuery(query);
    return url;
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    // The key includes ?doc=, so a URL with another generation falls through to the disk.
    const auto it = m_documents.constFind(url.toString());
    if (it != m_documents.constEnd()) {
        // The buffer is parented to the job, so it is freed with the request.
        auto *buffer = new QBuffer(job);
        buffer->setData(*it);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
        return;
    }
    // Not in memory: the URL's path is opened as a file, also owned by the job.
    auto *file = new QFile(url.path(), job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The type QMimeDatabase picks for that path is what the engine is told.
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(url.path()).name().toLatin1();
    job->reply(mime, file);
}

void SchemeHandler::putDocument(const QUrl &url, const QByteArray &utf8)
{
    // Replaces any document already stored under the same URL.
    m_documents.insert(url.toString(), utf8);
}

void SchemeHandler::removeDocument(const QUrl &url)
{
    m_documents.remove(url.toString());
}

namespace {
const quorvel::OfflinePolicy &policy()
{
    // Built once and shared by engine() and every Page.
    static const quorvel::OfflinePolicy p = quorvel::designPolicy(QString::fromLatin1(kScheme));
    return p;
}

struct Engine {
    QWebEngineProfile *profile = nullptr;
    SchemeHandler *handler = nullptr;
};

Engine &engine()
{
    static Engine e;
    // Created on the first call only, as a child of the application object, so one must exist by
    // then.
    if (!e.profile) {
        e.profile = quorvel::createOfflineProfile(policy(), QCoreApplication::instance());
        e.handler = new SchemeHandler(e.profile);
        e.profile->installUrlSchemeHandler(kScheme, e.handler);
        QWebEngineSettings *s = e.profile->settings();
        // The page's own scripts never run here (the policy); our editor script runs in its
        // own world and needs the clipboard.
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
        s->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
        // Applied here so every page on this profile follows later spelling switches.
        quorvel::spelling::applyTo(e.profile);
    }
    return e;
}
} // namespace

QWebEngineProfile *profile()
{
    return engine().profile;
}

SchemeHandler *schemeHandler()
{
    return engine().handler;
}

Page::Page(QObject *parent)
    : QWebEnginePage(surface::profile(), parent)
{
}

bool Page::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type);
    // The navigation type is ignored; the decision rests on the policy, the URL, the frame and the
    // URL last given to expect().
    return quorvel::allowsNavigation(policy(), url, isMainFrame, m_expected);
}

void Page::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                    int lineNumber, const QString &sourceID)
{
    // Only errors reach the debug log; other console levels are dropped.
    if (level == ErrorMessageLevel)
        qWarning("editor script: %s (%s:%d)", qPrintable(message), qPrintable(sourceID), lineNumber);
}

} // namespace surface

#include "moc_surface_engine.cpp"
