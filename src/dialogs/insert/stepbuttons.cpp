/*
 * Puts an up and a down arrow button beside a line edit and steps the whole number in it by one,
 * clamped to a range. The buttons, and the Up and Down keys caught by an event filter on the box,
 * all go through step, which rewrites the box's text. Nothing else limits what is typed. stepRow
 * lays the box, its buttons and a trailing stretch out as one row.
 */
#include "stepbuttons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

StepButtons::StepButtons(QLineEdit *box, int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_box(box), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_minimum(minimum), m_maximum(maximum)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setAccessibleName(QStringLiteral("زيادة"));
    m_down->setAccessibleName(QStringLiteral("إنقاص"));
    for (QToolButton *b : {m_up, m_down}) {
        // Auto-repeat makes a held button keep stepping.
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus); // the keys of the box do the same
        layout->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    // The filter turns the box's Up and Down keys into steps.
    m_box->installEventFilter(this);
}

void StepButtons::step(int delta)
{
    bool ok = false;
    const int typed = m_box->text().trimmed().toInt(&ok);
    // A box that holds no number starts again at the minimum.
    const qint64 value = ok ? std::clamp<qint64>(qint64(typed) + delta, m_minimum, m_maximum) : m_minimum;
    m_box->setText(QString::number(value));
}

bool StepButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            // Returning true keeps the arrow key from reaching the box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QHBoxLayout *stepRow(QLineEdit *box, const QString &stepName, int minimum, int maximum)
{
    // The buttons take the box's parent widget; the returned layout has no parent until the caller
    // adds it to one.
    auto *steps = new StepButtons(box, minimum, maximum, box->parentWidget());
    steps->setObjectName(stepName);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(box);
    row->addWidget(steps);
    row->addStretch();
    return row;
}

} // namespace quorvel
