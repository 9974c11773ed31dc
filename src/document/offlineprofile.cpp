#include "offlineprofile.h"

#include <QByteArray>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

#include <utility>

namespace quorvel {

namespace {

constexpr auto kWebRtcSwitch = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";
// With UDP gone WebRTC still reaches a TURN server over TCP, past the request
// interceptor. Every connection the engine makes itself goes to a proxy that cannot be
// reached (a TCP connection to the broadcast address is refused before anything is
// sent), the loopback included, which Chromium would otherwise reach directly. Pages
// load from files and our own scheme, which never go through a proxy.
constexpr auto kProxySwitch = "--proxy-server=socks5://255.255.255.255:1";
constexpr auto kProxyBypassSwitch = "--proxy-bypass-list=<-loopback>";

} // namespace

OfflineInterceptor::OfflineInterceptor(OfflinePolicy policy, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , m_policy(std::move(policy))
{
}

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!allowsRequest(m_policy, info.requestUrl()))
        info.block(true);
}

QWebEngineProfile *createOfflineProfile(const OfflinePolicy &policy, QObject *parent)
{
    auto *profile = new QWebEngineProfile(parent); // no storage name: off the record
    profile->setUrlRequestInterceptor(new OfflineInterceptor(policy, profile));
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings *s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, policy.pageScripts);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    return profile;
}

void prepareOfflineWebEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *flag : {kWebRtcSwitch, kProxySwitch, kProxyBypassSwitch}) {
        if (flags.contains(flag))
            continue;
        if (!flags.isEmpty())
            flags += ' ';
        flags += flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace quorvel

#include "moc_offlineprofile.cpp"
