/*
 * Connects the FINDTEXT, HYPERLINK and IMAGE commands to the program's dialogs, each registered
 * with a run function and a status function. HYPERLINK and IMAGE read a context from the surface:
 * kind "none" disables them, and otherwise the kind decides whether new markup is pasted or the
 * current link or picture is changed. A dialog is created for each run, parented to the surface,
 * and deleted when it finishes.
 */
#include "surfacedialogs.h"

#include "dhtmledit.h"
#include "finddialog.h"
#include "imagedialog.h"
#include "linkdialog.h"
#include "surfacedialogmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// The surface's commands that need a dialog of the program: FINDTEXT, HYPERLINK and
// IMAGE. The link and picture dialogs are window-modal and return at once; their
// result is applied when the user confirms. With the "do not prompt" option and a value,
// HYPERLINK and IMAGE apply that value as the address without a dialog.

namespace {

QString kindOf(const QJsonObject &context)
{
    const QString kind = context.value(QStringLiteral("kind")).toString();
    // A missing or empty kind counts as "none", so the command is disabled.
    return kind.isEmpty() ? QStringLiteral("none") : kind;
}

QJsonObject linkContext(DHTMLEdit &surface)
{
    return surface.linkContext();
}

QJsonObject imageContext(DHTMLEdit &surface)
{
    return surface.imageContext();
}

int statusOf(const QJsonObject &context)
{
    return kindOf(context) == QLatin1String("none") ? DHTMLEdit::Disabled : DHTMLEdit::Enabled;
}

void applyLink(DHTMLEdit &surface, const QString &kind, const QString &address, const QString &target)
{
    // Inserting with an empty address pastes nothing; for an edit, the address goes to the surface
    // even when it is empty.
    if (kind == QLatin1String("insert")) {
        if (!address.isEmpty())
            surface.pasteHTML(quorvel::buildLinkHTML({address, target, QString()}));
        return;
    }
    surface.applyLink(address, target);
}

void applyImage(DHTMLEdit &surface, const QJsonObject &context, const QString &source, const QString &alternative)
{
    // An empty source does nothing, for an edit and an insert alike.
    if (source.isEmpty())
        return;
    if (kindOf(context) == QLatin1String("edit")) {
        surface.updateImage(quint64(context.value(QStringLiteral("handle")).toDouble()), source, alternative);
    } else {
        surface.pasteHTML(quorvel::buildImageHTML({source, alternative}));
    }
}

// Shows a dialog modal to the surface's window and runs `apply` when it is confirmed.
template <typename Dialog, typename Apply>
void openDialog(DHTMLEdit &surface, Dialog *dialog, Apply apply)
{
    // If the surface is gone when the dialog is confirmed, the guard skips apply; the surface is
    // also the connection's context, so the connection ends with it.
    QPointer<DHTMLEdit> guard(&surface);
    QObject::connect(dialog, &QDialog::accepted, &surface, [guard, dialog, apply] {
        if (guard)
            apply(*guard, *dialog);
    });
    // The dialog is freed whether it was accepted or rejected.
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setWindowModality(Qt::WindowModal);
    // open() returns at once, so the run function reports true before the user decides.
    dialog->open();
}

QVariant runHyperlink(DHTMLEdit &surface, int option, const QVariant &value)
{
    const QJsonObject context = linkContext(surface);
    const QString kind = kindOf(context);
    if (kind == QLatin1String("none"))
        return false;
    // The value becomes the address, and the link's current target is kept.
    if (option == DHTMLEdit::DontPromptUser) {
        applyLink(surface, kind, value.toString().trimmed(), context.value(QStringLiteral("target")).toString());
        return true;
    }
    auto *dialog = new LinkDialog(kind == QLatin1String("edit"), &surface);
    dialog->setAddress(context.value(QStringLiteral("href")).toString());
    dialog->setTarget(context.value(QStringLiteral("target")).toString());
    // kind is captured now, so the context as it was when the dialog opened decides insert or edit
    // at confirmation.
    openDialog(surface, dialog, [kind](DHTMLEdit &s, LinkDialog &d) { applyLink(s, kind, d.address(), d.target()); });
    return true;
}

QVariant runImage(DHTMLEdit &surface, int option, const QVariant &value)
{
    const QJsonObject context = imageContext(surface);
    if (kindOf(context) == QLatin1String("none"))
        return false;
    if (option == DHTMLEdit::DontPromptUser) {
        // The value becomes the source, and the picture's current alt text is kept.
        applyImage(surface, context, value.toString().trimmed(), context.value(QStringLiteral("alt")).toString());
        return true;
    }
    auto *dialog = new ImageDialog(surface.CurrentDocumentPath(), &surface);
    dialog->setSource(context.value(QStringLiteral("src")).toString());
    dialog->setAlternative(context.value(QStringLiteral("alt")).toString());
    // The whole context is captured, so an edit uses the handle read when the dialog opened.
    openDialog(surface, dialog, [context](DHTMLEdit &s, ImageDialog &d) {
        applyImage(s, context, d.source(), d.alternative());
    });
    return true;
}

} // namespace

void installDialogCommands(DHTMLEdit *surface)
{
    surface->registerNativeCommand(
        QStringLiteral("FINDTEXT"),
        {[](DHTMLEdit &s, int, const QVariant &) { return QVariant(FindDialog::showFor(&s) != nullptr); },
         [](DHTMLEdit &s) { return s.isLoaded() ? int(DHTMLEdit::Enabled) : int(DHTMLEdit::Disabled); }});
    surface->registerNativeCommand(
        QStringLiteral("HYPERLINK"),
        {runHyperlink, [](DHTMLEdit &s) { return statusOf(linkContext(s)); }});
    surface->registerNativeCommand(
        QStringLiteral("IMAGE"),
        {runImage, [](DHTMLEdit &s) { return statusOf(imageContext(s)); }});
}
