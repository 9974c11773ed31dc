#pragma once

#include <QWidget>

class QPushButton;

namespace quorvel::shell {

class SiteTree;

// The site panel (pLeft) at the left edge of the main window: the site tree, and under it
// "فتح..." to choose and load a site folder and "X" to hide the panel.
class SitePanel : public QWidget
{
    Q_OBJECT

public:
    explicit SitePanel(QWidget *parent = nullptr);

    // The main window's status bar, whose top places the two labels.
    void setStatusBar(QWidget *staProp);

    // Asks for a site folder and loads it; a folder that cannot be read is reported.
    void chooseSite();

    SiteTree *tvW = nullptr;
    QPushButton *Label1 = nullptr;
    QPushButton *Label2 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeChildren();

    QWidget *m_staProp = nullptr;
};

} // namespace quorvel::shell
