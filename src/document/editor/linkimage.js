// What the link and picture dialogs need of the page: what the selection holds, and the
// changes they make to it. Values arrive as JSON arguments and go into the page through
// the DOM only. Each change is one undo step.
(function () {
    'use strict';

    function elementOf(node) {
        if (!node) return null;
        return node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    }

    function currentRange() {
        return qv.selectionRange();
    }

    function linkAround(node) {
        const el = elementOf(node);
        const a = el ? el.closest('a[href]') : null;
        return a && document.body.contains(a) ? a : null;
    }

    // kind: "edit" (an existing link under the caret, around the selection or the selected
    // picture), "wrap" (selected text or a selected picture becomes a link), "insert" (a
    // caret outside links: a new link is inserted there) or "none".
    function linkContext() {
        if (!document.body) return { kind: 'none' };
        if (qv.selectionType() === 'Control') {
            const ctrl = qv.controlElement();
            if (!ctrl || ctrl.tagName !== 'IMG') return { kind: 'none' };
            const a = linkAround(ctrl);
            return a ? { kind: 'edit', anchor: a } : { kind: 'wrap', picture: ctrl };
        }
        const range = currentRange();
        if (!range || !document.body.contains(range.commonAncestorContainer)) return { kind: 'none' };
        const a = linkAround(range.startContainer);
        if (a && (range.collapsed || linkAround(range.endContainer) === a)) return { kind: 'edit', anchor: a };
        return range.collapsed ? { kind: 'insert' } : { kind: 'wrap', range };
    }

    qv.api.linkContext = function () {
        const c = linkContext();
        const range = currentRange();
        return {
            kind: c.kind,
            href: c.anchor ? c.anchor.getAttribute('href') || '' : '',
            target: c.anchor ? c.anchor.getAttribute('target') || '' : '',
            text: c.anchor ? c.anchor.textContent : (c.kind === 'wrap' && range ? range.toString() : ''),
        };
    };

    function setTarget(a, target) {
        if (target) a.setAttribute('target', target);
        else a.removeAttribute('target');
    }

    // Applies the link dialog to the selection. An empty address on an existing link
    // removes the link and keeps its content. The "insert" case goes through pasteHTML.
    qv.api.applyLink = function (href, target) {
        const c = linkContext();
        href = String(href || '');
        target = String(target || '');
        if (c.kind === 'edit') {
            const a = c.anchor;
            qv.step('HYPERLINK', () => {
                if (!href) { a.replaceWith(...Array.from(a.childNodes)); return; }
                a.setAttribute('href', href);
                setTarget(a, target);
            });
        } else if (c.kind === 'wrap' && href) {
            qv.step('HYPERLINK', () => {
                if (c.picture) {
                    const a = document.createElement('a');
                    a.setAttribute('href', href);
                    setTarget(a, target);
                    c.picture.before(a);
                    a.appendChild(c.picture);
                    return;
                }
                // The engine's own link command splits the selection at block
                // boundaries and links each part; a unique placeholder finds them.
                const mark = 'qv-link-' + Math.random().toString(36).slice(2);
                document.execCommand('createLink', false, mark);
                for (const a of Array.from(document.querySelectorAll('a[href]')))
                    if (a.getAttribute('href') === mark) { a.setAttribute('href', href); setTarget(a, target); }
            });
        } else {
            return false;
        }
        qv.notifyDisplayChanged();
        return true;
    };

    // The selected picture ("edit"), a place to insert one ("insert") or neither.
    qv.api.imageContext = function () {
        if (!document.body) return { kind: 'none' };
        if (qv.selectionType() === 'Control') {
            const ctrl = qv.controlElement();
            if (!ctrl || ctrl.tagName !== 'IMG') return { kind: 'none' };
            return { kind: 'edit', handle: qv.handle(ctrl), src: ctrl.getAttribute('src') || '', alt: ctrl.getAttribute('alt') || '' };
        }
        const range = currentRange();
        return range && document.body.contains(range.commonAncestorContainer) ? { kind: 'insert' } : { kind: 'none' };
    };

    qv.api.updateImage = function (handle, src, alt) {
        const img = qv.byHandle(handle);
        if (!img || img.tagName !== 'IMG') return false;
        qv.step('IMAGE', () => {
            img.setAttribute('src', String(src || ''));
            if (alt) img.setAttribute('alt', String(alt));
            else img.removeAttribute('alt');
        });
        qv.notifyDisplayChanged();
        return true;
    };
})();
