#include "surface_engine.h"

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
    const auto it = m_documents.constFind(url.toString());
    if (it != m_documents.constEnd()) {
        auto *buffer = new QBuffer(job);
        buffer->setData(*it);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
        return;
    }
    auto *file = new QFile(url.path(), job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(url.path()).name().toLatin1();
    job->reply(mime, file);
}

void SchemeHandler::putDocument(const QUrl &url, const QByteArray &utf8)
{
    m_documents.insert(url.toString(), utf8);
}

void SchemeHandler::removeDocument(const QUrl &url)
{
    m_documents.remove(url.toString());
}

bool OfflineInterceptor::allowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String(kScheme) || scheme == QLatin1String("file")
        || scheme == QLatin1String("data") || scheme == QLatin1String("blob")
        || scheme == QLatin1String("about");
}

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!allowed(info.requestUrl()))
        info.block(true);
}

namespace {
struct Engine {
    QWebEngineProfile *profile = nullptr;
    SchemeHandler *handler = nullptr;
};

Engine &engine()
{
    static Engine e;
    if (!e.profile) {
        e.profile = new QWebEngineProfile(QCoreApplication::instance()); // off the record
        e.profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        e.profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        e.profile->setUrlRequestInterceptor(new OfflineInterceptor(e.profile));
        e.handler = new SchemeHandler(e.profile);
        e.profile->installUrlSchemeHandler(kScheme, e.handler);
        QWebEngineSettings *s = e.profile->settings();
        // The page's own scripts never run here; our editor script runs in its own world.
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
        s->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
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
    if (isMainFrame)
        return url == m_expected;
    // Frames inside the page show local content only.
    return url.scheme() == QLatin1String(kScheme) || url.scheme() == QLatin1String("about")
        || url.scheme() == QLatin1String("data");
}

void Page::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                    int lineNumber, const QString &sourceID)
{
    if (level == ErrorMessageLevel)
        qWarning("editor script: %s (%s:%d)", qPrintable(message), qPrintable(sourceID), lineNumber);
}

} // namespace surface

#include "moc_surface_engine.cpp"
