/*
 * Holds the spell-checking state every design view shares: an on/off switch, the last profile it
 * was applied to, and the user's word list, built lazily on first use from the path set by
 * setUserWordsPath or else the application data folder. prepareDictionaries sets the engine's
 * dictionary-folder variable exactly once, whether main() or the startup hook calls it first.
 * applyTo records the profile so that later setEnabled calls reach it.
 */
#include "spelling.h"

#include "paths.h"
#include "userwords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>

namespace quorvel::spelling {

namespace {

constexpr auto kPathVariable = "QTWEBENGINE_DICTIONARIES_PATH";

// Starts on; applyTo copies it into a profile, and setEnabled keeps the recorded profile in step.
bool g_enabled = true;
bool g_prepared = false;
// A QPointer, so setEnabled skips a profile that has since been destroyed.
QPointer<QWebEngineProfile> g_profile;
QString g_userWordsPath;

UserWords &userWords()
{
    // Built on the first call only, so a setUserWordsPath after that changes nothing; an empty
    // path means <AppDataLocation>/dictionary.txt.
    static UserWords words(g_userWordsPath.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                     + QStringLiteral("/dictionary.txt")
                               : g_userWordsPath);
    return words;
}

// Before the application object exists its folder is not known to Qt; the kernel's link
// to the running executable is.
QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void prepareAtStart()
{
    prepareDictionaries();
}

} // namespace

// Runs when the application object is constructed.
Q_COREAPP_STARTUP_FUNCTION(prepareAtStart)

QStringList languages()
{
    return {QStringLiteral("ar"), QStringLiteral("en-US")};
}

void prepareDictionaries()
{
    // The second run, from the startup hook after main() has already called this, returns here.
    if (g_prepared)
        return;
    g_prepared = true;
    const QString folder = executableFolder();
    // Our dictionaries, whatever the environment named: the engine reads one folder only.
    qputenv(kPathVariable, QFile::encodeName(spellingDictionariesFolder(folder)));
}

bool isEnabled()
{
    return g_enabled;
}

void setEnabled(bool on)
{
    g_enabled = on;
    if (g_profile)
        g_profile->setSpellCheckEnabled(on);
}

bool isUserWord(const QString &word)
{
    return userWords().contains(word);
}

bool addUserWord(const QString &word)
{
    return userWords().add(word);
}

void setUserWordsPath(const QString &path)
{
    g_userWordsPath = path;
}

void applyTo(QWebEngineProfile *profile)
{
    // Only the last profile passed is followed by later setEnabled calls.
    g_profile = profile;
    profile->setSpellCheckLanguages(languages());
    profile->setSpellCheckEnabled(g_enabled);
}

} // namespace quorvel::spelling
