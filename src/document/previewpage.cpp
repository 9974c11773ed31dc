#include "previewpage.h"

#include <QByteArray>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

namespace {

constexpr auto kWebRtcSwitch = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";

} // namespace

bool isOfflineScheme(const QString &scheme)
{
    static const QStringList allowed = {QStringLiteral("file"), QStringLiteral("data"),
                                        QStringLiteral("blob"), QStringLiteral("about")};
    return allowed.contains(scheme.toLower());
}

void OfflineRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!isOfflineScheme(info.requestUrl().scheme()))
        info.block(true);
}

QWebEngineProfile *createOfflineProfile(QObject *parent)
{
    auto *profile = new QWebEngineProfile(parent); // no storage name: nothing written to disk
    profile->setUrlRequestInterceptor(new OfflineRequestInterceptor(profile));
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    profile->settings()->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    return profile;
}

void prepareOfflineWebEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(kWebRtcSwitch))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    flags += kWebRtcSwitch;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

PreviewPage::PreviewPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

void PreviewPage::showFile(const QString &path)
{
    m_expected = QUrl::fromLocalFile(path);
    load(m_expected);
}

bool PreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type);
    // Frames inside the page load what the page refers to; the interceptor keeps them local.
    if (!isMainFrame)
        return isOfflineScheme(url.scheme());
    // The main frame goes only where the window sent it, and only once: a refresh or a
    // script that reloads or leaves the page is refused like a click on a link.
    if (m_expected.isEmpty() || url.adjusted(QUrl::RemoveFragment) != m_expected.adjusted(QUrl::RemoveFragment))
        return false;
    m_expected.clear();
    return true;
}

QWebEnginePage *PreviewPage::createWindow(WebWindowType type)
{
    Q_UNUSED(type);
    return nullptr; // no pop-ups
}
