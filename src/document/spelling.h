#pragma once

#include <QStringList>

class QWebEngineProfile;

// Spell checking of the design view, done by the web engine with Hunspell dictionaries the
// build converted (Arabic, and American English for the English terms pages mix in).
// Every design view shares one profile, so the switch acts on every page at once; the
// preview never checks.
namespace quorvel::spelling {

// The engine's names of the dictionaries, as the build names their .bdic files.
QStringList languages();

// Points the engine at the dictionaries (QTWEBENGINE_DICTIONARIES_PATH): the installed
// folder, else the build's. Must run before the engine starts; main() calls it before the
// application object exists, and it runs again (doing nothing then) when the application
// object is created, for programs and tests without that main().
void prepareDictionaries();

bool isEnabled();
void setEnabled(bool on);

// The user's own dictionary: words added from the design view's pop-up menu, kept in
// <data>/dictionary.txt. The engine offers no way to teach its checker a word, so the
// design view itself stops reporting these words as misspelt.
bool isUserWord(const QString &word);
bool addUserWord(const QString &word);
// Tests and embedders keep the words elsewhere; before the first use.
void setUserWordsPath(const QString &path);

// Gives the design view's profile the languages and the current switch, and keeps it in
// step with later switches.
void applyTo(QWebEngineProfile *profile);

} // namespace quorvel::spelling
