/*
 * Starts the program. It sets up the application object, records the program folder in the
 * configuration folder, and claims a per-user lock file so only one instance runs. A second start
 * hands its command-line pages over through a socket in the runtime folder, or else reports the
 * refusal and exits with 1. The first start creates the main window, listens for pages from later
 * starts, shows the window maximised and opens its own pages. The SingleInstance object lives
 * until runProgram returns, so the lock is held for the whole event loop.
 */
#include "startup.h"

#include "mfrmprogram.h"
#include "pagearguments.h"
#include "pagehandover.h"

#include <settingsstore.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTranslator>

#include <cstdio>

namespace quorvel::shell {

SingleInstance::SingleInstance(const QString &runtimeFolder)
{
    QDir().mkpath(runtimeFolder);
    m_lock = std::make_unique<QLockFile>(QDir(runtimeFolder).filePath(QStringLiteral("quorvel.lock")));
    // Only a dead owner makes the lock stale, however long the program runs.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    // isLocked() is true when this object already holds the lock, so repeated calls keep returning
    // true; tryLock(0) does not wait for another owner.
    return m_lock->isLocked() || m_lock->tryLock(0);
}

QString SingleInstance::defaultRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Where the platform gives no runtime location, the temporary folder serves, and the lock and
    // socket both live there.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool writeInstallRecord(const QString &folder, const QString &programFolder)
{
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(QDir(folder).filePath(QStringLiteral("asanb.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Encoded in the system's code page rather than UTF-8, as the header describes the record.
    QStringEncoder toSystem(QStringEncoder::System);
    const QByteArray line = toSystem(QDir::toNativeSeparators(programFolder) + QStringLiteral("\r\n"));
    // A short write skips commit(), so QSaveFile discards the temporary file and an existing
    // record stays untouched.
    return file.write(line) == line.size() && file.commit();
}

QString configFolder()
{
    return QFileInfo(quorvel::settingsFilePath()).absolutePath();
}

void setUpApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("quorvel"));
    app.setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // The desktop matches the windows to the menu entry quorvel.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
    auto *qtArabic = new QTranslator(&app);
    if (qtArabic->load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtArabic);
    app.setLayoutDirection(Qt::RightToLeft);
}

int runProgram(QApplication &app, const std::function<void(const QString &)> &tell)
{
    return runProgram(app, {}, tell);
}

int runProgram(QApplication &app, const QStringList &pages, const std::function<void(const QString &)> &tell)
{
    setUpApplication(app);
    // The result is ignored: a record that cannot be written does not stop start-up.
    writeInstallRecord(configFolder(), QCoreApplication::applicationDirPath());

    const QString runtimeFolder = SingleInstance::defaultRuntimeFolder();
    SingleInstance instance(runtimeFolder);
    if (!instance.tryAcquire()) {
        // Pages go to the program already running, which opens them; this start ends quietly.
        if (!pages.isEmpty() && PageHandOver::send(PageHandOver::socketPathIn(runtimeFolder), pages))
            return 0;
        const QString message = QString::fromUtf8(kSecondInstanceMessage);
        if (tell) {
            tell(message);
        } else {
            // Also for whoever started it from a terminal.
            std::fprintf(stderr, "%s\n", message.toUtf8().constData());
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zelvani"), message, QMessageBox::Ok);
            box.setLayoutDirection(Qt::RightToLeft);
            box.exec();
        }
        // Exit code 1 marks a refused second start; a hand-over of pages returns 0 above.
        return 1;
    }

    MfrmProgram window;
    PageHandOver handOver(PageHandOver::socketPathIn(runtimeFolder));
    // The hand-over is wired to the window before listen() starts accepting connections from later
    // starts.
    openPagesHandedOver(handOver, window, window);
    handOver.listen();
    // Where no window manager maximises windows, the window still fills the screen.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Pages from this start are opened only after the window is shown maximised.
    openPages(window, pages);
    return app.exec();
}

} // namespace quorvel::shell
