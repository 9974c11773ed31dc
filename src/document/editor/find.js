// Finding text in the design view for the find dialog. The page's visible text is read
// as one string per run of inline content (a match never crosses a block boundary), so
// a word split over several elements, <b>كل</b>مة, is still found.
(function () {
    'use strict';

    const SKIP = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEMPLATE', 'TITLE', 'HEAD', 'OBJECT', 'SELECT']);
    const INLINE = new Set(['A', 'ABBR', 'B', 'BDI', 'BDO', 'BIG', 'CITE', 'CODE', 'DFN', 'EM', 'FONT', 'I',
        'KBD', 'LABEL', 'MARK', 'Q', 'S', 'SAMP', 'SMALL', 'SPAN', 'STRIKE', 'STRONG', 'SUB', 'SUP', 'TT',
        'U', 'VAR', 'WBR', 'INS', 'DEL', 'NOBR']);
    const WORD = /[\p{L}\p{N}\p{M}_]/u;

    function skipped(el) {
        for (let e = el; e && e !== document.body; e = e.parentElement)
            if (SKIP.has(e.tagName) || e.hasAttribute('data-qv-artefact')) return true;
        return false;
    }

    function blockOf(node) {
        let e = node.parentElement;
        while (e && e !== document.body && INLINE.has(e.tagName)) e = e.parentElement;
        return e;
    }

    // Text of the body: `text` with a "\n" at every block change, and for each text node
    // where its characters start in `text`.
    function index() {
        const nodes = [];
        let text = '';
        let block = null;
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT, {
            acceptNode: n => (n.nodeType === Node.ELEMENT_NODE
                ? (skipped(n) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_SKIP)
                : NodeFilter.FILTER_ACCEPT),
        });
        for (let n = walker.nextNode(); n; n = walker.nextNode()) {
            const b = blockOf(n);
            if (b !== block) { text += '\n'; block = b; }
            nodes.push({ node: n, start: text.length });
            text += n.data.replace(/\u00a0/g, ' ');
        }
        return { text, nodes };
    }

    // Folds case without changing the length, so positions stay valid.
    function fold(s) {
        let out = '';
        for (const ch of s) {
            const low = ch.toLowerCase();
            out += low.length === ch.length ? low : ch;
        }
        return out;
    }

    // Offset in the index text of a DOM point (the first text position at or after it).
    function offsetOf(idx, container, offset) {
        const probe = document.createRange();
        for (const { node, start } of idx.nodes) {
            if (node === container) return start + offset;
            probe.setStart(container, offset);
            probe.setEnd(container, offset);
            if (probe.comparePoint(node, 0) >= 0) return start;
        }
        return idx.text.length;
    }

    function pointAt(idx, pos, preferEnd) {
        let hit = null;
        for (const entry of idx.nodes) {
            const end = entry.start + entry.node.data.length;
            if (pos >= entry.start && (pos < end || (preferEnd && pos === end))) { hit = entry; break; }
        }
        if (!hit) return null;
        return { node: hit.node, offset: pos - hit.start };
    }

    function isWordAt(text, start, length) {
        const before = start > 0 ? text[start - 1] : '';
        const after = text[start + length] || '';
        return !(before && WORD.test(before)) && !(after && WORD.test(after));
    }

    function select(a, b) {
        if (qv.selectionType() === 'Control') qv.clearControl();
        const range = document.createRange();
        range.setStart(a.node, a.offset);
        range.setEnd(b.node, b.offset);
        const sel = document.getSelection();
        sel.removeAllRanges();
        sel.addRange(range);
        const el = a.node.parentElement;
        if (el) el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        qv.notifyDisplayChanged();
    }

    // Selects the next occurrence of `what` after the selection (from the top when
    // fromStart); true when one was found.
    qv.api.findText = function (what, options) {
        const opts = options || {};
        if (!what || !document.body) return false;
        const needle = opts.matchCase ? String(what) : fold(String(what));
        const idx = index();
        const hay = opts.matchCase ? idx.text : fold(idx.text);
        let from = 0;
        const sel = document.getSelection();
        if (!opts.fromStart) {
            if (qv.selectionType() === 'Control') {
                const ctrl = qv.controlElement();
                const r = document.createRange();
                r.setStartAfter(ctrl);
                from = offsetOf(idx, r.startContainer, r.startOffset);
            } else if (sel && sel.rangeCount) {
                const r = sel.getRangeAt(0);
                from = offsetOf(idx, r.endContainer, r.endOffset);
            }
        }
        for (let at = hay.indexOf(needle, from); at >= 0; at = hay.indexOf(needle, at + 1)) {
            if (opts.wholeWord && !isWordAt(idx.text, at, needle.length)) continue;
            const a = pointAt(idx, at, false), b = pointAt(idx, at + needle.length, true);
            if (!a || !b) continue;
            select(a, b);
            return true;
        }
        return false;
    };

    // Selects from the start of the first occurrence of `from` to the end of the first
    // occurrence of `to` after it; with `to` empty, puts the caret before `from`.
    qv.api.selectBetween = function (from, to) {
        if (!from || !document.body) return false;
        const idx = index();
        const start = idx.text.indexOf(String(from));
        if (start < 0) return false;
        let end = start;
        if (to) {
            const at = idx.text.indexOf(String(to), start);
            if (at < 0) return false;
            end = at + String(to).length;
        }
        const a = pointAt(idx, start, false), b = pointAt(idx, end, true);
        if (!a || !b) return false;
        select(a, b);
        return true;
    };
})();
