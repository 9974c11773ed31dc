#include "sitepanel.h"

#include "frmweb.h"
#include "sitetree.h"

#include <messages.h>

#include <QPushButton>
#include <QStyle>

namespace quorvel::shell {

namespace {

// Lengths of the panel's layout, in pixels (15 twips each).
constexpr int kPanelWidth = 141;   // 2115 twips
constexpr int kBelowTree = 47;     // 700 twips under the tree
constexpr int kAboveStatus = 100;  // 1500 twips from the labels' top to the status bar's
constexpr int kEdge = 4;

QPushButton *panelLabel(QWidget *parent, const char *name, const QString &text, const QString &description)
{
    // A flat button: looks like a label, yet takes the keyboard and is a button to
    // assistive technology.
    auto *label = new QPushButton(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFlat(true);
    label->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(15.75);
    label->setFont(font);
    label->setAccessibleName(text);
    label->setAccessibleDescription(description);
    label->adjustSize();
    return label;
}

} // namespace

SitePanel::SitePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pLeft"));
    setAccessibleName(QStringLiteral("شجرة الملفات"));
    setFixedWidth(kPanelWidth);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);

    tvW = new SiteTree(this);
    Label1 = panelLabel(this, "Label1", QStringLiteral("فتح..."), QStringLiteral("اختيار مجلد الموقع"));
    Label2 = panelLabel(this, "Label2", QStringLiteral("X"), QStringLiteral("إخفاء شجرة الملفات"));
    connect(Label1, &QPushButton::clicked, this, &SitePanel::chooseSite);
    connect(Label2, &QPushButton::clicked, this, &QWidget::hide);
}

void SitePanel::setStatusBar(QWidget *staProp)
{
    m_staProp = staProp;
    placeChildren();
}

void SitePanel::chooseSite()
{
    const QString folder = ChooseSiteFolder(window(), SiteTree::keyOf(tvW->root()));
    if (folder.isEmpty())
        return;
    QString error;
    if (!tvW->LoadWeb(folder, &error))
        showMessage(window(), {QMessageBox::Warning, error});
}

void SitePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void SitePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeChildren();
}

void SitePanel::placeChildren()
{
    const int treeHeight = qMax(0, height() - kBelowTree);
    tvW->setGeometry(0, 0, width(), treeHeight);
    // The labels' top follows the status bar, measured in the main window; they stay in
    // the strip under the tree whatever the bars above the panel take.
    const int labelHeight = qMax(Label1->height(), Label2->height());
    int top = height() - labelHeight;
    if (m_staProp && m_staProp->window() == window())
        top = m_staProp->mapTo(window(), QPoint(0, 0)).y() - kAboveStatus;
    top = qBound(qMin(treeHeight, height() - labelHeight), top, qMax(0, height() - labelHeight));
    const QRect area = rect();
    const auto place = [&](QPushButton *label, Qt::Alignment side) {
        const QRect wanted = QStyle::alignedRect(layoutDirection(), side, label->size(),
                                                 area.adjusted(kEdge, 0, -kEdge, 0));
        label->move(wanted.x(), top);
    };
    place(Label1, Qt::AlignLeading);
    place(Label2, Qt::AlignTrailing);
}

} // namespace quorvel::shell
