/*
 * Builds the modal about dialog from three centred labels and an OK button, and reads the
 * program's web address from the settings, with the address the build defines as the default.
 */
#include "aboutbox.h"

#include <settingsstore.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel::shell {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("حول البرنامج"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    auto *name = new QLabel(QStringLiteral("برنامج Zelvani"), this);
    name->setObjectName(QStringLiteral("lblName"));
    QFont big(QStringLiteral("Tahoma"));
    // A fractional point size needs setPointSizeF; setPointSize takes whole points only.
    big.setPointSizeF(20.25);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);

    // The version text is fixed at build time by the QUORVEL_VERSION macro, not read at run time.
    auto *version = new QLabel(QStringLiteral("الإصدار ") + QStringLiteral(QUORVEL_VERSION), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);

    auto *what = new QLabel(QStringLiteral("محرر لتصميم صفحات الويب العربية: تصميم مرئي، وشفرة HTML ملونة، ومعاينة في المستعرض."), this);
    what->setObjectName(QStringLiteral("lblDescription"));
    what->setWordWrap(true);
    what->setAlignment(Qt::AlignCenter);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(what);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QUrl programWebSite()
{
    // The settings value is used when present; the build's address is only the fallback passed to
    // GetSettingValue.
    const QString configured = quorvel::GetSettingValue(QStringLiteral("Program"), QStringLiteral("WebSite"),
                                                        QStringLiteral(QUORVEL_WEBSITE));
    // StrictMode makes parsing fail on stray characters instead of repairing them; trimming first
    // keeps surrounding blanks from causing that failure.
    const QUrl url(configured.trimmed(), QUrl::StrictMode);
    // A text without a scheme, such as a bare host name, is refused, so callers get an empty URL
    // rather than one that cannot be opened.
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    return url;
}

} // namespace quorvel::shell
