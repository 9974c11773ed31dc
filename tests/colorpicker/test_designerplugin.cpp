// The Designer plugin loads as Designer would load it and makes working pickers.
#include <tinzel/colorpicker.h>

#include <QPluginLoader>
#include <QTest>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAndCreatesAPicker()
    {
        // The plugin path comes from the TINZEL_DESIGNER_PLUGIN macro; instance() yields null when
        // loading fails, and errorString() then supplies the reason that QVERIFY2 prints.
        QPluginLoader loader(QStringLiteral(TINZEL_DESIGNER_PLUGIN));
        QObject *instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // qobject_cast gives null unless the loaded root object implements the Designer custom
        // widget interface.
        auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(instance);
        QVERIFY(plugin);
        QCOMPARE(plugin->name(), QStringLiteral("ColorPicker"));
        QCOMPARE(plugin->includeFile(), QStringLiteral("tinzel/colorpicker.h"));
        QVERIFY(!plugin->isContainer());
        QVERIFY(!plugin->icon().isNull());

        QWidget form;
        // Passing a form as parent mirrors Designer dropping the widget onto a form; the result
        // must be a ColorPicker owned by that form and starting at 0xFFFFFF.
        QWidget *widget = plugin->createWidget(&form);
        auto *picker = qobject_cast<ColorPicker *>(widget);
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), &form);
        QCOMPARE(picker->Color(), 0xFFFFFF);
    }

    void domXmlNamesTheClass()
    {
        QPluginLoader loader(QStringLiteral(TINZEL_DESIGNER_PLUGIN));
        auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
        QVERIFY(plugin);
        // Start elements are read only up to the first one named widget; hasError then checks that
        // the part parsed was well-formed.
        QXmlStreamReader xml(plugin->domXml());
        QString widgetClass;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("widget")) {
                widgetClass = xml.attributes().value(QLatin1String("class")).toString();
                break;
            }
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(widgetClass, QStringLiteral("ColorPicker"));
    }
};

QTEST_MAIN(TestDesignerPlugin)
#include "test_designerplugin.moc"
