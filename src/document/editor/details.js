// ShowDetails: makes visible what a page holds but does not show: the edges of tables
// and cells without borders, positioned blocks, forms, named anchors and comments.
// Everything shown is display only: one injected style sheet plus small comment
// markers, all marked as artefacts, so the page's HTML does not change.
(function () {
    'use strict';

    const CSS = [
        'table:not([border]), table[border="0"], table[border=""]',
        '{ outline: 1px dashed #a0a0a0 !important; outline-offset: -1px; }',
        'table:not([border]) > * > tr > td, table:not([border]) > * > tr > th,',
        'table[border="0"] > * > tr > td, table[border="0"] > * > tr > th,',
        'table[border=""] > * > tr > td, table[border=""] > * > tr > th',
        '{ outline: 1px dotted #b8b8b8 !important; outline-offset: -1px; }',
        'body [style*="absolute" i]:not([data-qv-artefact]), body [style*="relative" i]:not([data-qv-artefact])',
        '{ outline: 1px dashed #4070c0 !important; }',
        'form { outline: 1px dashed #c04040 !important; outline-offset: 1px; }',
        'a[name]:not([href])::before { content: "\\2693"; font: 10px sans-serif; color: #3060a0;',
        '  border: 1px solid #3060a0; background: #eef3ff; padding: 0 1px; margin: 0 1px; }',
        '[data-qv-comment] { display: inline-block; font: 10px sans-serif; line-height: 12px;',
        '  color: #606060; border: 1px solid #a0a0a0; background: #ffffe0; padding: 0 2px;',
        '  margin: 0 1px; cursor: default; user-select: none; }',
    ].join('\n');

    let sheet = null;
    let observer = null;

    function addMarkers(root) {
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_COMMENT);
        const comments = [];
        for (let n = walker.nextNode(); n; n = walker.nextNode()) comments.push(n);
        for (const comment of comments) {
            const prev = comment.previousSibling;
            if (prev && prev.nodeType === Node.ELEMENT_NODE && prev.hasAttribute('data-qv-comment')) continue;
            if (comment.parentElement && comment.parentElement.closest('[data-qv-artefact],script,style,title,head'))
                continue;
            const marker = document.createElement('span');
            qv.markArtefact(marker);
            marker.setAttribute('data-qv-comment', '');
            marker.setAttribute('contenteditable', 'false');
            marker.title = comment.data;
            marker.textContent = '!';
            comment.before(marker);
        }
    }

    function removeMarkers() {
        for (const m of Array.from(document.querySelectorAll('[data-qv-comment]'))) m.remove();
    }

    // Keeps markers beside the comments as the page changes: new comments get one, and a
    // marker whose comment went goes too.
    function refresh(records) {
        const own = n => n.nodeType === Node.ELEMENT_NODE && n.hasAttribute('data-qv-artefact');
        let changed = false;
        for (const r of records)
            for (const n of [...r.addedNodes, ...r.removedNodes])
                if (!own(n)) changed = true;
        if (!changed) return;
        for (const m of Array.from(document.querySelectorAll('[data-qv-comment]'))) {
            const next = m.nextSibling;
            if (!next || next.nodeType !== Node.COMMENT_NODE) m.remove();
        }
        if (document.body) addMarkers(document.body);
    }

    function show(on) {
        if (on && !sheet) {
            sheet = document.createElement('style');
            qv.markArtefact(sheet);
            sheet.textContent = CSS;
            (document.head || document.documentElement).appendChild(sheet);
            if (document.body) addMarkers(document.body);
            observer = new MutationObserver(refresh);
            observer.observe(document.documentElement, { childList: true, subtree: true });
        } else if (!on && sheet) {
            observer.disconnect();
            observer = null;
            sheet.remove();
            sheet = null;
            removeMarkers();
        }
    }

    // What is shown now: whether the details are on, and the texts of the comments
    // that have a marker.
    qv.api.shownDetails = function () {
        return {
            on: !!sheet,
            comments: Array.from(document.querySelectorAll('[data-qv-comment]')).map(m => m.title),
        };
    };

    qv.onStateChanged(() => qv.onReady(() => show(!!qv.state.showDetails)));
    qv.onReady(() => show(!!qv.state.showDetails));
})();
