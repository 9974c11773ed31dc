#pragma once

#include <QDialog>

#include <array>

class DocumentHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The template installer: page 1 chooses one of the 25 designs (in two sets, with a
// preview of each), page 2 the folder to install it into. OK hands the rest to
// TemplateInstaller. Modeless; the main window keeps one at a time.
class Form3 : public QDialog
{
    Q_OBJECT

public:
    // dataFolder: where templ/ and tmpl/ lie (programDataFolder() in the program).
    Form3(DocumentHost &host, const QString &dataFolder, QWidget *parent = nullptr);

    // The option chosen on page 1 (1 to 25).
    int chosenOption() const;

    // Page 1.
    QWidget *Frame1 = nullptr;
    QRadioButton *Option27 = nullptr; // templates of the new release
    QRadioButton *Option26 = nullptr; // templates of the old release
    std::array<QRadioButton *, 26> Option{}; // Option[1] to Option[25]; Option[0] unused
    QLabel *Image1 = nullptr;         // preview of the chosen template, stretched
    QPushButton *Command5 = nullptr;  // next
    QPushButton *Command6 = nullptr;  // cancel

    // Page 2.
    QWidget *Frame2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;       // target folder, always ending with a separator
    QPushButton *Command1 = nullptr;  // browse
    QPushButton *Command3 = nullptr;  // back
    QPushButton *Command2 = nullptr;  // OK
    QPushButton *Command4 = nullptr;  // cancel
    QLineEdit *Text2 = nullptr;       // template page (hidden)
    QLineEdit *Text3 = nullptr;       // template images folder (hidden)
    QLineEdit *Text4 = nullptr;       // option number (hidden)

private:
    QWidget *buildChoicePage();
    QWidget *buildFolderPage();
    void chooseSet(bool oldRelease);
    void showPreview(int option);
    void next();
    void back();
    void browse();
    void keepTrailingSeparator(const QString &text);
    void install();

    DocumentHost &m_host;
    QString m_dataFolder;
};

// Shows the template installer for the host's main window, or brings the one already
// open to the front.
void showTemplateInstaller(DocumentHost &host);
