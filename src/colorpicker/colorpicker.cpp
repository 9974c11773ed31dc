/*
 * Implements ColorPicker, a widget that paints a colour swatch beside a drop arrow and opens a
 * frmColorPalette popup when the left button is released over it. Each property setter goes
 * through Private::assign. assign raises a typed change signal only on a real change, and a
 * PropertyChanged signal naming the bag entry unless quietHost is set. WriteProperties and
 * ReadProperties walk SavedProperties in one fixed order through the Qt property system: writing
 * skips values that are unreadable or equal to their default, and reading falls back to the
 * default. Mouse and key events are first re-emitted to the host in twips and bit masks, and each
 * emission is followed by a QPointer check because a handler may delete the control.
 */
#include <tinzel/colorpicker.h>

#include "accessibility.h"
#include "edges.h"
#include "frmabout.h"
#include "frmcolorpalette.h"
#include "palettecommon.h"
#include "pickergeometry.h"
#include "systemcolors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <array>
#include <limits>
#include <optional>

using namespace tinzel;

namespace {

// Default captions handed to the palette; defaultOf returns them too, so a caption equal to one of
// these is never written to the bag.
const QString DefaultDefaultCaption = QStringLiteral("الأصل");
const QString DefaultMoreColorsCaption = QStringLiteral("ألوان أكثر...");

// The saved values, in the order they are written and read.
enum class Stored { Int, Bool, String };
// Pairs the name a value has in the PropertyBag with the Qt property it is read and set through;
// they differ only for the colour, stored as Value but held in Color.
struct SavedProperty {
    const char *bagName;
    const char *property;
    Stored type;
};
constexpr std::array<SavedProperty, 11> SavedProperties = {{
    {"DefaultColor", "DefaultColor", Stored::Int},
    {"Value", "Color", Stored::Int},
    {"Appearance", "Appearance", Stored::Int},
    {"BackColor", "BackColor", Stored::Int},
    {"ShowDefault", "ShowDefault", Stored::Bool},
    {"ShowCustomColors", "ShowCustomColors", Stored::Bool},
    {"ShowMoreColors", "ShowMoreColors", Stored::Bool},
    {"DefaultCaption", "DefaultCaption", Stored::String},
    {"MoreColorsCaption", "MoreColorsCaption", Stored::String},
    {"ShowSysColorButton", "ShowSysColorButton", Stored::Bool},
    {"ShowToolTips", "ShowToolTips", Stored::Bool},
}};

// The default WriteProperties compares against and ReadProperties falls back to; any name not
// matched returns true, which is the default of each of the five Bool entries in SavedProperties.
QVariant defaultOf(const char *property)
{
    const QByteArray name(property);
    if (name == "DefaultColor" || name == "Color")
        return qint32(0xFFFFFF);
    if (name == "Appearance")
        return qint32(ColorPicker::cp3D);
    if (name == "BackColor")
        return ColorPicker::DefaultBackColor;
    if (name == "DefaultCaption")
        return DefaultDefaultCaption;
    if (name == "MoreColorsCaption")
        return DefaultMoreColorsCaption;
    return true;
}

// The value in the stored type; nothing when it cannot be read as that type.
std::optional<QVariant> asStored(const QVariant &v, Stored type)
{
    switch (type) {
    case Stored::Int: {
        // A bool would convert to 0 or 1 through toLongLong, so it is refused here to keep a Bool
        // from passing as an Int.
        if (v.metaType().id() == QMetaType::Bool)
            return std::nullopt;
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        // The range runs from the qint32 minimum to the quint32 maximum, so an unsigned value such
        // as 0x80000005 is accepted and keeps its bit pattern when narrowed to qint32 below.
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
            return std::nullopt;
        return QVariant(qint32(n));
    }
    case Stored::Bool:
        if (v.metaType().id() == QMetaType::Bool)
            return v;
        // Numbers count as true when non-zero, so 2 reads as true and 0 as false.
        if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
            return QVariant(v.toLongLong() != 0);
        // Strings are trimmed and the words matched case-insensitively; "-1" and "1" read as true,
        // "0" as false, and anything else is unreadable.
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("-1")
                || s == QLatin1String("1"))
                return QVariant(true);
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
                return QVariant(false);
        }
        return std::nullopt;
    case Stored::String:
        if (v.metaType().id() == QMetaType::QString)
            return v;
        return std::nullopt;
    }
    return std::nullopt;
}

// Shift, Control and Alt become bits 1, 2 and 4; Control with Alt gives 6.
int shiftMask(Qt::KeyboardModifiers m)
{
    int mask = 0;
    if (m & Qt::ShiftModifier)
        mask |= 1;
    if (m & Qt::ControlModifier)
        mask |= 2;
    if (m & Qt::AltModifier)
        mask |= 4;
    return mask;
}

// Keeps only the left, right and middle bits, which Qt numbers 1, 2 and 4; any other button is
// dropped.
int buttonMask(Qt::MouseButtons b)
{
    return int(b & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

// The down triangle of the drop arrow, centred in r.
void drawArrowGlyph(QPainter &p, const WinRect &r, const QColor &color)
{
    const QRect q = r.toQRect();
    const int cx = q.left() + (q.width() - 1) / 2;
    // The four-row glyph is centred vertically, with an odd leftover pixel going below it.
    const int top = q.top() + (q.height() - 4) / 2;
    // Rows of width 7, 5, 3 and 1, each starting one pixel further right, form the triangle; for a
    // 9-pixel-wide q, cx is left + 4 and row 0 runs from left + 1 to left + 7.
    for (int row = 0; row < 4; ++row)
        p.fillRect(QRect(cx - 3 + row, top + row, 7 - 2 * row, 1), color);
}

} // namespace

// Holds the property values, the rectangles of the last paint and the press and focus state that
// the event handlers share.
class ColorPicker::Private
{
public:
    qint32 color = 0xFFFFFF;
    qint32 defaultColor = 0xFFFFFF;
    cpAppearanceConstants appearance = cp3D;
    qint32 backColor = DefaultBackColor;
    bool showDefault = true;
    bool showCustomColors = true;
    bool showMoreColors = true;
    QString defaultCaption = DefaultDefaultCaption;
    QString moreColorsCaption = DefaultMoreColorsCaption;
    bool showSysColorButton = true;
    bool showToolTips = true;

    // Swatch and arrow rectangles as laid out by the last paintEvent.
    WinRect SwatchRect;
    WinRect ArrowRect;
    bool HasFocus = false;
    bool ArrowPressed = false;

    bool primaryDown = false;   // a primary press began on the control (for Click)
    bool paletteOpen = false;
    bool quietHost = false;     // loading or a palette choice: no PropertyChanged

    // Stores value and emits the typed signal only when it differs, but PropertyChanged follows
    // every assignment, equal or not, unless quietHost is set; setting ShowDefault to its current
    // value still names "ShowDefault" to the host.
    template <typename T, typename Signal>
    void assign(ColorPicker *q, T &field, const T &value, Signal changed, const char *bagName)
    {
        const bool differs = field != value;
        field = value;
        if (differs)
            Q_EMIT(q->*changed)(value);
        if (!quietHost)
            Q_EMIT q->PropertyChanged(QString::fromLatin1(bagName));
    }

    // The layout depends on the size, on the 3D appearance and on whether the arrow is held down,
    // so it is recomputed whenever needed.
    PickerGeometry geometry(const ColorPicker *q) const
    {
        return pickerGeometry(q->width(), q->height(), appearance == cp3D, ArrowPressed);
    }
};

ColorPicker::ColorPicker(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, MouseMove would only be raised while a button is held.
    setMouseTracking(true);
    // paintEvent starts by filling the client rectangle in BackColor, so Qt need not erase behind
    // it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Starts at the size hint: 45 pixels wide and NewHeightTwips high.
    resize(sizeHint());
}

ColorPicker::~ColorPicker() = default;

qint32 ColorPicker::Color() const { return d->color; }
void ColorPicker::setColor(qint32 New_Color)
{
    // Compared before assign overwrites the field, so the repaint and accessibility notices follow
    // a real change only.
    const bool differs = d->color != New_Color;
    d->assign(this, d->color, New_Color, &ColorPicker::ColorChanged, "Value");
    if (differs)
        colorShownChanged();
}

qint32 ColorPicker::DefaultColor() const { return d->defaultColor; }
void ColorPicker::setDefaultColor(qint32 New_DefaultColor)
{
    d->assign(this, d->defaultColor, New_DefaultColor, &ColorPicker::DefaultColorChanged, "DefaultColor");
}

ColorPicker::cpAppearanceConstants ColorPicker::Appearance() const { return d->appearance; }
void ColorPicker::setAppearance(cpAppearanceConstants New_Appearance)
{
    d->assign(this, d->appearance, New_Appearance, &ColorPicker::AppearanceChanged, "Appearance");
    update();
}

qint32 ColorPicker::BackColor() const { return d->backColor; }
void ColorPicker::setBackColor(qint32 New_BackColor)
{
    d->assign(this, d->backColor, New_BackColor, &ColorPicker::BackColorChanged, "BackColor");
    update();
}

bool ColorPicker::ShowDefault() const { return d->showDefault; }
void ColorPicker::setShowDefault(bool New_ShowDefault)
{
    d->assign(this, d->showDefault, New_ShowDefault, &ColorPicker::ShowDefaultChanged, "ShowDefault");
}

bool ColorPicker::ShowCustomColors() const { return d->showCustomColors; }
void ColorPicker::setShowCustomColors(bool New_ShowCustomColors)
{
    d->assign(this, d->showCustomColors, New_ShowCustomColors, &ColorPicker::ShowCustomColorsChanged,
              "ShowCustomColors");
}

bool ColorPicker::ShowMoreColors() const { return d->showMoreColors; }
void ColorPicker::setShowMoreColors(bool New_ShowMoreColors)
{
    d->assign(this, d->showMoreColors, New_ShowMoreColors, &ColorPicker::ShowMoreColorsChanged,
              "ShowMoreColors");
}

QString ColorPicker::DefaultCaption() const { return d->defaultCaption; }
void ColorPicker::setDefaultCaption(const QString &New_DefaultCaption)
{
    d->assign(this, d->defaultCaption, New_DefaultCaption, &ColorPicker::DefaultCaptionChanged,
              "DefaultCaption");
}

QString ColorPicker::MoreColorsCaption() const { return d->moreColorsCaption; }
void ColorPicker::setMoreColorsCaption(const QString &New_MoreColorsCaption)
{
    d->assign(this, d->moreColorsCaption, New_MoreColorsCaption, &ColorPicker::MoreColorsCaptionChanged,
              "MoreColorsCaption");
}

bool ColorPicker::ShowSysColorButton() const { return d->showSysColorButton; }
void ColorPicker::setShowSysColorButton(bool New_ShowSysColorButton)
{
    d->assign(this, d->showSysColorButton, New_ShowSysColorButton, &ColorPicker::ShowSysColorButtonChanged,
              "ShowSysColorButton");
}

bool ColorPicker::ShowToolTips() const { return d->showToolTips; }
void ColorPicker::setShowToolTips(bool New_ShowToolTips)
{
    d->assign(this, d->showToolTips, New_ShowToolTips, &ColorPicker::ShowToolTipsChanged, "ShowToolTips");
}

// Reports the height in twips, the unit the host also gets mouse positions in.
int ColorPicker::Height() const
{
    return height() * TwipsPerPixel;
}

void ColorPicker::setHeight(int twips)
{
    // Integer division drops any remainder, so Height can read back a little less than the twips
    // set.
    resize(width(), twips / TwipsPerPixel);
    if (!isVisible()) {
        // A hidden widget hears of its new size only when shown; the host expects the
        // correction now.
        QPointer<ColorPicker> self(this);
        // The host's Resize handler may delete the control, hence the QPointer check before the
        // minimum is enforced.
        Q_EMIT Resize();
        if (self && Height() < MinimumHeightTwips)
            resize(width(), MinimumHeightTwips / TwipsPerPixel);
    }
}

QSize ColorPicker::sizeHint() const
{
    return QSize(45, NewHeightTwips / TwipsPerPixel);
}

QSize ColorPicker::minimumSizeHint() const
{
    return QSize(24, MinimumHeightTwips / TwipsPerPixel);
}

qint32 ColorPicker::TranslateColor(qint32 oleColor)
{
    return translateColor(oleColor);
}

void ColorPicker::WriteProperties(PropertyBag &bag) const
{
    for (const SavedProperty &saved : SavedProperties) {
        // Reads through the Qt property system; a value not readable as its stored type is
        // skipped, and so is one equal to its default, which keeps the bag to changed values.
        const std::optional<QVariant> value = asStored(property(saved.property), saved.type);
        if (value && *value != defaultOf(saved.property))
            bag.WriteProperty(QString::fromLatin1(saved.bagName), *value);
    }
}

void ColorPicker::ReadProperties(PropertyBag &bag)
{
    // Silences PropertyChanged for the whole load; the typed Changed signals still fire for each
    // value that differs.
    d->quietHost = true;
    for (const SavedProperty &saved : SavedProperties) {
        const QVariant fallback = defaultOf(saved.property);
        const QVariant read = bag.ReadProperty(QString::fromLatin1(saved.bagName), fallback);
        // A value that cannot be read as its stored type, such as a bool where an Int is expected,
        // is replaced by the default.
        QVariant value = asStored(read, saved.type).value_or(fallback);
        // Appearance arrives as a plain int and is turned into the enum type before setProperty.
        if (QByteArray(saved.property) == "Appearance")
            value = QVariant::fromValue(cpAppearanceConstants(value.toInt()));
        setProperty(saved.property, value);
    }
    d->quietHost = false;
    // One repaint after the load covers values whose setters do not repaint.
    update();
}

void ColorPicker::About()
{
    frmAbout about(this);
    about.exec();
}

// Repaints the swatch and tells assistive tools to re-read the control's accessible name and
// description once the shown colour changes.
void ColorPicker::colorShownChanged()
{
    update();
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void ColorPicker::paintEvent(QPaintEvent *)
{
    // Recomputes the layout on each paint and keeps the swatch and arrow rectangles in Private.
    const PickerGeometry g = d->geometry(this);
    d->SwatchRect = g.swatch;
    d->ArrowRect = g.arrow;

    QPainter p(this);
    p.fillRect(g.client.toQRect(), toQColor(d->backColor));
    drawEdge(p, g.client, g.borderEdge, g.borderFlags);

    // The arrow button is filled in the button face before its edge and glyph are drawn over it.
    p.fillRect(g.arrow.toQRect(), systemQColor(ButtonFace));
    drawEdge(p, g.arrow, g.arrowEdge, g.arrowFlags);
    drawArrowGlyph(p, g.glyph, systemQColor(ButtonText));

    // The swatch comes after the border and arrow, and the focus frame last, so each lies on top
    // of what came before.
    p.fillRect(g.swatch.toQRect(), toQColor(d->color));
    frameRect(p, g.swatch, systemQColor(GrayText));

    if (d->HasFocus)
        drawFocusRect(p, g.focus);
}

void ColorPicker::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QPointer<ColorPicker> self(this);
    // The host gets MouseDown first, with buttons and modifiers as bit masks and the position in
    // twips; it may delete the control, hence the check that follows.
    Q_EMIT MouseDown(buttonMask(event->button()), shiftMask(event->modifiers()),
                     float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel));
    if (!self)
        return;
    // Only a left press can lead to a Click or press the arrow in; ArrowPressed makes geometry lay
    // the arrow out as pressed.
    if (event->button() == Qt::LeftButton) {
        d->primaryDown = true;
        if (d->geometry(this).arrow.contains(pos)) {
            d->ArrowPressed = true;
            update();
        }
    }
}

void ColorPicker::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: the host hears DblClick instead of
    // MouseDown, and its release is not a Click of its own.
    d->primaryDown = false;
    if (event->button() == Qt::LeftButton)
        Q_EMIT DblClick();
}

void ColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QPointer<ColorPicker> self(this);
    // MouseMove reports every button held, not the one that changed, so buttons() is used here.
    Q_EMIT MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()),
                     float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel));
    if (!self)
        return;
    // Dragging off the arrow pops it back up; moving back over it does not press it in again.
    if (d->ArrowPressed && !d->geometry(this).arrow.contains(pos)) {
        d->ArrowPressed = false;
        update();
    }
}

void ColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QPointer<ColorPicker> self(this);
    Q_EMIT MouseUp(buttonMask(event->button()), shiftMask(event->modifiers()),
                   float(pos.x() * TwipsPerPixel), float(pos.y() * TwipsPerPixel));
    // Only a left release goes on to the palette and Click; other buttons stop after MouseUp.
    if (!self || event->button() != Qt::LeftButton)
        return;
    if (d->ArrowPressed) {
        d->ArrowPressed = false;
        update();
    }
    // The test is inclusive of width and height, so a release one pixel past the right or bottom
    // edge still counts as inside.
    const bool inside = pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
    // A Click needs the press to have started here too; the release after a double click finds
    // primaryDown false, so it opens the palette but raises no Click.
    const bool click = d->primaryDown && inside;
    d->primaryDown = false;
    if (inside)
        ShowPalette();
    // Click comes after ShowPalette returns, so a Click handler already sees the chosen Color; the
    // control may have been deleted while the palette ran, hence self.
    if (self && click)
        Q_EMIT Click();
}

void ColorPicker::keyPressEvent(QKeyEvent *event)
{
    QPointer<ColorPicker> self(this);
    Q_EMIT KeyDown(event->key(), shiftMask(event->modifiers()));
    // KeyPress carries the first UTF-16 unit of the typed text; a key with no text raises only
    // KeyDown.
    if (self && !event->text().isEmpty())
        Q_EMIT KeyPress(event->text().at(0).unicode());
    // The base class still sees the key, unless a handler deleted the control.
    if (self)
        QWidget::keyPressEvent(event);
}

void ColorPicker::keyReleaseEvent(QKeyEvent *event)
{
    QPointer<ColorPicker> self(this);
    Q_EMIT KeyUp(event->key(), shiftMask(event->modifiers()));
    if (self)
        QWidget::keyReleaseEvent(event);
}

void ColorPicker::focusInEvent(QFocusEvent *event)
{
    // HasFocus decides whether paintEvent draws the dotted focus frame.
    d->HasFocus = true;
    update();
    QWidget::focusInEvent(event);
}

void ColorPicker::focusOutEvent(QFocusEvent *event)
{
    d->HasFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void ColorPicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPointer<ColorPicker> self(this);
    // Resize reaches the host before the minimum is enforced, so its handler sees the size as
    // requested.
    Q_EMIT Resize();
    if (!self)
        return;
    // A control that is too short is pushed back to MinimumHeightTwips; that resize runs this
    // handler again, raising Resize a second time.
    if (Height() < MinimumHeightTwips)
        setHeight(MinimumHeightTwips);
    update();
}

void ColorPicker::changeEvent(QEvent *event)
{
    // paintEvent fetches the system colours afresh each time, so a palette change needs only a
    // repaint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        update();
    QWidget::changeEvent(event);
}

void ColorPicker::ShowPalette()
{
    // Prevents a second palette while the first runs its nested event loop.
    if (d->paletteOpen)
        return;
    // The control's rectangle in global coordinates, used to place the popup.
    const QRect screenRect(mapToGlobal(QPoint(0, 0)), size());

    // The settings object is shared, so each opening overwrites it from this control.
    PaletteSettings &settings = sharedPaletteSettings();
    settings.DefaultColor = d->defaultColor;
    settings.Color = d->color;
    settings.DefaultCaption = d->defaultCaption;
    settings.MoreColorsCaption = d->moreColorsCaption;
    settings.ShowDefault = d->showDefault;
    settings.ShowCustomColors = d->showCustomColors;
    settings.ShowMoreColors = d->showMoreColors;
    settings.ShowSysColorButton = d->showSysColorButton;
    settings.ShowToolTips = d->showToolTips;

    QPointer<frmColorPalette> palette = new frmColorPalette(settings, this);
    // The palette opens below the control and flips above it when it would pass the screen's
    // bottom; a control at y 700, 21 high, on a 768-pixel screen puts a 150-high palette at 721,
    // past 768, so it moves to 550.
    QPoint at(screenRect.left(), screenRect.top() + screenRect.height());
    if (const QScreen *s = screen()) {
        const QRect screenGeometry = s->geometry();
        if (at.y() + palette->height() > screenGeometry.top() + screenGeometry.height())
            at.setY(screenRect.top() - palette->height());
    }
    palette->move(at);

    QPointer<ColorPicker> self(this);
    d->paletteOpen = true;
    // Blocks in a nested event loop until the palette finishes; the control may be deleted
    // meanwhile.
    palette->exec();
    if (!self)
        return;
    d->paletteOpen = false;
    // A cancel, or a palette already destroyed, leaves Color as it was.
    if (palette && !palette->IsCanceled()) {
        // A choice in the palette is not a change made through the property.
        d->quietHost = true;
        // setColor still raises ColorChanged and repaints when the colour differs; only
        // PropertyChanged is held back.
        setColor(palette->SelectedColor());
        d->quietHost = false;
    }
    update();
    // delete on a null pointer does nothing, so a palette already destroyed during exec is not
    // deleted twice.
    delete palette.data();
}
