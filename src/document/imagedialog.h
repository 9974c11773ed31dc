#pragma once

#include "rtldialog.h"

class QLineEdit;

// The picture dialog of the design view: the address and alternative text of the
// selected picture, or of a new picture inserted at the caret.
class ImageDialog : public RtlDialog
{
    Q_OBJECT

public:
    // pagePath: the page's file, from which a chosen picture's address is made relative.
    explicit ImageDialog(const QString &pagePath, QWidget *parent = nullptr);

    void setSource(const QString &source);
    void setAlternative(const QString &text);
    QString source() const;
    QString alternative() const;

    void accept() override;

private:
    void browse();

    QString m_pagePath;
    QLineEdit *m_source = nullptr;
    QLineEdit *m_alternative = nullptr;
};
