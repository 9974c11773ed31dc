#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;

// Start-up of the program: the record of where it is installed, the refusal of a second
// instance, and the entry routine that shows the main window.
namespace quorvel::shell {

inline constexpr auto kSecondInstanceMessage = "لا يمكن تشغيل أكثر من نسخة من البرنامج في نفس الوقت";

// One running program per user: a lock file in the user's runtime folder. The lock is
// held while the object lives; a lock left by a program that died is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &runtimeFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool tryAcquire(); // true: no other instance holds the lock
    static QString defaultRuntimeFolder();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Writes asanb.txt into folder: one line, programFolder, CR LF, in the system's code page.
// Returns false when the file cannot be written (start-up goes on regardless).
bool writeInstallRecord(const QString &folder, const QString &programFolder);
// The user's configuration folder for the program (where the settings file lives).
QString configFolder();

// Prepares the application object: Qt's Arabic texts, right to left, names.
void setUpApplication(QApplication &app);

// The whole start-up after the application exists; tell shows the refusal of a second
// instance. Returns the process exit code.
int runProgram(QApplication &app, const std::function<void(const QString &)> &tell = {});
// The same with pages from the command line: opened once the main window is shown, or,
// when the program is already running, handed to it (this start then ends with 0). A
// second start without pages is refused as above.
int runProgram(QApplication &app, const QStringList &pages,
               const std::function<void(const QString &)> &tell = {});

} // namespace quorvel::shell
