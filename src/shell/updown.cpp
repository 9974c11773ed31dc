/*
 * Provides a pair of auto-repeating arrow buttons that report steps of +1 or -1 through stepped().
 * They hold a value clamped to the cell-length range, but a click never changes that value itself.
 */
#include "updown.h"

#include "celllength.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel::shell {

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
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
        b->setAutoRepeat(true);
        b->setFixedSize(14, 10);
        layout->addWidget(b);
    }
    // The lambdas only emit and leave m_value alone; the owner applies the step and calls
    // setValue, which emits nothing.
    connect(m_up, &QToolButton::clicked, this, [this] { Q_EMIT stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Q_EMIT stepped(-1); });
}

void UpDown::setValue(int value)
{
    // Out-of-range values are clamped rather than refused: setValue(0) stores kCellLengthMin.
    m_value = std::clamp(value, kCellLengthMin, kCellLengthMax);
}

int UpDown::minimum() const
{
    return kCellLengthMin;
}

int UpDown::maximum() const
{
    return kCellLengthMax;
}

} // namespace quorvel::shell
