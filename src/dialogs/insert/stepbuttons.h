#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace quorvel {

// The spin button beside a number box: steps the whole number in the box by 1 within
// [minimum, maximum], also from the Up and Down keys in the box. The box itself stays
// free for typing: what is typed is neither limited nor checked.
class StepButtons : public QWidget
{
    Q_OBJECT

public:
    StepButtons(QLineEdit *box, int minimum, int maximum, QWidget *parent = nullptr);

    void step(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum;
    int m_maximum;
};

// The box with its spin button (object name `stepName`) beside it, in one row.
QHBoxLayout *stepRow(QLineEdit *box, const QString &stepName, int minimum, int maximum);

} // namespace quorvel
