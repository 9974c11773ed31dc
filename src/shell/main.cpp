#include "previewpage.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Both must come before the application object: the engine's process switches that
    // keep the preview offline, and the OpenGL context sharing of the web views.
    prepareOfflineWebEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return quorvel::shell::runProgram(app);
}
