#include "pagearguments.h"
#include "offlineprofile.h"
#include "spelling.h"
#include "startup.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // All must come before the application object: the engine's process switches that
    // keep the preview offline, the design view's spelling dictionaries, and the OpenGL
    // context sharing of the web views.
    quorvel::prepareOfflineWebEngine();
    quorvel::spelling::prepareDictionaries();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Pages named on the command line, as the desktop's "Open with" passes them.
    const QStringList pages =
        quorvel::shell::pagesFromArguments(QCoreApplication::arguments().mid(1), QDir::currentPath());
    return quorvel::shell::runProgram(app, pages);
}
