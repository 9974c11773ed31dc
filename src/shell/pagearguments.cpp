/*
 * Turns command-line arguments into absolute page paths and opens pages at startup and whenever
 * another launch hands pages over. pagesFromArguments skips options until a "--", accepts only
 * local file URLs and resolves relative paths against the given folder. openPagesHandedOver brings
 * the window forward before it opens what arrives.
 */
#include "pagearguments.h"

#include "pagehandover.h"

#include <pagefiles.h>

#include <QDir>
#include <QUrl>
#include <QWidget>

namespace quorvel::shell {

QStringList pagesFromArguments(const QStringList &arguments, const QString &currentFolder)
{
    QStringList pages;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // Only the first "--" ends the options; a later "--" is taken as a path.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Empty arguments are always skipped; after "--", a name such as "-page.html" counts as a
        // path.
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-'))))
            continue;
        QString path = argument;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            // Only this machine's files: file:///x or file://localhost/x.
            const QUrl url(argument);
            const QString host = url.host();
            if (!url.isLocalFile() || !(host.isEmpty() || host == QLatin1String("localhost")))
                continue;
            path = url.path();
        }
        // For example, folder /home/u with argument ../x/./p.html gives /home/x/p.html.
        pages << QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
    }
    return pages;
}

void openPages(DocumentHost &host, const QStringList &paths)
{
    for (const QString &path : paths)
        OpenPage(host, path);
}

void openPagesHandedOver(PageHandOver &handOver, DocumentHost &host, QWidget &window)
{
    QObject::connect(&handOver, &PageHandOver::pagesArrived, &window, [&host, &window](const QStringList &paths) {
        // Clears only the minimized bit, keeping a maximized state, and asks for activation.
        if (window.isMinimized())
            window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.raise();
        window.activateWindow();
        openPages(host, paths);
    });
}

} // namespace quorvel::shell
