#pragma once

#include "insertdialog.h"
#include "menuitemlist.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

namespace quorvel::forms {

// "عمل قائمة": builds a drop-down navigation menu item by item and inserts it. Beside the
// fields the menu is shown as a page would show it, from "menupreview.html" in the
// temporary folder; the file goes when the dialog does.
class frmMain1 : public InsertDialog
{
    Q_OBJECT

public:
    frmMain1(DocumentHost *host, QWidget *parent = nullptr);
    ~frmMain1() override;

    // The menu as it would be inserted now.
    QString GenerateMenuCode() const;
    const MenuItemList &menuItems() const { return m_items; }

    // Where the preview is written.
    static QString previewFilePath();

Q_SIGNALS:
    // The preview file was written and handed to the preview.
    void previewWritten();

protected:
    void onInsert() override;

private:
    void buildPreview();
    void schedulePreview();
    void writePreview();
    void setRedirect(bool redirect);
    void addItem();
    void resetNewItem();
    void deleteItem();
    void showSelectedItem();
    void editSelectedAddress(const QString &text);
    void openStyle();
    void inform(const QString &text, QWidget *focus);

    MenuItemList m_items;
    QLineEdit *menuname = nullptr;
    QLineEdit *menutext = nullptr;
    QCheckBox *redirect = nullptr;
    QLineEdit *menudir = nullptr;
    QComboBox *target = nullptr;
    QListWidget *menuitems = nullptr;
    QLineEdit *dirselected = nullptr;
    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_preview = nullptr;
    QTimer *m_previewTimer = nullptr;
};

} // namespace quorvel::forms
