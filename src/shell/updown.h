#pragma once

#include <QWidget>

class QToolButton;

namespace quorvel::shell {

// A pair of arrow buttons beside a text box, stepping a value from 1 to 90000 by 1.
// stepped() comes only from the user's clicks; setValue() is silent.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int minimum() const;
    int maximum() const;

Q_SIGNALS:
    void stepped(int delta);

private:
    QToolButton *m_up;
    QToolButton *m_down;
    int m_value = 1;
};

} // namespace quorvel::shell
