#include "form2.h"

#include "documenthost.h"
#include "frmmain.h"

#include <QLineEdit>


Form2::Form2(DocumentHost &host, QWidget *parent)
    : FolderSettingsDialog(host, QStringLiteral("خصائص حفظ الصفحة"), parent)
{
    setObjectName(QStringLiteral("Form2"));
    if (const frmMain *page = host.activeForm()) {
        Text1->setText(page->folders.pageFolder);
        Text3->setText(page->folders.imagesFolderName);
    }
}

void Form2::applySettings()
{
    form().apply();
    // With no page open the folder is still set up; the settings go nowhere.
    if (frmMain *page = host().activeForm()) {
        page->folders = form().settings();
    }
}
