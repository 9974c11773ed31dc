/*
 * Keeps the user's dictionary in a set that load() fills from the file on first use, at most once
 * for each object. add() writes the full sorted list, with the new word, through QSaveFile before
 * it puts the word in the set, so the set gains a word only after the file holds it.
 */
#include "userwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace quorvel {

UserWords::UserWords(QString path)
    : m_path(std::move(path))
{
}

void UserWords::load() const
{
    if (m_loaded)
        return;
    // Set before reading, so a missing or unreadable file leaves an empty set and is not tried
    // again.
    m_loaded = true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Trimming also drops the CR of CR LF lines.
        line = line.trimmed();
        if (!line.isEmpty())
            m_words.insert(line);
    }
}

bool UserWords::contains(const QString &word) const
{
    load();
    return m_words.contains(word.trimmed());
}

bool UserWords::add(const QString &word)
{
    load();
    const QString w = word.trimmed();
    if (w.isEmpty() || w.contains(QLatin1Char('\n')) || w.contains(QLatin1Char('\r')))
        return false;
    // A word already present counts as success without a rewrite.
    if (m_words.contains(w))
        return true;
    QStringList sorted(m_words.cbegin(), m_words.cend());
    sorted << w;
    std::sort(sorted.begin(), sorted.end());
    // Creates the folder on the first save.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(sorted.join(QLatin1Char('\n')).toUtf8());
    file.write("\n");
    if (!file.commit())
        return false;
    // Inserted only after the commit succeeds, so a failed write leaves the set as it was.
    m_words.insert(w);
    return true;
}

} // namespace quorvel
