#pragma once

#include <QDialog>
#include <QUrl>

namespace quorvel::shell {

// The about box: the program's name, its version and what it is.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
};

// The program's web site: the settings value Program/WebSite when it is set, else the
// address the build was configured with; empty when neither gives one.
QUrl programWebSite();

} // namespace quorvel::shell
