/*
 * Creates the text and background colour pickers and ties them to the active page's DHTML1
 * surface. A click sends the picker's colour, turned into text, through SETFORECOLOR or
 * SETBACKCOLOR; showSelection reads GETBACKCOLOR then GETFORECOLOR back into the pickers. Both
 * directions do nothing when the form or its surface is missing.
 */
#include "formatcolors.h"

#include <colorconv.h>
#include <dhtmledit.h>
#include <frmmain.h>

#include <QPointer>

#include <tinzel/colorpicker.h>

namespace quorvel::shell {

namespace {

ColorPicker *makePicker(QWidget *parent, const char *name, const QString &what)
{
    auto *picker = new ColorPicker(parent);
    picker->setObjectName(QLatin1String(name));
    // The accessible name and the tooltip carry the same text.
    picker->setAccessibleName(what);
    picker->setToolTip(what);
    return picker;
}

// The surface reports a colour as "#RRGGBB" text or as a colour integer.
std::optional<qint32> reportedColor(const QVariant &reported)
{
    switch (reported.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // Numeric replies are read as a whole number and cut to 32 bits; a double loses its
        // fraction.
        return qint32(reported.toLongLong());
    default: {
        const QString text = reported.toString();
        // An empty text means no single colour, and the picker is left as it was.
        if (text.isEmpty())
            return std::nullopt;
        return quorvel::TextToColor(text);
    }
    }
}

} // namespace

FormatColors::FormatColors(std::function<frmMain *()> activeForm, QWidget *parent)
    : QObject(parent), m_activeForm(std::move(activeForm))
{
    m_fore = makePicker(parent, "cpFore", QStringLiteral("لون النص"));
    m_back = makePicker(parent, "cpBack", QStringLiteral("لون الخلفية"));
    // Each lambda binds its command to its own picker, so one apply serves both.
    connect(m_fore, &ColorPicker::Click, this, [this] { apply(QStringLiteral("SETFORECOLOR"), m_fore); });
    connect(m_back, &ColorPicker::Click, this, [this] { apply(QStringLiteral("SETBACKCOLOR"), m_back); });
}

QList<QWidget *> FormatColors::widgets() const
{
    return {m_fore, m_back};
}

void FormatColors::apply(const QString &command, ColorPicker *picker)
{
    frmMain *form = m_activeForm();
    if (!form || !form->DHTML1)
        return;
    // A system colour reference is turned into the colour it stands for first.
    const qint32 color = ColorPicker::TranslateColor(picker->Color());
    form->DHTML1->ExecCommand(command, 0, quorvel::ColorToText(color));
    form->DHTML1->SetFocus();
}

void FormatColors::showSelection(frmMain *form)
{
    QPointer<frmMain> guard(form);
    const std::pair<const char *, ColorPicker *> pairs[] = {{"GETBACKCOLOR", m_back}, {"GETFORECOLOR", m_fore}};
    for (const auto &[command, picker] : pairs) {
        // The guard is checked before each query, as the previous surface call may have closed the
        // page.
        if (!guard || !guard->DHTML1)
            return;
        const std::optional<qint32> color = reportedColor(guard->DHTML1->ExecCommand(QLatin1String(command)));
        // A picker is set only when the reported colour differs from the one it holds.
        if (color && picker->Color() != *color)
            picker->setColor(*color);
    }
}

} // namespace quorvel::shell
