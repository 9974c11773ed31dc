#pragma once

#include <QList>
#include <QObject>

#include <functional>

class ColorPicker;
class QWidget;
class frmMain;

namespace quorvel::shell {

// The text colour and background colour buttons cpFore and cpBack of the formatting bar:
// a colour chosen in one of them goes to the selection of the active page; the display
// update shows the selection's colours in them.
class FormatColors : public QObject
{
    Q_OBJECT

public:
    FormatColors(std::function<frmMain *()> activeForm, QWidget *parent);

    ColorPicker *cpFore() const { return m_fore; }
    ColorPicker *cpBack() const { return m_back; }
    QList<QWidget *> widgets() const;
    void showSelection(frmMain *form);

private:
    void apply(const QString &command, ColorPicker *picker);

    std::function<frmMain *()> m_activeForm;
    ColorPicker *m_fore = nullptr;
    ColorPicker *m_back = nullptr;
};

} // namespace quorvel::shell
