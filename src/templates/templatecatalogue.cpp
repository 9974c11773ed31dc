/*
 * Maps each installer option from 1 to 25 to a template folder, an Arabic caption and the pictures
 * its page shows, and builds the paths of its page, images folder and preview under the data
 * folder. Options up to kLastOldTemplateOption run backwards over folders 12 to 1, and later
 * options use the folder of their own number. The caption and picture table is indexed by option
 * minus one, so each public lookup first checks isTemplateOption and returns an empty string or
 * list for any other number.
 */
#include "templatecatalogue.h"

#include "paths.h"

#include <array>

namespace quorvel {

namespace {

// The table's size follows the last option number, so adding an option means raising
// kLastTemplateOption and adding one row below.
constexpr int kOptionCount = kLastTemplateOption;

struct OptionEntry {
    const char *caption;
    // Plain ASCII names, read with fromLatin1. An empty string means the page shows no pictures,
    // as for options 18 and 23.
    const char *pictures; // file names, separated by blanks
};

// One entry an option, in option order. Each list is the set of pictures that the page
// of the option's folder refers to; a test reads the pages to keep the two in step.
const std::array<OptionEntry, kOptionCount> &entries()
{
    // Function-local static, built once on the first call and shared by every lookup after that.
    static const std::array<OptionEntry, kOptionCount> table = {{
        /*  1, folder 12 */ {"القالب الأول", "bar.gif car.png tick.gif tools.png"},
        /*  2, folder 11 */ {"القالب الثاني", "cake.png checks.gif garden.png heart.gif"},
        /*  3, folder 10 */ {"القالب الثالث", "dot.gif stadium.png stripes.gif"},
        /*  4, folder  9 */ {"القالب الرابع", "clinic.png ok.gif phone.gif tooth.png"},
        /*  5, folder  8 */ {"القالب الخامس", "author.png header.png post.png"},
        /*  6, folder  7 */ {"القالب السادس", "arrow.gif city.png desert.png mountains.png sea.png"},
        /*  7, folder  6 */ {"القالب السابع", "dish.png leaf.gif line.gif tea.png"},
        /*  8, folder  5 */ {"القالب الثامن", "moon.gif mosque.png pattern.gif"},
        /*  9, folder  4 */ {"القالب التاسع", "field.png lead.png market.png"},
        /* 10, folder  3 */ {"القالب العاشر", "logo.png pupils.png star.gif"},
        /* 11, folder  2 */ {"القالب الحادي عشر", "check.gif office.png top.png"},
        /* 12, folder  1 */ {"القالب الثاني عشر", "bullet.gif me.png tile.gif"},
        /* 13 */ {"القالب الثالث عشر", "fast.gif help.gif safe.gif screen.png"},
        /* 14 */ {"القالب الرابع عشر", "bag.png cart.gif gift.png mug.png top.png watch.png"},
        /* 15 */ {"القالب الخامس عشر", "p1.png p2.png p3.png p4.png p5.png p6.png"},
        /* 16 */ {"القالب السادس عشر", "s1.png s2.png s3.png s4.png stage.png"},
        /* 17 */ {"القالب السابع عشر", "food.png hotel.png pool.png room.png star.gif"},
        /* 18 */ {"القالب الثامن عشر", ""},
        /* 19 */ {"القالب التاسع عشر", "hands.png heart.gif leaf.gif star.gif"},
        /* 20 */ {"القالب العشرون", "c1.png c2.png c3.png c4.png div.gif shelf.png"},
        /* 21 */ {"القالب الحادي والعشرون", "beans.png cake.png cup.png dot.gif"},
        /* 22 */ {"القالب الثاني والعشرون", "line.gif scales.png"},
        /* 23 */ {"القالب الثالث والعشرون", ""},
        /* 24 */ {"القالب الرابع والعشرون", "city.png h1.png h2.png h3.png pin.gif"},
        /* 25 */ {"القالب الخامس والعشرون", "app.png i1.gif i2.gif i3.gif"},
    }};
    return table;
}

QString templateFolderPath(const QString &dataFolder, int option)
{
    // Option 3 gives <dataFolder>/templ/10, because templateFolderOf maps it to 12 + 1 − 3.
    return joinPath(joinPath(dataFolder, QStringLiteral("templ")), QString::number(templateFolderOf(option)));
}

} // namespace

bool isTemplateOption(int option)
{
    return option >= kFirstTemplateOption && option <= kLastTemplateOption;
}

TemplateSet templateSetOf(int option)
{
    // Only the upper bound is compared: 12 and below count as Old, everything above as New.
    return option <= kLastOldTemplateOption ? TemplateSet::Old : TemplateSet::New;
}

int firstTemplateOption(TemplateSet set)
{
    return set == TemplateSet::Old ? kFirstOldTemplateOption : kFirstNewTemplateOption;
}

int templateFolderOf(int option)
{
    if (!isTemplateOption(option))
        return 0;
    // Reverses the old set: option 1 gives 13 − 1 = 12 and option 12 gives 1, while option 13
    // stays 13.
    return option <= kLastOldTemplateOption ? kLastOldTemplateOption + 1 - option : option;
}

QString templateOptionCaption(int option)
{
    if (!isTemplateOption(option))
        return QString();
    // Row option − 1, so option 1 reads row 0. Captions are Arabic, hence UTF-8 decoding.
    return QString::fromUtf8(entries()[option - 1].caption);
}

QStringList templatePictures(int option)
{
    if (!isTemplateOption(option))
        return QStringList();
    // SkipEmptyParts makes an empty row give an empty list rather than one empty name, and keeps
    // doubled blanks from adding empty names.
    return QString::fromLatin1(entries()[option - 1].pictures).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString templatePagePath(const QString &dataFolder, int option)
{
    return joinPath(templateFolderPath(dataFolder, option), QStringLiteral("index.htm"));
}

QString templateImagesFolder(const QString &dataFolder, int option)
{
    return joinPath(templateFolderPath(dataFolder, option), QStringLiteral("images"));
}

QString templatePreviewPath(const QString &dataFolder, int option)
{
    // Previews are keyed by option number, not folder: option 1 is tmpl/1.jpg although its page
    // lies in templ/12.
    return joinPath(joinPath(dataFolder, QStringLiteral("tmpl")), QString::number(option) + QStringLiteral(".jpg"));
}

} // namespace quorvel
