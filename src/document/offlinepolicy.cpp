/*
 * Builds the two offline policies and checks requests and navigations against them by scheme
 * alone, ignoring case. The design policy allows the page's scheme plus the local ones for
 * requests, but lets frames reach only that scheme, about and data. The preview uses the local
 * list for both and runs page scripts.
 */
#include "offlinepolicy.h"

namespace quorvel {

namespace {

const QStringList &localSchemes()
{
    static const QStringList schemes{QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                     QStringLiteral("about")};
    return schemes;
}

bool hasScheme(const QStringList &schemes, const QUrl &url)
{
    return schemes.contains(url.scheme(), Qt::CaseInsensitive);
}

} // namespace

OfflinePolicy designPolicy(const QString &pageScheme)
{
    OfflinePolicy policy;
    policy.requestSchemes = QStringList{pageScheme} + localSchemes();
    policy.frameSchemes = {pageScheme, QStringLiteral("about"), QStringLiteral("data")};
    policy.pageScripts = false;
    return policy;
}

OfflinePolicy previewPolicy()
{
    OfflinePolicy policy;
    policy.requestSchemes = localSchemes();
    policy.frameSchemes = localSchemes();
    policy.pageScripts = true;
    return policy;
}

bool allowsRequest(const OfflinePolicy &policy, const QUrl &url)
{
    return hasScheme(policy.requestSchemes, url);
}

bool allowsNavigation(const OfflinePolicy &policy, const QUrl &url, bool isMainFrame, const QUrl &expected)
{
    if (!isMainFrame)
        return hasScheme(policy.frameSchemes, url);
    // An empty expected address refuses every main-frame navigation; fragments are dropped, so
    // page.html#top matches page.html.
    return !expected.isEmpty()
        && url.adjusted(QUrl::RemoveFragment) == expected.adjusted(QUrl::RemoveFragment);
}

} // namespace quorvel
