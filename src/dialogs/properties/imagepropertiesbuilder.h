#pragma once

#include <htmlelement.h>
#include <imagesfolder.h>

#include <QList>
#include <QString>

#include <optional>

// What the picture properties dialog computes without a window: whether it edits a
// picture or inserts one, the alignment list, what OK does with the source, and the
// attribute changes or the tag it writes.
namespace quorvel {

// One entry of the alignment list: what the user reads, what the attribute gets
// ("Default": the attribute is left alone).
struct ImageAlignChoice {
    QString caption;
    QString value;
};
const QList<ImageAlignChoice> &imageAlignChoices();
// The entry that shows a picture's align attribute: its own value (in any case), else the
// first entry, "الأصل", which leaves it alone.
int imageAlignIndex(const QString &alignAttribute);

// A selection of type "Control" holding a still picture (IMG without dynsrc) is edited;
// anything else opens the dialog to insert a new picture.
bool editsPicture(const QString &selectionType, const HtmlElement &element);

// The text of a size box: the attribute when it is a whole number, else the size the
// picture is shown at (a percentage or a missing attribute leaves that as the only number).
QString imageDimensionText(const QString &attribute, int shownPixels);

// A typed number as the attribute takes it, when it is a 32-bit integer; nothing otherwise.
std::optional<QString> int32Text(const QString &typed);

// What OK does with the source.
struct SourcePlan {
    enum Action {
        Keep,     // src stays as it is (edit) / nothing to insert (insert)
        Write,    // src = `value` as written
        CopyFile, // copy the file at `value` into the images folder; src = its reference
    };
    Action action = Keep;
    QString value;
};
// A readable local file is copied (a file already in the images folder is not copied, but
// still referred to from there). A source the user did not change that is no readable
// local file keeps its src; a changed one is written (address) or copied (a path, which
// then reports why it cannot be).
SourcePlan planImageSource(const QString &typed, bool changedByUser, const QString &pageFolder);

// The other boxes of the dialog.
struct ImageProperties {
    QString alt;
    QString lowsrc;
    QString align; // the value of the chosen entry; empty when none is chosen
    QString border;
    QString hspace;
    QString vspace;
    bool fixedSize = false;
    QString height;
    QString width;
};

// The changes OK makes to an edited picture (src first, when given): alt and border as
// typed; lowsrc (an empty one removed); align unless "Default" (removed when empty; an
// alignment the picture already has, in any case, left as written); hspace, vspace and,
// with a fixed size, height and width only when they are 32-bit integers.
QList<AttributeChange> imageAttributeChanges(const ImageProperties &p, const std::optional<QString> &src,
                                             const QString &currentAlign);

// The tag of a new picture:
// <IMG SRC="{src}" border="{border}" alt="{alt}"{ align}{ hspace}{ vspace}{ width height}>
// with each optional part written as imageAttributeChanges would write it.
QString buildImageTag(const ImageProperties &p, const QString &src);

} // namespace quorvel
