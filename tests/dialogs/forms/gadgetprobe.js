// Looks at and works the gadgets in a preview page, as a visitor would. Each function
// returns plain values for the test to compare.
var gadgetProbe = {
    buttons: function () {
        var values = [];
        var inputs = document.querySelectorAll("input[type=button]");
        for (var i = 0; i < inputs.length; i++)
            values.push(inputs[i].name + "=" + inputs[i].value);
        return values.join("|");
    },
    pressButton: function (name) {
        document.getElementsByName(name)[0].click();
        return true;
    },
    // Clicks the calculator's keys by their captions; returns the display.
    calculate: function (keys) {
        var cells = document.querySelectorAll("td");
        keys.forEach(function (key) {
            for (var i = 0; i < cells.length; i++) {
                if (cells[i].textContent == key && cells[i].id != "result") {
                    cells[i].dispatchEvent(new MouseEvent("mouseover", {bubbles: true}));
                    cells[i].click();
                    return;
                }
            }
            throw new Error("no key " + key);
        });
        return document.getElementById("result").textContent;
    },
    clock: function () {
        var clock = document.getElementById("liveclock");
        return clock ? clock.innerText : "";
    },
    // Types the words into the form's field and presses its button.
    search: function (form, words) {
        var f = document.forms[form];
        f.searchwords.value = words;
        f.querySelector("input[type=submit]").click();
        return true;
    },
    chooseColour: function (index) {
        var list = document.getElementsByName("clr")[0];
        list.selectedIndex = index;
        list.dispatchEvent(new Event("change"));
        return getComputedStyle(document.body).backgroundColor;
    },
    bodyText: function () {
        return document.body.innerText;
    },
    hiddenSaved: function () {
        var field = document.getElementsByName("saved")[0];
        return field ? field.type + "=" + field.value : "";
    },
    sheet: function () {
        var sheet = document.getElementById("Spreadsheet1");
        var grid = sheet ? sheet.querySelector("table") : null;
        return grid ? [grid.offsetWidth, grid.offsetHeight, grid.rows.length] : [];
    }
};
