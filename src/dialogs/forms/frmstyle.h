#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::forms {

// The colour chooser of the style dialog; tests answer it through the hook. Nothing
// (std::nullopt) when the user cancelled.
using MenuColorChooserHook = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
void setMenuColorChooserHook(MenuColorChooserHook hook);

// "الخيارات...": the style of the drop-down menu. It always opens with its initial values;
// OK writes the shared menu style, and OK or Cancel close it and bring the menu dialog up
// again.
class frmStyle : public QDialog
{
    Q_OBJECT

public:
    explicit frmStyle(QWidget *menuDialog);

Q_SIGNALS:
    // The shared menu style changed (OK, or the default box ticked or cleared).
    void styleChanged();

private:
    void setUseDefault(bool useDefault);
    void chooseColor(QLineEdit *text, QLabel *swatch);
    void applyStyle();
    // However it closes, the menu dialog comes up again.
    void closeEvent(QCloseEvent *event) override;

    QPointer<QWidget> m_menuDialog;
    QCheckBox *styledefault = nullptr;
    QComboBox *thefonts = nullptr;
    QComboBox *thefontsize = nullptr;
    QComboBox *thefontweight = nullptr;
    QComboBox *thefontstyle = nullptr;
    QCheckBox *underline = nullptr;
    QCheckBox *striketrough = nullptr;
    QCheckBox *overline = nullptr;
    QLineEdit *thefontcolor = nullptr;
    QLineEdit *themenubackcolor = nullptr;
    QList<QWidget *> m_styleControls;   // enabled exactly when the default is not used
};

} // namespace quorvel::forms
