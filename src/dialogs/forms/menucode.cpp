#include "menucode.h"

#include "attributevalues.h"

namespace quorvel::forms {

namespace {

// The script part: its behaviour is the menu's contract (an option value "address;code",
// code 0 this frame, 1 the whole window, 2 a new window; an empty value goes nowhere).
constexpr const char *kScriptLines[] = {
    ".<script language=\"JavaScript\">",
    "<!--",
    "function MenuRedirect(menu){",
    "var itemselected=menu.options[menu.options.selectedIndex].value;",
    "if(itemselected==\"\") return;",
    "var menuitem=itemselected.split(\";\");",
    "if(menuitem[1]==\"0\") self.location=menuitem[0];",
    "if(menuitem[1]==\"1\") top.location=menuitem[0];",
    "if(menuitem[1]==\"2\") window.open(menuitem[0]);",
    "}",
    "//-->",
    "</script>",
};

} // namespace

QString GenerateMenuCode(const QString &name, const QList<MenuItem> &items, const MenuStyle &style)
{
    const QLatin1String crlf("\r\n");
    QString code;
    for (const char *line : kScriptLines)
        code += QLatin1String(line) + crlf;
    code += QLatin1String("<select name=\"") + insideQuotes(name) + QLatin1String("\" size=\"1\"")
        + menuStyleAttribute(style) + QLatin1String(" onChange=\"MenuRedirect(this);\">") + crlf;
    for (const MenuItem &item : items) {
        code += QLatin1String("<option value=\"") + insideQuotes(item.value) + QLatin1String("\">") + item.text
            + QLatin1String("</option>") + crlf;
    }
    code += QLatin1String("</select>");
    return code;
}

} // namespace quorvel::forms
