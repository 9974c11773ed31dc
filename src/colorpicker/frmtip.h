#pragma once

#include "tinzel_testing.h"

#include <QString>
#include <QWidget>

// The palette's tooltip: a borderless window that shows one line of text in the
// system tooltip colours with a thin raised border. It never takes the focus.
class TINZEL_TESTS_EXPORT frmTip : public QWidget
{
    Q_OBJECT

public:
    explicit frmTip(QWidget *parent = nullptr);

    // Sizes the window to the text (8 pixels wider, 6 higher), places its top-left
    // corner at topLeft (screen pixels) and shows it without activating it.
    void showText(const QString &text, QPoint topLeft);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
