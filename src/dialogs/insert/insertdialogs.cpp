/*
 * Maps form names to dialog factories in a single table. The names are listed in table order, and
 * a dialog is opened by exact name through showModeless, which receives the name as key and a
 * lambda that builds a new dialog.
 */
#include "insertdialogs.h"

#include "frmaddlink.h"
#include "frmaddlist.h"
#include "frmbookmark.h"
#include "frmdate.h"
#include "frmemail.h"
#include "frmsymbols.h"
#include "frmtables.h"
#include "frmwizmarquee.h"
#include "modeless.h"

#include <array>
#include <functional>

namespace quorvel {

namespace {

struct Opener {
    const char *name;
    QDialog *(*make)(DocumentHost &host);
};

// A captureless function template, so each instance fits Opener's plain function pointer.
template <class D>
QDialog *make(DocumentHost &host)
{
    return new D(host);
}

constexpr std::array kOpeners = {
    Opener{"frmTables", &make<frmTables>},     Opener{"frmaddlink", &make<frmaddlink>},
    Opener{"frmEMail", &make<frmEMail>},       Opener{"frmbookmark", &make<frmbookmark>},
    Opener{"frmaddlist", &make<frmaddlist>},   Opener{"frmDate", &make<frmDate>},
    Opener{"frmSymbols", &make<frmSymbols>},   Opener{"frmwizMarquee", &make<frmwizMarquee>},
};

} // namespace

QStringList insertDialogNames()
{
    QStringList names;
    for (const Opener &o : kOpeners)
        names << QLatin1String(o.name);
    return names;
}

QDialog *showInsertDialog(const QString &name, DocumentHost &host)
{
    for (const Opener &o : kOpeners) {
        // The match is case-sensitive: "frmtables" finds nothing, and the function returns
        // nullptr.
        if (name == QLatin1String(o.name))
            return showModeless(&host, QByteArray(o.name), [&host, &o] { return o.make(host); });
    }
    return nullptr;
}

} // namespace quorvel
