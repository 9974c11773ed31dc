#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The file information window: a file's path, its modification time and its size, read
// only, and a button that closes it.
class frmFile : public QDialog
{
    Q_OBJECT

public:
    explicit frmFile(QWidget *parent = nullptr);

    // Fills the boxes from the file at path; false (boxes left empty) when its size cannot
    // be read: a folder or a missing file.
    bool showFile(const QString &path);

    QLabel *Label3 = nullptr;
    QLineEdit *txName = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txDT = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txSize = nullptr;
    QPushButton *cmOK = nullptr;
};
