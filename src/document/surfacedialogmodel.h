#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The logic of the design view's find, link and picture dialogs, free of widgets: what
// they build from the user's input and what they send to the editor script.
namespace quorvel {

// Text made safe inside a double-quoted attribute value or as element content.
QString escapeHtmlAttribute(const QString &value);
QString escapeHtmlText(const QString &text);

// A new link at the caret: <a href="address" target="target">text</a>; the address is
// the text when no text is given; no target attribute when the target is empty.
struct LinkInput {
    QString address;
    QString target;
    QString text;
};
QString buildLinkHTML(const LinkInput &input);

// The targets offered by the link dialog (the first, empty, means none).
QStringList linkTargets();

// A new picture: <img src="source" alt="alternative">; no alt attribute when empty.
struct ImageInput {
    QString source;
    QString alternative;
};
QString buildImageHTML(const ImageInput &input);

// The address a page uses for a picture file chosen on disk: relative, with "/", when the
// picture lies in the page's folder or below it; otherwise a file URL. A page without a
// file yet gets the file URL.
QString pictureAddress(const QString &pagePath, const QString &pictureFile);

// One search of the find dialog, as the editor script takes it.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool fromStart = false; // from the top of the page instead of after the selection
    QJsonObject toJson() const;
};

} // namespace quorvel
