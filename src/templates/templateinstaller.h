#pragma once

#include "templatecopy.h"

#include <QPointer>

#include <functional>

class DocumentHost;
class Form2;
class QWidget;
class frmMain;

// Installs a template into a folder and opens it as a page with that folder's settings:
// asks before an existing index.htm is replaced, copies the template, opens the copy,
// gives the new page its page and images folders and shows the page save settings
// (which cannot be cancelled, so that the folder gets its path.log).
class TemplateInstaller
{
public:
    enum class Outcome {
        Installed,  // the page is open and its settings dialog shown
        Declined,   // the user kept the index.htm that was there; nothing was copied
        CopyFailed, // reported; nothing was opened
        OpenFailed, // the copy did not open (the open step reported it); nothing else done
    };

    // Opens a page file as the host's active page; null when it could not be opened.
    using PageOpener = std::function<frmMain *(DocumentHost &host, const QString &path)>;

    // The opener is OpenPage unless a test gives another.
    explicit TemplateInstaller(DocumentHost &host, PageOpener opener = {});

    Outcome install(const quorvel::TemplateSource &source, const QString &targetFolder, QWidget *parent);

    // The settings dialog shown by the last successful install.
    Form2 *settingsDialog() const;

private:
    DocumentHost &m_host;
    PageOpener m_open;
    QPointer<Form2> m_settings;
};
