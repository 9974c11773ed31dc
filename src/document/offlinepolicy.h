#pragma once

#include <QStringList>
#include <QUrl>

// What an offline web view may load and where it may go. The design view and the preview
// both show the user's pages without ever touching the network; they differ only in the
// schemes they serve and in whether the page's own scripts run.
namespace quorvel {

struct OfflinePolicy {
    QStringList requestSchemes; // every request with another scheme is blocked
    QStringList frameSchemes;   // where frames inside the page may navigate
    bool pageScripts = true;    // whether the page's own scripts run
};

// The design view: pages served through its own scheme, no page script.
OfflinePolicy designPolicy(const QString &pageScheme);

// The preview: local files and in-memory content, the page's scripts run as in a browser.
OfflinePolicy previewPolicy();

bool allowsRequest(const OfflinePolicy &policy, const QUrl &url);

// The main frame goes only to the address the window sent it to (a bookmark in it
// included); frames inside the page only to the policy's frame schemes.
bool allowsNavigation(const OfflinePolicy &policy, const QUrl &url, bool isMainFrame, const QUrl &expected);

} // namespace quorvel
