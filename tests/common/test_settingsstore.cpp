/*
 * Checks the INI-backed settings store: reads return text and fall back to the default when a key
 * is absent, empty or not text, and writes create the file, its parent folders and its sections.
 * init runs before every test slot. It deletes the file and points the store at it again, so no
 * test sees values left by another.
 */
#include "settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

class TestSettingsStore : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // The INI file sits two folders below the temporary folder, and those folders do not exist at
    // first, so the first save must create them.
    QString ini() const { return dir.filePath(QStringLiteral("nested/deeper/Zelvani.ini")); }

private Q_SLOTS:
    void init()
    {
        QFile::remove(ini());
        setSettingsFilePath(ini());
    }

    void missingValueGivesDefault()
    {
        // Defaults of any type come back as text: the integer 0 reads as "0". With no default
        // given, the result is a null QString.
        QCOMPARE(GetSettingValue("history", "historycount", 0), QStringLiteral("0"));
        QCOMPARE(GetSettingValue("history", "file1", "none"), QStringLiteral("none"));
        QCOMPARE(GetSettingValue("history", "file1"), QString());
    }

    void writeCreatesSectionAndReadsBack()
    {
        SaveSettingValue("history", "historycount", 12);
        SaveSettingValue("history", "file1", QStringLiteral("/home/سارة/صفحة.htm"));
        QVERIFY(QFile::exists(ini()));
        QCOMPARE(GetSettingValue("history", "historycount", 0), QStringLiteral("12"));
        QCOMPARE(GetSettingValue("history", "file1", ""), QStringLiteral("/home/سارة/صفحة.htm"));
    }

    void emptyTextGivesDefault()
    {
        SaveSettingValue("history", "file2", QString());
        QCOMPARE(GetSettingValue("history", "file2", "dflt"), QStringLiteral("dflt"));
    }

    void nonTextValueGivesDefault()
    {
        {
            // QSettings writes its values to the file when it is destroyed at the end of this
            // block, before the store reads them. A string list and a point are not plain text, so
            // both read as the default.
            QSettings s(ini(), QSettings::IniFormat);
            s.setValue("history/file3", QVariant::fromValue(QStringList{"a", "b"}));
            s.setValue("history/file4", QVariant(QPoint(1, 2)));
        }
        QCOMPARE(GetSettingValue("history", "file3", "d"), QStringLiteral("d"));
        QCOMPARE(GetSettingValue("history", "file4", "d"), QStringLiteral("d"));
    }

    void textCutAtFirstNul()
    {
        // Only the text before the first NUL character is returned, so whatever follows it never
        // reaches the caller.
        SaveSettingValue("history", "file5", QStringLiteral("/tmp/a.htm") + QChar(u'\0') + QStringLiteral("junk"));
        QCOMPARE(GetSettingValue("history", "file5", "d"), QStringLiteral("/tmp/a.htm"));
    }

    void separateSections()
    {
        SaveSettingValue("one", "k", "1");
        SaveSettingValue("two", "k", "2");
        QCOMPARE(GetSettingValue("one", "k"), QStringLiteral("1"));
        QCOMPARE(GetSettingValue("two", "k"), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
