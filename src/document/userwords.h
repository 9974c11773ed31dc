#pragma once

#include <QSet>
#include <QString>

namespace quorvel {

// The words the user added to the dictionary: a UTF-8 text file, one word a line, read
// once and rewritten atomically on each addition. A word counts as added in any of the
// forms it was added in (exact match, not case-folded: Arabic has no case, and an
// English proper name is not the common word).
class UserWords
{
public:
    explicit UserWords(QString path);

    const QString &path() const { return m_path; }
    bool contains(const QString &word) const;
    // False when the word is empty or holds a line break, or the file cannot be written
    // (the word is then not added).
    bool add(const QString &word);

private:
    void load() const; // on first use: a program that never checks never reads the file

    QString m_path;
    mutable QSet<QString> m_words;
    mutable bool m_loaded = false;
};

} // namespace quorvel
