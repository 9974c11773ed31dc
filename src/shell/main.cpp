#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The editing surface shares OpenGL contexts with the preview; this must come first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return quorvel::shell::runProgram(app);
}
