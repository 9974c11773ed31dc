#include "sitelisting.h"

#include <QCollator>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorvel::shell {

namespace fs = std::filesystem;

std::optional<FolderListing> listFolder(const QString &folder, QString *error)
{
    std::error_code ec;
    fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), ec);
    if (ec) {
        if (error)
            *error = QString::fromLocal8Bit(QByteArray::fromStdString(ec.message()));
        return std::nullopt;
    }
    FolderListing listing;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name.startsWith(QLatin1Char('.')))
            continue;
        std::error_code typeError;
        // A link counts as what it points to; a broken link as a file.
        if (it->is_directory(typeError))
            listing.folders << name;
        else
            listing.files << name;
    }
    if (ec) {
        if (error)
            *error = QString::fromLocal8Bit(QByteArray::fromStdString(ec.message()));
        return std::nullopt;
    }
    sortByName(listing.folders);
    sortByName(listing.files);
    return listing;
}

QCollator nameCollator()
{
    // The C locale has no collation of its own (not even case or numbers): names are
    // then sorted as in English.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

void sortByName(QStringList &names)
{
    const QCollator collator = nameCollator();
    // One sort key a name: comparing keys is much cheaper than comparing names.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
    keyed.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keyed.emplace_back(collator.sortKey(names.at(i)), i);
    std::stable_sort(keyed.begin(), keyed.end(), [&names](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        // Names the collation holds equal still get one fixed order.
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &entry : keyed)
        sorted << names.at(entry.second);
    names = std::move(sorted);
}

} // namespace quorvel::shell
