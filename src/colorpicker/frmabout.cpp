/*
 * Builds the library's about dialog: a fixed-size, right-to-left modal window with a painted logo,
 * a caption carrying the version, a clickable address label and a Close button that accepts it. An
 * event filter catches clicks on the address and passes them to a URL opener kept in a
 * function-local static. setUrlOpener swaps that opener and restores QDesktopServices when given
 * an empty one.
 */
#include "frmabout.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "palettelayout.h"

namespace {

// One opener serves every dialog; it is made on first use and opens links through
// QDesktopServices.
frmAbout::UrlOpener &urlOpener()
{
    static frmAbout::UrlOpener opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// A small grid of palette colours, the library's mark.
QPixmap logo()
{
    // A 3-by-3 grid of 9-pixel cells on a 10-pixel pitch starting at 1, so cell index 8 sits at
    // 21,21.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const int picks[] = {17, 18, 19, 20, 21, 22, 23, 24, 40};
    for (int i = 0; i < 9; ++i) {
        const qint32 bgr = tinzel::standardColor(picks[i]);
        // standardColor packs red in the low byte, then green, then blue, which is unpacked here
        // into QColor's order.
        const QColor c(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        const QRect cell(1 + (i % 3) * 10, 1 + (i / 3) * 10, 9, 9);
        p.fillRect(cell, c);
        p.setPen(Qt::darkGray);
        // Shrunk by one so the outline stays on the cell's own 9 pixels.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return pixmap;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("حول الأداة"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    // 4350 x 1320 twips.
    setFixedSize(290, 88);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(logo());
    image->setAccessibleName(QStringLiteral("شعار أداة اختيار الألوان"));

    auto *maker = new QLabel(QStringLiteral("أداة اختيار الألوان tinzel، الإصدار ")
                                 + QStringLiteral(TINZEL_VERSION_STRING),
                             this);
    maker->setObjectName(QStringLiteral("Label2_1"));

    m_address = new QLabel(address().toString(), this);
    m_address->setObjectName(QStringLiteral("Label2_2"));
    m_address->setCursor(Qt::PointingHandCursor);
    m_address->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // Plain text, so the address is never read as markup.
    m_address->setTextFormat(Qt::PlainText);
    // The filter, not a link, turns a click on the label into opening the address.
    m_address->installEventFilter(this);

    auto *close = new QPushButton(QStringLiteral("إغلاق"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Enter activates Close as the default button.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(maker);
    texts->addWidget(m_address);
    auto *top = new QHBoxLayout;
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(8, 6, 8, 6);
    all->setSpacing(4);
    all->addLayout(top);
    all->addLayout(buttons);

    // Centred on the available area of the parent's screen, or of the primary screen when there is
    // no parent.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QUrl frmAbout::address()
{
    return QUrl(QStringLiteral(TINZEL_HOMEPAGE));
}

void frmAbout::setUrlOpener(UrlOpener opener)
{
    if (opener)
        urlOpener() = std::move(opener);
    else
        urlOpener() = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_address && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Opens only on a left release inside the label, so a press dragged off it opens nothing;
        // a handled release is consumed.
        if (mouse->button() == Qt::LeftButton && m_address->rect().contains(mouse->position().toPoint())) {
            urlOpener()(address());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
