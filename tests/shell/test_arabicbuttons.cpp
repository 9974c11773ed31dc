// The program's message boxes speak Arabic on a system set to another language: run with
// LANG=C, the standard buttons still carry Qt's Arabic texts and the box runs right to left.
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

bool hasArabicLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            return true;
    }
    return false;
}

} // namespace

class TestArabicButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qgetenv("LANG"), QByteArray("C"));
        quorvel::shell::setUpApplication(*qApp);
    }

    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("OK") << int(QMessageBox::Ok);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }

    void standardButtons()
    {
        QFETCH(int, button);
        // The kinds of box the program shows: a plain message, a question with three answers.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Zelvani"), QStringLiteral("؟"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        const QString text = box.button(QMessageBox::StandardButton(button))->text();
        QVERIFY2(hasArabicLetter(text), qPrintable(text));
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);
    }
};

QTEST_MAIN(TestArabicButtons)
#include "test_arabicbuttons.moc"
