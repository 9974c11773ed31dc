#pragma once

#include "pagevalues.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class ColorPicker;
class DocumentHost;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmMain;

// "خصائص الصفحة": the title, the five page colours, the background picture, the margins
// and the encoding of a page. Colours, background and margins go to the page's body as
// one step; the title and the meta tags through its source text.
class frmProp : public QDialog
{
    Q_OBJECT

public:
    // Shows the values of `page`. Modal, OK and Apply write to that page; modeless, to the
    // page active when they are pressed.
    frmProp(DocumentHost &host, frmMain *page, bool modeless, QWidget *parent = nullptr);

    QLineEdit *txtTitle;
    ColorPicker *pic1; // page background
    ColorPicker *pic2; // text
    ColorPicker *pic3; // links
    ColorPicker *pic4; // visited links
    ColorPicker *pic5; // active links
    QRadioButton *Option1; // "عربي"
    QRadioButton *Option2; // "انجليزي"
    QLineEdit *txtBImage;
    QPushButton *cmdBrowse;
    QCheckBox *chkFix;
    QLabel *Label1;
    QLineEdit *txtTop;
    QLineEdit *txtBottom;
    QLineEdit *txtLeft;
    QLineEdit *txtRight;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdApply;

    // Fills the controls from the page.
    void GetValue(frmMain &page);
    // Writes the controls to the page; false when nothing could be written (no page in
    // its design view).
    bool SetValue(frmMain &page);

private:
    void buildControls();
    void onOk();
    void onApply();
    void onBrowse();
    frmMain *targetPage() const;
    // The background as OK writes it: nothing when the box is off (left as it is), or
    // when a chosen picture could not be copied (reported).
    std::optional<QString> backgroundToWrite(frmMain &page);
    // The controls read back into the values shown at opening.
    quorvel::PageValues currentValues() const;

    DocumentHost *m_host = nullptr;
    QPointer<frmMain> m_page;
    bool m_modeless = false;
    quorvel::PageValues m_read;
    QString m_browsedFile; // the picture chosen with Browse in this opening
};
