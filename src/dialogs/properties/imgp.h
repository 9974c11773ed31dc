#pragma once

#include "imagepropertiesbuilder.h"

#include <imagesfolder.h>

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class DocumentHost;
class frmMain;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {
class PicturePreview;
}

// "خصائص الصورة": the selected picture of a page edited in place (one undo step), or with no
// picture selected a new one inserted at the caret. Modal, owned by the main window.
class imgp : public QDialog
{
    Q_OBJECT

public:
    // The dialog for the active page, filled from its selection; nullptr with no page.
    static std::unique_ptr<imgp> forActivePage(DocumentHost &host);

    imgp(DocumentHost &host, frmMain &form);

    QLineEdit *txtImgSource;
    QPushButton *cmdBrowseIMG;
    QLineEdit *txtAlt;
    QComboBox *cobIMGAlign;
    QComboBox *cobIMGAlign1; // hidden: the value of the entry chosen in cobIMGAlign
    QLineEdit *txtIMGBorder;
    QLineEdit *txtIMGHSpac;
    QLineEdit *txtIMGVspac;
    QCheckBox *chkIMGSize;
    QLineEdit *txtIMGHeight;
    QLineEdit *txtIMGWidth;
    quorvel::PicturePreview *picPreview;
    QLabel *Label11;
    QPushButton *Command1;
    QPushButton *Command2;
    QLineEdit *txtLowRes; // hidden: the picture's lowsrc, written back
    QLineEdit *txtHref;   // hidden: the picture's href, read only

    bool InsertMode = true;
    const QString ElementMode = QStringLiteral("image");
    HtmlElement inImage; // the picture edited (InsertMode false)

    // Fills the boxes from a picture of the page and switches to editing it.
    void editPicture(const HtmlElement &picture);

private:
    void browse();
    void onOk();
    quorvel::ImageProperties properties() const;
    // The src OK writes, after copying a local file into the images folder: nothing when
    // src stays; false when a copy failed (reported; the dialog stays open).
    bool sourceToWrite(std::optional<QString> *src);

    DocumentHost &m_host;
    frmMain &m_form;
    std::optional<quorvel::ImagesFolder> m_imagesFolder;
    QString m_loadedSource; // what txtImgSource held when the dialog was filled
};
