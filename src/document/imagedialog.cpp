/*
 * Builds the picture dialog: a row holding the address field and a browse button, then the
 * alternative text, then OK and Cancel. Browsing fills the address from the chosen file through
 * quorvel::pictureAddress, together with the page's path. accept refuses an address that is blank
 * after trimming. Callers fill the fields with the setters before showing the dialog and read the
 * getters once it is accepted.
 */
#include "imagedialog.h"

#include "surfacedialogmodel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

ImageDialog::ImageDialog(const QString &pagePath, QWidget *parent)
    : RtlDialog(QStringLiteral("صورة"), parent)
    , m_pagePath(pagePath)
{
    setObjectName(QStringLiteral("frmImage"));
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_source = new QLineEdit(row);
    m_source->setObjectName(QStringLiteral("txtSource"));
    m_source->setLayoutDirection(Qt::LeftToRight);
    m_source->setMinimumWidth(240);
    m_source->setAccessibleName(QStringLiteral("مصدر الصورة:"));
    auto *browseButton = new QPushButton(QStringLiteral("استعراض..."), row);
    browseButton->setObjectName(QStringLiteral("cmdBrowse"));
    // Not auto-default, so Enter in a field reaches OK instead of opening the file chooser.
    browseButton->setAutoDefault(false);
    rowLayout->addWidget(m_source);
    rowLayout->addWidget(browseButton);
    // The caption is the row's accessible name; the address field keeps its own name set above.
    addField(QStringLiteral("مصدر الصورة:"), row);
    m_alternative = addLineEdit(QStringLiteral("النص البديل:"), QStringLiteral("txtAlt"));
    addOkCancel();
    connect(browseButton, &QPushButton::clicked, this, &ImageDialog::browse);
}

void ImageDialog::setSource(const QString &source)
{
    m_source->setText(source);
}

void ImageDialog::setAlternative(const QString &text)
{
    m_alternative->setText(text);
}

QString ImageDialog::source() const
{
    // Trimmed, so an address of only blanks counts as empty in accept.
    return m_source->text().trimmed();
}

QString ImageDialog::alternative() const
{
    return m_alternative->text();
}

void ImageDialog::accept()
{
    if (source().isEmpty()) {
        showMessage(QStringLiteral(" يجب أن تدخل مصدر الصورة"));
        m_source->setFocus();
        return;
    }
    RtlDialog::accept();
}

void ImageDialog::browse()
{
    QFileDialog dialog(this, QStringLiteral("اختيار صورة"));
    // Qt's own chooser rather than the platform's, so that the right-to-left direction set next
    // applies to it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("الصور (*.png *.jpg *.jpeg *.gif *.bmp *.svg *.webp *.ico)"));
    // With no page path the chooser opens in its default folder.
    if (!m_pagePath.isEmpty())
        dialog.setDirectory(QFileInfo(m_pagePath).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_source->setText(quorvel::pictureAddress(m_pagePath, dialog.selectedFiles().constFirst()));
}
