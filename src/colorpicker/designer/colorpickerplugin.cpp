/*
 * Registers ColorPicker with Qt Designer: the metadata shown in the widget box, an icon painted at
 * run time, a factory for new instances, and the XML that sets the geometry a dropped control
 * starts with.
 */
#include "colorpickerplugin.h"

#include <tinzel/colorpicker.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

ColorPickerPlugin::ColorPickerPlugin(QObject *parent)
    : QObject(parent)
{
}

QString ColorPickerPlugin::name() const
{
    return QStringLiteral("ColorPicker");
}

QString ColorPickerPlugin::group() const
{
    return QStringLiteral("tinzel");
}

QString ColorPickerPlugin::toolTip() const
{
    return QStringLiteral("Drop-down colour button");
}

QString ColorPickerPlugin::whatsThis() const
{
    return QStringLiteral("A colour swatch with a drop arrow that opens a palette of standard, "
                          "system and custom colours. Read Color after the Click signal.");
}

QString ColorPickerPlugin::includeFile() const
{
    return QStringLiteral("tinzel/colorpicker.h");
}

QIcon ColorPickerPlugin::icon() const
{
    // The control in miniature: a red swatch and a grey arrow button.
    QPixmap pixmap(22, 22);
    // Painted on a transparent 22-pixel square, so only the drawn rectangles show.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(1, 6, 20, 10), Qt::gray);
    p.fillRect(QRect(3, 8, 10, 6), Qt::red);
    p.fillRect(QRect(15, 8, 5, 6), Qt::lightGray);
    p.fillRect(QRect(16, 10, 3, 1), Qt::black);
    p.fillRect(QRect(17, 11, 1, 1), Qt::black);
    return QIcon(pixmap);
}

// A ColorPicker cannot hold child widgets on a form.
bool ColorPickerPlugin::isContainer() const
{
    return false;
}

// Each call makes a fresh control owned by parent.
QWidget *ColorPickerPlugin::createWidget(QWidget *parent)
{
    return new ColorPicker(parent);
}

bool ColorPickerPlugin::isInitialized() const
{
    return m_initialized;
}

// No set-up is needed beyond recording that initialize has run.
void ColorPickerPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

// A dropped control starts at 0,0 and is 45 pixels wide, the width sizeHint gives.
QString ColorPickerPlugin::domXml() const
{
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"ColorPicker\" name=\"colorPicker\">\n"
        "  <property name=\"geometry\">\n"
        "   <rect><x>0</x><y>0</y><width>45</width><height>21</height></rect>\n"
        "  </property>\n"
        " </widget>\n"
        "</ui>\n");
}
