#include "previewpage.h"

#include "messages.h"

#include <QAction>
#include <QByteArray>
#include <QInputDialog>
#include <QLabel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineView>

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
    for (const char *flag : {kWebRtcSwitch, kProxySwitch, kProxyBypassSwitch}) {
        if (flags.contains(flag))
            continue;
        if (!flags.isEmpty())
            flags += ' ';
        flags += flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

PreviewPage::PreviewPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    for (int i = 0; i < WebActionCount; ++i) {
        const auto which = static_cast<WebAction>(i);
        const QString text = actionText(which);
        QAction *browserAction = action(which);
        if (!browserAction)
            continue;
        if (text.isEmpty())
            browserAction->setVisible(false);
        else
            browserAction->setText(text);
    }
}

QString PreviewPage::actionText(WebAction action)
{
    switch (action) {
    case Back:
        return QStringLiteral("رجوع");
    case Forward:
        return QStringLiteral("تقدم");
    case Reload:
        return QStringLiteral("تحديث");
    case Stop:
        return QStringLiteral("إيقاف");
    case Cut:
        return QStringLiteral("قص");
    case Copy:
        return QStringLiteral("نسخ");
    case Paste:
        return QStringLiteral("لصق");
    case Undo:
        return QStringLiteral("تراجع");
    case Redo:
        return QStringLiteral("عكس التراجع");
    case SelectAll:
        return QStringLiteral("تحديد الكل");
    case Unselect:
        return QStringLiteral("إلغاء التحديد");
    case CopyLinkToClipboard:
        return QStringLiteral("نسخ عنوان الوصلة");
    case CopyImageToClipboard:
        return QStringLiteral("نسخ الصورة");
    case CopyImageUrlToClipboard:
        return QStringLiteral("نسخ عنوان الصورة");
    case CopyMediaUrlToClipboard:
        return QStringLiteral("نسخ عنوان الملف");
    case ToggleMediaControls:
        return QStringLiteral("أدوات التشغيل");
    case ToggleMediaLoop:
        return QStringLiteral("تكرار");
    case ToggleMediaPlayPause:
        return QStringLiteral("تشغيل أو إيقاف مؤقت");
    case ToggleMediaMute:
        return QStringLiteral("كتم الصوت");
    case ExitFullScreen:
        return QStringLiteral("إنهاء ملء الشاشة");
    default:
        return QString();
    }
}

void PreviewPage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin);
    quorvel::showMessage(QWebEngineView::forPage(this),
                         {QMessageBox::Warning, msg, QStringLiteral("رسالة من صفحة ويب")});
}

bool PreviewPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    Q_UNUSED(securityOrigin);
    return quorvel::showMessage(QWebEngineView::forPage(this),
                                {QMessageBox::Question, msg, QStringLiteral("رسالة من صفحة ويب"),
                                 QMessageBox::Ok | QMessageBox::Cancel})
        == QMessageBox::Ok;
}

bool PreviewPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                                   QString *result)
{
    Q_UNUSED(securityOrigin);
    QInputDialog dialog(QWebEngineView::forPage(this));
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setWindowTitle(QStringLiteral("رسالة من صفحة ويب"));
    dialog.setLabelText(msg);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText); // the page's text, never markup
    dialog.setTextValue(defaultValue);
    dialog.setOkButtonText(QStringLiteral("موافق"));
    dialog.setCancelButtonText(QStringLiteral("إلغاء الأمر"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (result)
        *result = dialog.textValue();
    return true;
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
