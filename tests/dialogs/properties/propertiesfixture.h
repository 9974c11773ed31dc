#pragma once

// A page on the real engine for the property dialogs: written to a temporary folder with
// an images folder beside it (or none), opened into a window that is the host's active one.

#include "../../document/test_frmmain_fixture.h"

#include "choosers.h"

#include <QDialog>
#include <QPointer>

struct PropertiesFixture {
    QTemporaryDir dir;
    RecordingHost host;
    std::unique_ptr<frmMain> form;

    // Opens `text` as the page; with an images folder "images" when asked.
    bool open(const QString &text, bool withImagesFolder = true)
    {
        const QString path = dir.filePath(QStringLiteral("site/page.htm"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, quorvel::encodePage(text));
        form = std::make_unique<frmMain>(&host);
        form->resize(800, 600);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()) || !openInto(form.get(), path))
            return false;
        host.active = form.get();
        if (withImagesFolder) {
            const QString folder = QFileInfo(path).absolutePath();
            form->folders = {folder, folder + QStringLiteral("/images"), QStringLiteral("images")};
        }
        return true;
    }

    QString pictureOutside(const QString &name)
    {
        const QString path = dir.filePath(QStringLiteral("pics/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, QByteArrayLiteral("GIF89a picture"));
        return path;
    }

    HtmlElement byId(const QString &id) { return form->DHTML1->elementById(id); }
};

// Answers every file-open chooser with one file, and keeps the requests.
struct ChosenFile {
    QList<quorvel::OpenFileRequest> requests;

    explicit ChosenFile(const QString &file)
    {
        quorvel::setFileChooserHook([this, file](QWidget *, const quorvel::OpenFileRequest &request) {
            requests << request;
            return file;
        });
    }
    ~ChosenFile() { quorvel::setFileChooserHook({}); }
    ChosenFile(const ChosenFile &) = delete;
    ChosenFile &operator=(const ChosenFile &) = delete;
};

// Presses a dialog's button and waits until the dialog has gone.
template<class Button>
bool pressAndWaitGone(QDialog *dialog, const QString &buttonName)
{
    QPointer<QDialog> guard(dialog);
    Button *button = dialog->findChild<Button *>(buttonName);
    if (!button)
        return false;
    button->click();
    return QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); });
}
