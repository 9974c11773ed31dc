/*
 * Holds the two inputs of the folder settings dialogs and derives from them the images folder
 * path, the page folder with a trailing slash, the OK check and the settings for path.log. Setters
 * only store. Each derived value is computed on request, so it reflects the latest inputs.
 */
#include "foldersettingsform.h"

#include "paths.h"

#include <QDir>
#include <QFile>

namespace quorvel {

void FolderSettingsForm::setPageFolder(const QString &folder)
{
    m_pageFolder = folder;
}

void FolderSettingsForm::setImagesFolderName(const QString &name)
{
    m_imagesFolderName = name;
}

QString FolderSettingsForm::imagesFolderPath() const
{
    // Nothing to show until there is a folder: a bare "/" + name would point at the root.
    if (m_pageFolder.isEmpty())
        return m_imagesFolderName;
    return imagesFolderPathFor(m_pageFolder, m_imagesFolderName);
}

QString FolderSettingsForm::pageFolderWithSeparator() const
{
    // For "C:/site" this gives "C:/site/". An empty folder, or one already ending in a separator,
    // is returned unchanged.
    if (m_pageFolder.isEmpty() || endsWithSeparator(m_pageFolder))
        return m_pageFolder;
    return m_pageFolder + QLatin1Char('/');
}

QString FolderSettingsForm::validationMessage() const
{
    // The page folder is checked first, so with both inputs empty only its message shows.
    if (m_pageFolder.isEmpty())
        return QString::fromUtf8(kMsgNoPageFolder);
    if (m_imagesFolderName.isEmpty())
        return QString::fromUtf8(kMsgNoImagesFolderName);
    return QString();
}

PageFolderSettings FolderSettingsForm::settings() const
{
    return {m_pageFolder, imagesFolderPath(), m_imagesFolderName};
}

bool FolderSettingsForm::apply() const
{
    QFile::remove(pathLogFileOf(m_pageFolder));
    // QDir::mkdir makes no parents, so the images folder is not created when the page folder is
    // missing. Writing path.log is still attempted.
    QDir().mkdir(imagesFolderPath());
    return writePathLog(m_pageFolder, settings());
}

} // namespace quorvel
