#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

class QWebEngineProfile;

// The preview shows a page as a browser would (its scripts run), but it is offline: it
// makes no network request and goes nowhere on its own. Only the addresses the document
// window hands it are loaded; links, redirects and page scripts cannot navigate it away.

// Schemes the preview may load: local files and in-memory content.
bool isOfflineScheme(const QString &scheme);

// Refuses every request whose scheme is not an offline one (http, https, ftp, ws, ...).
class OfflineRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

// A private, in-memory profile with the offline interceptor installed. The caller owns
// it and must delete every page that uses it first.
QWebEngineProfile *createOfflineProfile(QObject *parent);

// Adds the Chromium switches for the network paths a request interceptor does not see:
// WebRTC's UDP, and its TCP to TURN servers, which go to a proxy that cannot be reached.
// Call before QApplication exists.
void prepareOfflineWebEngine();

class PreviewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    PreviewPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // Loads a local file; the only navigation of the main frame the page accepts.
    void showFile(const QString &path);

    // What the preview's context menu offers, in the program's language; actions that
    // would leave the preview (new windows, downloads, the page source) are not offered.
    static QString actionText(WebAction action);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    // The page's alert, confirm and prompt boxes, right to left and titled in Arabic.
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    QUrl m_expected;
};
