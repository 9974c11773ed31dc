#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

#include <optional>

// The content of one folder of the site tree: its subfolders and its files, each in name
// order, hidden entries left out.
namespace quorvel::shell {

struct FolderListing {
    QStringList folders; // names, not paths
    QStringList files;
};

// Nothing, with the system's description of the failure in *error, when the folder cannot
// be read (missing, not a folder, no permission).
std::optional<FolderListing> listFolder(const QString &folder, QString *error = nullptr);

// Sorts names the way a file browser lists them: by the user's collation, case ignored,
// numbers in names by value.
void sortByName(QStringList &names);
// The collation behind that order.
QCollator nameCollator();

} // namespace quorvel::shell
