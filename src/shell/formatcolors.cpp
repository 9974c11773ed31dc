#include "formatcolors.h"

#include <colorconv.h>
#include <dhtmledit.h>
#include <frmmain.h>

#include <QPointer>

#if __has_include(<tinzel/colorpicker.h>)
#include <tinzel/colorpicker.h>
#define QUORVEL_HAS_COLORPICKER 1
#endif

namespace quorvel::shell {

FormatColors::FormatColors(std::function<frmMain *()> activeForm, QWidget *parent)
    : QObject(parent), m_activeForm(std::move(activeForm))
{
#ifdef QUORVEL_HAS_COLORPICKER
    auto *fore = new ColorPicker(parent);
    fore->setObjectName(QStringLiteral("cpFore"));
    fore->setAccessibleName(QStringLiteral("لون النص"));
    fore->setToolTip(QStringLiteral("لون النص"));
    auto *back = new ColorPicker(parent);
    back->setObjectName(QStringLiteral("cpBack"));
    back->setAccessibleName(QStringLiteral("لون الخلفية"));
    back->setToolTip(QStringLiteral("لون الخلفية"));
    connect(fore, &ColorPicker::Click, this, [this, fore] { apply(QStringLiteral("SETFORECOLOR"), fore); });
    connect(back, &ColorPicker::Click, this, [this, back] { apply(QStringLiteral("SETBACKCOLOR"), back); });
    m_fore = fore;
    m_back = back;
#endif
}

QList<QWidget *> FormatColors::widgets() const
{
    QList<QWidget *> list;
    if (m_fore)
        list << m_fore << m_back;
    return list;
}

void FormatColors::apply(const QString &command, QWidget *picker)
{
#ifdef QUORVEL_HAS_COLORPICKER
    frmMain *form = m_activeForm();
    if (!form || !form->DHTML1)
        return;
    // A system colour reference is turned into the colour it stands for first.
    const qint32 color = ColorPicker::TranslateColor(static_cast<ColorPicker *>(picker)->Color());
    form->DHTML1->ExecCommand(command, 0, quorvel::ColorToText(color));
    form->DHTML1->SetFocus();
#else
    Q_UNUSED(command)
    Q_UNUSED(picker)
#endif
}

void FormatColors::showSelection(frmMain *form)
{
#ifdef QUORVEL_HAS_COLORPICKER
    QPointer<frmMain> guard(form);
    const std::pair<const char *, QWidget *> pairs[] = {{"GETBACKCOLOR", m_back}, {"GETFORECOLOR", m_fore}};
    for (const auto &[command, widget] : pairs) {
        if (!guard || !guard->DHTML1)
            return;
        const QString text = guard->DHTML1->ExecCommand(QLatin1String(command)).toString();
        const std::optional<qint32> color = quorvel::TextToColor(text);
        auto *picker = static_cast<ColorPicker *>(widget);
        if (!text.isEmpty() && color && picker->Color() != *color)
            picker->setColor(*color);
    }
#else
    Q_UNUSED(form)
#endif
}

} // namespace quorvel::shell
