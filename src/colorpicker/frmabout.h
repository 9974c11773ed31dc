#pragma once

#include "tinzel_testing.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

// The about box of the colour picker library: its logo, who made it and its web
// address, which opens in the user's browser when clicked.
class TINZEL_TESTS_EXPORT frmAbout : public QDialog
{
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit frmAbout(QWidget *parent = nullptr);

    static QUrl address();
    // Tests replace the desktop's default handler; an empty opener restores it.
    static void setUrlOpener(UrlOpener opener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_address = nullptr;
};
