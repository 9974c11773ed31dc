#pragma once

#include <QString>
#include <QStringList>

class DocumentHost;
class QWidget;

// Pages named on the command line, as a file manager's "Open with" or the desktop menu
// entry passes them.
namespace quorvel::shell {

// The page paths among arguments (without the program name), made absolute against
// currentFolder. Options (anything starting with "-", such as the engine's own switches)
// are skipped; after "--" every argument is a path. A "file:" address gives its local path.
QStringList pagesFromArguments(const QStringList &arguments, const QString &currentFolder);

// Opens each page through OpenPage in turn; a page that cannot be opened gets OpenPage's
// own message and the rest still open.
void openPages(DocumentHost &host, const QStringList &paths);

class PageHandOver;

// The running program's side of a hand-over: pages that arrive are opened in host and
// window, the main window, comes to the front.
void openPagesHandedOver(PageHandOver &handOver, DocumentHost &host, QWidget &window);

} // namespace quorvel::shell
