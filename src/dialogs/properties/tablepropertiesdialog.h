#pragma once

#include "tablevalues.h"

#include <QDialog>
#include <QPointer>

#include <array>

class ColorPicker;
class DocumentHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

// What "خصائص الجدول" and "خصائص الخلية" share: the attributes of the table or cell at the
// selection, written back as one step; with no such element, a new table to insert.
class TablePropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    // The element at the selection of `page` decides the mode: a table (a cell for the
    // cell dialog) is edited, anything else gives the new-table mode.
    TablePropertiesDialog(quorvel::PropertiesTarget target, frmMain *page, QWidget *parent);

    bool InsertMode() const { return m_insertMode; }

    QGroupBox *Frame2; // the properties
    QComboBox *cobAlign;
    QLineEdit *txtPadding;
    QLineEdit *txtSpacing;
    QLineEdit *txtWidth;
    QLineEdit *txtHeight;
    QLineEdit *txtBorder;
    QLabel *lblBorder;
    ColorPicker *cpBorderLight;
    QCheckBox *cc1;
    ColorPicker *cpBorderDark;
    QCheckBox *cc2;
    ColorPicker *cpBorder;
    QCheckBox *cc3;
    ColorPicker *cpBackground;
    QCheckBox *cc4;
    QLineEdit *txtBackground;
    QPushButton *cmdBrowse;
    QPushButton *Command1; // removes the background picture
    QLabel *Label11;
    QGroupBox *Frame1; // the new table
    QLineEdit *Rows;
    QLineEdit *Cols;
    QLineEdit *TableCaption;
    QPushButton *OkCmd;
    QPushButton *CancelCmd;

private:
    void buildProperties();
    void buildNewTable();
    void fill(const quorvel::TableValues &values);
    quorvel::TableValues currentValues() const;
    void onOk();
    void onBrowse();
    void writeProperties(frmMain &page);

    quorvel::PropertiesTarget m_target;
    QPointer<frmMain> m_page;
    quint64 m_element = 0; // the table or cell edited (Table)
    bool m_insertMode = true;
    quorvel::TableValues m_read;
    QString m_browsedFile; // the picture chosen with Browse in this opening
};
