#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// The engine side of the design view: an off-the-record profile shared by every surface,
// which serves pages and their local files through the scheme below and refuses every
// network request, and the page class that refuses navigations the surface did not start.
namespace surface {

// The scheme the design view loads pages through: qvpage://local/<absolute path>. Pages
// come from memory (decoded by us, served as UTF-8), their pictures and other files from
// the disk, relative to the page's folder.
inline constexpr char kScheme[] = "qvpage";

// Registers the scheme with the engine; must run before the engine starts. Done
// automatically when the application object is created.
void registerScheme();

// The URL of a page at path (any absolute path; a file need not exist). generation makes
// each load distinct.
QUrl pageUrl(const QString &path, quint64 generation);

// Serves the documents the surfaces put in memory, and local files for everything else.
class SchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;

    void putDocument(const QUrl &url, const QByteArray &utf8);
    void removeDocument(const QUrl &url);

private:
    QHash<QString, QByteArray> m_documents;
};

// The profile every design view uses, created on first use.
QWebEngineProfile *profile();
SchemeHandler *schemeHandler();

// A page that only goes where the surface sends it: links, refreshes, forms and page
// scripts cannot navigate it.
class Page : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit Page(QObject *parent = nullptr);
    void expect(const QUrl &url) { m_expected = url; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;

private:
    QUrl m_expected;
};

} // namespace surface
