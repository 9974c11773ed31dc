#pragma once

#include <tinzel/propertybag.h>
#include <tinzel/tinzel_export.h>

#include <QString>
#include <QWidget>

#include <memory>

// A drop-down colour button. It shows the current colour as a swatch with a drop arrow
// at its right end; a click opens the colour palette below it, and when the palette
// closes the host receives Click() and reads Color.
//
// Colours are OLE colour values: an RGB colour 0x00BBGGRR (red in the lowest byte) or a
// system-colour reference 0x800000nn (nn = 0 to 24). Color keeps whatever was chosen, so
// a host that needs RGB passes it through TranslateColor() first.
//
// Mouse event coordinates are in twips (15 per pixel), Height()/setHeight() too; every
// other size is in pixels as usual for a QWidget.
class TINZEL_EXPORT ColorPicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint32 Color READ Color WRITE setColor NOTIFY ColorChanged USER true)
    Q_PROPERTY(qint32 DefaultColor READ DefaultColor WRITE setDefaultColor NOTIFY DefaultColorChanged)
    Q_PROPERTY(cpAppearanceConstants Appearance READ Appearance WRITE setAppearance NOTIFY AppearanceChanged)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(bool ShowDefault READ ShowDefault WRITE setShowDefault NOTIFY ShowDefaultChanged)
    Q_PROPERTY(bool ShowCustomColors READ ShowCustomColors WRITE setShowCustomColors NOTIFY ShowCustomColorsChanged)
    Q_PROPERTY(bool ShowMoreColors READ ShowMoreColors WRITE setShowMoreColors NOTIFY ShowMoreColorsChanged)
    Q_PROPERTY(QString DefaultCaption READ DefaultCaption WRITE setDefaultCaption NOTIFY DefaultCaptionChanged)
    Q_PROPERTY(QString MoreColorsCaption READ MoreColorsCaption WRITE setMoreColorsCaption NOTIFY MoreColorsCaptionChanged)
    Q_PROPERTY(bool ShowSysColorButton READ ShowSysColorButton WRITE setShowSysColorButton NOTIFY ShowSysColorButtonChanged)
    Q_PROPERTY(bool ShowToolTips READ ShowToolTips WRITE setShowToolTips NOTIFY ShowToolTipsChanged)

public:
    // The style of the border and the arrow. Any value other than cp3D draws flat.
    enum cpAppearanceConstants { cpFlat = 0, cp3D = 1 };
    Q_ENUM(cpAppearanceConstants)

    static constexpr int TwipsPerPixel = 15;
    static constexpr int MinimumHeightTwips = 285;
    static constexpr int NewHeightTwips = 315;
    static constexpr qint32 DefaultBackColor = qint32(0x8000000C); // application workspace

    explicit ColorPicker(QWidget *parent = nullptr);
    ~ColorPicker() override;

    qint32 Color() const;
    void setColor(qint32 New_Color);
    qint32 DefaultColor() const;
    void setDefaultColor(qint32 New_DefaultColor);
    cpAppearanceConstants Appearance() const;
    void setAppearance(cpAppearanceConstants New_Appearance);
    qint32 BackColor() const;
    void setBackColor(qint32 New_BackColor);
    bool ShowDefault() const;
    void setShowDefault(bool New_ShowDefault);
    bool ShowCustomColors() const;
    void setShowCustomColors(bool New_ShowCustomColors);
    bool ShowMoreColors() const;
    void setShowMoreColors(bool New_ShowMoreColors);
    QString DefaultCaption() const;
    void setDefaultCaption(const QString &New_DefaultCaption);
    QString MoreColorsCaption() const;
    void setMoreColorsCaption(const QString &New_MoreColorsCaption);
    bool ShowSysColorButton() const;
    void setShowSysColorButton(bool New_ShowSysColorButton);
    bool ShowToolTips() const;
    void setShowToolTips(bool New_ShowToolTips);

    // The control's height in twips; a height below 285 twips is raised to 285.
    int Height() const;
    void setHeight(int twips);

    // Saves the eleven values in their fixed order, leaving out those equal to their
    // default; the colour is stored as "Value". Reading takes a missing value (or one
    // of the wrong type) as its default and redraws.
    void WriteProperties(PropertyBag &bag) const;
    void ReadProperties(PropertyBag &bag);

    // A system-colour reference 0x800000nn becomes the RGB value (0x00BBGGRR) of that
    // colour in the application palette; an unknown index gives black. Any other value
    // keeps its three colour bytes.
    static qint32 TranslateColor(qint32 oleColor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Shows the library's about box modally.
    void About();

Q_SIGNALS:
    void ColorChanged(qint32 color);
    void DefaultColorChanged(qint32 color);
    void AppearanceChanged(ColorPicker::cpAppearanceConstants appearance);
    void BackColorChanged(qint32 color);
    void ShowDefaultChanged(bool show);
    void ShowCustomColorsChanged(bool show);
    void ShowMoreColorsChanged(bool show);
    void DefaultCaptionChanged(const QString &caption);
    void MoreColorsCaptionChanged(const QString &caption);
    void ShowSysColorButtonChanged(bool show);
    void ShowToolTipsChanged(bool show);

    // A property was set through its setter, named as in the property bag ("Value" for
    // Color): the host's saved form description is out of date. A colour chosen in the
    // palette does not raise it.
    void PropertyChanged(const QString &propertyName);

    // The user pressed and released the primary button on the control. It comes after
    // the palette has closed and Color has been updated, chosen or not.
    void Click();
    void DblClick();
    // Key codes are Qt::Key values; Shift is 1 for Shift, 2 for Control, 4 for Alt.
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    // Button: 1 primary, 2 secondary, 4 middle; X and Y in twips.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // The control was sized; raised before a too small height is corrected.
    void Resize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ColorPickerAccessible;
    void ShowPalette();
    void colorShownChanged();

    class Private;
    std::unique_ptr<Private> d;
    Q_DISABLE_COPY(ColorPicker)
};
