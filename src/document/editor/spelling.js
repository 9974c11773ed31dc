// Spelling: replaces a misspelt word that the engine reported under a right click. The
// engine knows the word and its suggestions but replacing it through the engine would be
// an edit outside our undo history; here it is one step of it.
(function () {
    'use strict';

    // The text node and offset under a point of the view, or null.
    function textAt(x, y) {
        const range = document.caretRangeFromPoint(x, y);
        if (!range || range.startContainer.nodeType !== Node.TEXT_NODE || qv.isArtefact(range.startContainer))
            return null;
        return { node: range.startContainer, offset: range.startOffset };
    }

    // The occurrence of word in the node's text that touches offset (the caret may fall
    // at either end of the word, or next to it on its right-to-left side).
    function occurrenceAt(node, offset, word) {
        const text = node.data;
        let best = -1;
        for (let at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            if (offset >= at && offset <= at + word.length)
                return at;
            if (best < 0 || Math.abs(at - offset) < Math.abs(best - offset))
                best = at;
        }
        return best;
    }

    // The selection, when it holds exactly the word (the engine selects a misspelt word
    // when it is right-clicked), as a range inside one text node.
    function selectedWord(word) {
        const sel = getSelection();
        if (!sel.rangeCount)
            return null;
        const range = sel.getRangeAt(0);
        if (range.startContainer !== range.endContainer || range.startContainer.nodeType !== Node.TEXT_NODE)
            return null;
        if (range.toString() !== word)
            return null;
        return { node: range.startContainer, at: range.startOffset };
    }

    qv.api.replaceWordAt = function (x, y, word, replacement) {
        word = String(word);
        replacement = String(replacement);
        if (!word.length)
            return false;
        let place = selectedWord(word);
        if (!place) {
            const hit = textAt(Number(x), Number(y));
            const at = hit ? occurrenceAt(hit.node, hit.offset, word) : -1;
            if (at < 0)
                return false;
            place = { node: hit.node, at: at };
        }
        qv.step('spelling', function () {
            place.node.replaceData(place.at, word.length, replacement);
        });
        const caret = document.createRange();
        caret.setStart(place.node, Math.min(place.at + replacement.length, place.node.data.length));
        caret.collapse(true);
        const sel = getSelection();
        sel.removeAllRanges();
        sel.addRange(caret);
        return true;
    };
})();
