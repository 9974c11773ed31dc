/*
 * The new-page dialog adds a button above the folder fields that copies the active page's folder
 * settings into the fields. Its OK writes the folder setup and opens a blank page carrying the
 * form's settings.
 */
#include "form1.h"

#include "documenthost.h"
#include "frmmain.h"
#include "pagefiles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form1::Form1(DocumentHost &host, QWidget *parent)
    : FolderSettingsDialog(host, QStringLiteral("خصائص الصفحة الجديدة"), parent)
{
    setObjectName(QStringLiteral("Form1"));
    Command5 = new QPushButton(
        QStringLiteral("إذا أردت تطبيق الاعدادت بنفس اعدادت الصفحة النشيطة حاليا فاضغط هنا"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    topArea()->addWidget(Command5);
    connect(Command5, &QPushButton::clicked, this, &Form1::takeActivePageSettings);
}

void Form1::takeActivePageSettings()
{
    const frmMain *page = host().activeForm();
    if (!page)
        return;
    // Setting Text1 and Text3 runs recompute each time. Text2 then shows the page's stored path
    // until the next edit recomputes it.
    Text1->setText(page->folders.pageFolder);
    Text3->setText(page->folders.imagesFolderName);
    Text2->setText(page->folders.imagesFolderPath);
}

void Form1::applySettings()
{
    // The new page opens with the form's settings whether or not path.log was written.
    form().apply();
    NewBlankPage(host(), form().settings());
}
