// Finding text in the design view for the find dialog. The page's visible text is read
// as one string per run of inline content (a match never crosses a block boundary), so
// a word split over several elements, <b>كل</b>مة, is still found.
(function () {
    'use strict';

    const SKIP = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEMPLATE', 'TITLE', 'HEAD', 'OBJECT', 'SELECT', 'TEXTAREA']);
    const INLINE = new Set(['A', 'ABBR', 'B', 'BDI', 'BDO', 'BIG', 'CITE', 'CODE', 'DFN', 'EM', 'FONT', 'I',
        'KBD', 'LABEL', 'MARK', 'Q', 'S', 'SAMP', 'SMALL', 'SPAN', 'STRIKE', 'STRONG', 'SUB', 'SUP', 'TT',
        'U', 'VAR', 'WBR', 'INS', 'DEL', 'NOBR']);
    const WORD = /[\p{L}\p{N}\p{M}_]/u;

    // Elements whose text is not page text; the walk leaves out their whole subtree.
    function skipped(el) {
        return SKIP.has(el.tagName) || el.hasAttribute('data-qv-artefact');
    }

    // Text of the body: `text` with a "\n" at every block change, and for each text node
    // where its characters start in `text`.
    function index() {
        const nodes = [];
        const parts = [];
        let length = 0;
        let current = null;
        (function walk(parent, block) {
            for (let n = parent.firstChild; n; n = n.nextSibling) {
                if (n.nodeType === Node.TEXT_NODE) {
                    if (block !== current) { parts.push('\n'); ++length; current = block; }
                    nodes.push({ node: n, start: length });
                    parts.push(n.data);
                    length += n.data.length;
                } else if (n.nodeType === Node.ELEMENT_NODE && !skipped(n)) {
                    walk(n, INLINE.has(n.tagName) ? block : n);
                }
            }
        })(document.body, document.body);
        return { text: parts.join('').replace(/\u00a0/g, ' '), nodes };
    }

    // Folds case without changing the length, so positions stay valid.
    function fold(s) {
        const low = s.toLowerCase();
        if (low.length === s.length) return low;
        let out = '';
        for (const ch of s) {
            const c = ch.toLowerCase();
            out += c.length === ch.length ? c : ch;
        }
        return out;
    }

    // The first entry of idx.nodes for which before(entry) is false (entries are in
    // document order).
    function firstNotBefore(idx, before) {
        let lo = 0, hi = idx.nodes.length;
        while (lo < hi) {
            const mid = (lo + hi) >> 1;
            if (before(idx.nodes[mid])) lo = mid + 1; else hi = mid;
        }
        return lo;
    }

    // Offset in the index text of a DOM point (the first text position at or after it).
    function offsetOf(idx, container, offset) {
        if (container.nodeType === Node.TEXT_NODE) {
            const own = idx.nodes.find(e => e.node === container);
            if (own) return own.start + offset;
        }
        const probe = document.createRange();
        probe.setStart(container, offset);
        const i = firstNotBefore(idx, e => probe.comparePoint(e.node, 0) < 0);
        return i < idx.nodes.length ? idx.nodes[i].start : idx.text.length;
    }

    // The text node and offset of a position in the index text; at the end of a node
    // when preferEnd and the position lies between two nodes.
    function pointAt(idx, pos, preferEnd) {
        const i = firstNotBefore(idx, e => e.start + e.node.data.length < pos
            || (!preferEnd && e.start + e.node.data.length === pos));
        const hit = idx.nodes[i];
        if (!hit || pos < hit.start) return null;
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
