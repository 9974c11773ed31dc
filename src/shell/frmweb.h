#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class FolderTree;
class QLabel;
class QLineEdit;
class QPushButton;

// The site folder dialog: a folder tree under the question, OK and cancel. The folder
// name box and its label are part of the dialog but hidden: no caller asks for a name.
class frmWeb : public QDialog
{
    Q_OBJECT

public:
    explicit frmWeb(QWidget *parent = nullptr);

    // The folder the tree starts on; the user's home folder unless set.
    void setFolder(const QString &folder);
    // The selected folder; empty when none is.
    QString folder() const;

    QLabel *Label1 = nullptr;
    FolderTree *ftwMain = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdNo = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txName = nullptr;
};

namespace quorvel::shell {

// Shows frmWeb modally, starting on startFolder when it is one: the chosen folder ending
// in a separator, or an empty text when the user cancelled.
QString ChooseSiteFolder(QWidget *parent, const QString &startFolder = QString());

// Tests answer the dialog: the hook gives the folder chosen (empty: cancelled). An empty
// hook puts the dialog back.
using SiteFolderHook = std::function<QString(QWidget *parent)>;
void setSiteFolderHook(SiteFolderHook hook);

} // namespace quorvel::shell
