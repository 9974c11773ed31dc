// The editor script of the design view. It runs in its own isolated world (the page's
// scripts are switched off and cannot see it) and talks to DHTMLEdit through the web
// channel object "surface": requests come in as (id, JSON), answers and events go out
// as JSON text. No value is ever pasted into script text.
//
// What this file offers to the other editor modules (editor/*.js, loaded after this file
// in alphabetical order, all in the same world):
//
//   qv.registerCommand(name, {exec(value, option) -> any, status() -> 0|1|3|7|11})
//       ExecCommand/QueryStatus look a name up among the C++ native commands first, then
//       among the commands registered here, then in the built-in table below.
//   qv.api.<name> = function (...args) { return jsonValue; }
//       Functions C++ calls with DHTMLEdit::callScript(name, args).
//   qv.step(label, fn)
//       Runs fn as one step of the undo history (every DOM change fn makes, however
//       deep); returns fn's result. Steps nest: an inner step belongs to the outer one.
//   qv.handle(el) -> number, qv.byHandle(h) -> el, qv.snapshot(el) -> HtmlElement JSON
//       Handles stay valid while the element lives, also across undo and redo.
//   qv.selectionType() -> "None" | "Text" | "Control", qv.controlElement(),
//   qv.selectControl(el), qv.clearControl(), qv.activeElement(), qv.selectionRange()
//   qv.markArtefact(el), qv.overlay()
//       Display-only elements carry the attribute data-qv-artefact; they are invisible to
//       DocumentHTML and to the undo history. qv.overlay() is a container for them
//       outside the body (position: absolute, document coordinates).
//   qv.addTransientAttr(el, name, value), qv.removeTransientAttr(el, name)
//       Attributes on page elements for display only. Their names always start with
//       "data-qv-" (added when missing); DocumentHTML, snapshots and the undo history
//       ignore every attribute with that prefix. Style them with [data-qv-...] selectors
//       in an artefact <style>.
//   qv.emit(name, payload), qv.notifyDisplayChanged()
//       The display event carries the display state: the watched commands' statuses,
//       the GET* values of the formatting bar, the selection type, the active element.
//   qv.state.showDetails, qv.state.snapToGrid, qv.onStateChanged(fn(state))
//   qv.snap(px) -> px
//       Used when the user resizes an object with its handles; a module may replace it
//       (snap to grid). The identity by default.
//   qv.onReady(fn)
//       fn runs once the document is ready for editing (at once if it already is).
(function () {
    'use strict';

    const ARTEFACT = 'data-qv-artefact';
    const PREFIX = 'data-qv-';

    const qv = {};
    window.qv = qv;
    qv.api = {};
    qv.state = { showDetails: false, snapToGrid: false };
    qv.snap = function (px) { return px; };

    // ---------------------------------------------------------------- bridge
    let bridge = null;
    const outbox = [];
    let documentReady = false;
    let channelReady = false;
    const readyHooks = [];

    qv.emit = function (name, payload) {
        const text = JSON.stringify(payload === undefined ? {} : payload);
        if (bridge)
            bridge.post(name, text);
        else
            outbox.push([name, text]);
    };

    function onRequest(id, text) {
        let answer;
        try {
            const request = JSON.parse(text);
            const fn = qv.api[request.fn];
            if (typeof fn !== 'function')
                throw new Error('no such function: ' + request.fn);
            const value = fn.apply(null, request.args || []);
            answer = { ok: true, value: value === undefined ? null : value };
        } catch (e) {
            answer = { ok: false, error: String(e && e.stack || e) };
        }
        bridge.reply(id, JSON.stringify(answer));
    }

    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.surface;
        bridge.request.connect(onRequest);
        for (const [name, text] of outbox.splice(0))
            bridge.post(name, text);
        channelReady = true;
        maybeReady();
    });

    qv.onReady = function (fn) {
        if (documentReady && channelReady)
            fn();
        else
            readyHooks.push(fn);
    };

    function maybeReady() {
        if (!channelReady || document.readyState === 'loading' || documentReady)
            return;
        documentReady = true;
        startEditing();
        for (const fn of readyHooks.splice(0)) {
            try { fn(); } catch (e) { console.error(e); }
        }
        qv.emit('ready', { url: location.href, title: document.title });
    }
    document.addEventListener('DOMContentLoaded', maybeReady);

    // ---------------------------------------------------------------- handles
    let nextHandle = 1;
    const handleOf = new WeakMap();
    const elementOf = new Map();

    qv.handle = function (el) {
        if (!el || el.nodeType !== 1)
            return 0;
        let h = handleOf.get(el);
        if (!h) {
            h = nextHandle++;
            handleOf.set(el, h);
            elementOf.set(h, el);
        }
        return h;
    };
    qv.byHandle = function (h) {
        const el = elementOf.get(Number(h));
        return el && el.isConnected ? el : null;
    };

    // ---------------------------------------------------------------- artefacts
    qv.markArtefact = function (el) {
        el.setAttribute(ARTEFACT, '');
        return el;
    };
    function isArtefactNode(node) {
        if (!node)
            return false;
        const el = node.nodeType === 1 ? node : node.parentElement;
        return !!(el && el.closest('[' + ARTEFACT + ']'));
    }
    qv.isArtefact = isArtefactNode;

    let overlayBox = null;
    qv.overlay = function () {
        if (overlayBox && overlayBox.isConnected)
            return overlayBox;
        overlayBox = document.createElement('div');
        qv.markArtefact(overlayBox);
        overlayBox.setAttribute('contenteditable', 'false');
        overlayBox.style.cssText = 'position:absolute;left:0;top:0;width:0;height:0;margin:0;'
            + 'padding:0;border:0;z-index:2147483647;pointer-events:none;direction:ltr';
        document.documentElement.appendChild(overlayBox);
        return overlayBox;
    };

    function transientName(name) {
        name = String(name).toLowerCase();
        return name.startsWith(PREFIX) ? name : PREFIX + name;
    }
    qv.addTransientAttr = function (el, name, value) {
        el.setAttribute(transientName(name), value === undefined ? '' : String(value));
    };
    qv.removeTransientAttr = function (el, name) {
        el.removeAttribute(transientName(name));
    };

    // The engine writes <pre>, <textarea> and <listing> without the line feed that must
    // come first when their text itself starts with one (the parser drops the first), so
    // every save and load would lose a line. Such pages are written from a mended copy.
    const LF_KEEPERS = 'pre,textarea,listing';
    function losesLeadingLineFeed(el) {
        return el.nodeType === 1 && el.matches(LF_KEEPERS) && el.firstChild
            && el.firstChild.nodeType === Node.TEXT_NODE && el.firstChild.data.charAt(0) === '\n';
    }
    function needsLineFeedMending(el) {
        if (losesLeadingLineFeed(el))
            return true;
        for (const keeper of el.querySelectorAll(LF_KEEPERS))
            if (losesLeadingLineFeed(keeper))
                return true;
        return false;
    }

    // A copy of el without artefacts and transient attributes, and with the line feeds
    // above mended (only made when needed).
    function cleanCopy(el) {
        const copy = el.cloneNode(true);
        const all = [copy, ...copy.querySelectorAll('*')];
        for (const node of all) {
            if (node.hasAttribute(ARTEFACT) && node !== copy) {
                node.remove();
                continue;
            }
            for (const name of node.getAttributeNames())
                if (name.startsWith(PREFIX))
                    node.removeAttribute(name);
            if (losesLeadingLineFeed(node))
                node.firstChild.data = '\n' + node.firstChild.data;
        }
        return copy;
    }
    function cleanOuterHTML(el) {
        const html = el.outerHTML;
        return html.indexOf(PREFIX) < 0 && !needsLineFeedMending(el) ? html : cleanCopy(el).outerHTML;
    }
    function cleanInnerHTML(el) {
        const html = el.innerHTML;
        if (html.indexOf(PREFIX) < 0 && !needsLineFeedMending(el))
            return html;
        // The element's own first line feed belongs to its start tag, not to its content.
        const copy = cleanCopy(el);
        if (losesLeadingLineFeed(el))
            copy.firstChild.data = copy.firstChild.data.substring(1);
        return copy.innerHTML;
    }

    // ---------------------------------------------------------------- snapshots
    function attributesOf(el) {
        const list = [];
        for (const a of el.attributes)
            if (!a.name.startsWith(PREFIX))
                list.push([a.name, a.value]);
        return list;
    }
    // level "tag": handle, tag name, attributes; "text": also the inner text; "full":
    // also inner and outer HTML. The body and the root give no inner text below "full":
    // events would otherwise carry the whole page.
    qv.snapshot = function (el, level) {
        if (!el || el.nodeType !== 1)
            return null;
        level = level || 'full';
        const s = { handle: qv.handle(el), tagName: el.tagName.toUpperCase(), attributes: attributesOf(el) };
        const big = el === document.body || el === document.documentElement;
        if (level === 'full' || (level === 'text' && !big))
            s.innerText = el.innerText;
        if (level === 'full') {
            s.innerHTML = cleanInnerHTML(el);
            s.outerHTML = cleanOuterHTML(el);
        }
        return s;
    };

    // ---------------------------------------------------------------- document text
    function doctypeText(dt) {
        let text = '<!DOCTYPE ' + dt.name;
        if (dt.publicId)
            text += ' PUBLIC "' + dt.publicId + '"';
        if (dt.systemId)
            text += (dt.publicId ? '' : ' SYSTEM') + ' "' + dt.systemId + '"';
        return text + '>';
    }
    // Our overlay is taken out while the root is written, so that a page without other
    // artefacts needs no cleaned copy.
    function rootHTML(root) {
        const box = overlayBox && overlayBox.parentNode === root ? overlayBox : null;
        const next = box ? box.nextSibling : null;
        if (box)
            root.removeChild(box);
        try {
            return cleanOuterHTML(root);
        } finally {
            if (box)
                root.insertBefore(box, next);
        }
    }
    qv.documentHTML = function () {
        const parts = [];
        for (const node of document.childNodes) {
            if (node.nodeType === Node.DOCUMENT_TYPE_NODE)
                parts.push(doctypeText(node));
            else if (node.nodeType === Node.COMMENT_NODE)
                parts.push('<!--' + node.data + '-->');
            else if (node.nodeType === Node.ELEMENT_NODE)
                parts.push(rootHTML(node));
        }
        // The parser reads every carriage return of the markup as a line feed, so one in
        // the document can only have come from a reference (&#13;); written raw it would
        // come back as a line feed and the page would change by itself.
        return parts.join('\n').replace(/\r/g, '&#13;');
    };

    // ---------------------------------------------------------------- display changes
    let displayPending = false;
    qv.notifyDisplayChanged = function () {
        if (displayPending)
            return;
        displayPending = true;
        Promise.resolve().then(function () {
            displayPending = false;
            redrawFrame();
            qv.emit('display', displayState());
        });
    };

    // Everything the program shows about the page (its bars, menus and status panels)
    // travels with each display change, so that it never asks for it command by command.
    let watchedCommands = [];
    const displayValues = ['GETBLOCKFMT', 'GETFONTNAME', 'GETFONTSIZE', 'GETFORECOLOR', 'GETBACKCOLOR'];
    qv.api.watch = function (names) {
        watchedCommands = (names || []).map(n => String(n).toUpperCase());
        return true;
    };
    function displayState() {
        const statuses = {};
        for (const name of watchedCommands)
            statuses[name] = qv.api.status(name);
        const values = {};
        for (const name of displayValues) {
            const result = qv.api.exec(name);
            values[name] = result.supported ? result.value : null;
        }
        return {
            title: document.title,
            statuses: statuses,
            values: values,
            selectionType: qv.selectionType(),
            active: qv.snapshot(qv.activeElement()),
        };
    }
    qv.api.displayState = displayState;

    const stateHooks = [];
    qv.onStateChanged = function (fn) { stateHooks.push(fn); };
    qv.api.setState = function (values) {
        let changed = false;
        for (const key of Object.keys(values || {}))
            if (key in qv.state && qv.state[key] !== !!values[key]) {
                qv.state[key] = !!values[key];
                changed = true;
            }
        if (changed)
            for (const fn of stateHooks) {
                try { fn(qv.state); } catch (e) { console.error(e); }
            }
        return true;
    };

    // ---------------------------------------------------------------- undo history
    // One history for everything: typing and the engine's own edits are gathered by a
    // mutation observer and grouped per user action; commands run inside qv.step.
    // An entry reverts and re-applies one mutation record.
    const MAX_STEPS = 1000;
    const undoStack = [];
    const redoStack = [];
    let observer = null;
    let stepDepth = 0;
    let typingOpen = false;   // the top undo step is typing that may still grow
    let lastInputType = '';
    // Typing at one place is one step until the caret goes elsewhere or another action
    // comes; a new paragraph or line starts a step of its own.
    const TYPING = new Set(['insertText', 'insertCompositionText', 'insertReplacementText',
        'deleteContentBackward', 'deleteContentForward', 'deleteWordBackward', 'deleteWordForward']);
    let typingCaret = null;   // where the caret was after the last typing
    let changes = 0;          // steps recorded, undone and redone since the page loaded
    function caretNow() {
        const sel = getSelection();
        return sel.rangeCount ? { node: sel.focusNode, offset: sel.focusOffset } : null;
    }

    function entriesOf(records) {
        const entries = [];
        for (const r of records) {
            if (isArtefactNode(r.target))
                continue;
            if (r.type === 'attributes') {
                if (r.attributeName.startsWith(PREFIX))
                    continue;
                entries.push({ type: 'a', target: r.target, name: r.attributeName, old: r.oldValue, now: null });
            } else if (r.type === 'characterData') {
                entries.push({ type: 'c', target: r.target, old: r.oldValue, now: null });
            } else {
                const added = Array.from(r.addedNodes).filter(n => !isArtefactNode(n));
                const removed = Array.from(r.removedNodes).filter(n => !isArtefactNode(n));
                if (!added.length && !removed.length)
                    continue;
                entries.push({ type: 'l', target: r.target, prev: r.previousSibling,
                    next: r.nextSibling, added: added, removed: removed });
            }
        }
        return entries;
    }

    function pushStep(label, entries) {
        if (!entries.length)
            return;
        ++changes;
        if (label === 'typing' && typingOpen && undoStack.length
                && undoStack[undoStack.length - 1].label === 'typing')
            undoStack[undoStack.length - 1].entries.push(...entries);
        else
            undoStack.push({ label: label, entries: entries });
        if (undoStack.length > MAX_STEPS)
            undoStack.shift();
        redoStack.length = 0;
        typingOpen = label === 'typing';
        typingCaret = typingOpen ? caretNow() : null;
    }

    function userRecords(records) {
        const entries = entriesOf(records);
        if (!entries.length)
            return;
        pushStep(TYPING.has(lastInputType) ? 'typing' : (lastInputType || 'edit'), entries);
        qv.notifyDisplayChanged();
    }

    function flushUserRecords() {
        // Inside a step (an engine command run by a module fires input events) the
        // records belong to that step.
        if (observer && !stepDepth)
            userRecords(observer.takeRecords());
    }

    function insertAt(parent, node, prev, next) {
        if (next && next.parentNode === parent)
            parent.insertBefore(node, next);
        else if (prev && prev.parentNode === parent)
            parent.insertBefore(node, prev.nextSibling);
        else
            parent.appendChild(node);
    }

    function revert(entry) {
        if (entry.type === 'a') {
            entry.now = entry.target.getAttribute(entry.name);
            if (entry.old === null)
                entry.target.removeAttribute(entry.name);
            else
                entry.target.setAttribute(entry.name, entry.old);
        } else if (entry.type === 'c') {
            entry.now = entry.target.data;
            entry.target.data = entry.old;
        } else {
            for (const n of entry.added)
                if (n.parentNode === entry.target)
                    entry.target.removeChild(n);
            for (const n of entry.removed)
                insertAt(entry.target, n, entry.prev, entry.next);
        }
    }

    function reapply(entry) {
        if (entry.type === 'a') {
            if (entry.now === null)
                entry.target.removeAttribute(entry.name);
            else
                entry.target.setAttribute(entry.name, entry.now);
        } else if (entry.type === 'c') {
            entry.target.data = entry.now;
        } else {
            for (const n of entry.removed)
                if (n.parentNode === entry.target)
                    entry.target.removeChild(n);
            for (const n of entry.added)
                insertAt(entry.target, n, entry.prev, entry.next);
        }
    }

    // Puts the caret where a step changed the page, so that typing goes on there.
    function caretAfterChange(entries) {
        for (const e of entries) {
            const node = e.target;
            if (!node || !node.isConnected || !document.body || !document.body.contains(node))
                continue;
            const range = document.createRange();
            if (node.nodeType === Node.TEXT_NODE)
                range.setStart(node, node.data.length);
            else
                range.selectNodeContents(node);
            range.collapse(false);
            const sel = getSelection();
            sel.removeAllRanges();
            sel.addRange(range);
            return;
        }
    }

    function walkHistory(from, to, apply) {
        flushUserRecords();
        if (stepDepth || !from.length)
            return false;
        const step = from.pop();
        clearControlQuietly();
        try {
            apply(step);
        } finally {
            if (observer)
                observer.takeRecords();
        }
        to.push(step);
        ++changes;
        typingOpen = false;
        caretAfterChange(step.entries);
        qv.notifyDisplayChanged();
        return true;
    }
    // An entry that cannot be applied (its place in the tree is gone) is skipped; the
    // others still are, so a step is never left half done.
    function each(entry, apply) {
        try {
            apply(entry);
        } catch (e) {
            console.error('history: ' + e);
        }
    }
    qv.undo = function () {
        return walkHistory(undoStack, redoStack, function (step) {
            for (let i = step.entries.length - 1; i >= 0; --i)
                each(step.entries[i], revert);
        });
    };
    qv.redo = function () {
        return walkHistory(redoStack, undoStack, function (step) {
            for (const entry of step.entries)
                each(entry, reapply);
        });
    };
    qv.canUndo = function () { flushUserRecords(); return undoStack.length > 0; };
    qv.canRedo = function () { flushUserRecords(); return redoStack.length > 0; };

    qv.step = function (label, fn) {
        if (stepDepth)
            return fn();
        flushUserRecords();
        typingOpen = false;
        ++stepDepth;
        try {
            return fn();
        } finally {
            --stepDepth;
            if (observer)
                pushStep(String(label || 'edit'), entriesOf(observer.takeRecords()));
            typingOpen = false;
            qv.notifyDisplayChanged();
        }
    };

    qv.api.changeCount = function () {
        flushUserRecords();
        return changes;
    };

    qv.api.undoDepth = function () {
        flushUserRecords();
        return { undo: undoStack.length, redo: redoStack.length,
            labels: undoStack.map(s => s.label) };
    };

    // ---------------------------------------------------------------- selection
    let control = null;
    let frame = null;

    qv.controlElement = function () {
        if (control && !control.isConnected)
            clearControlQuietly();
        return control;
    };
    qv.selectionRange = function () {
        const sel = getSelection();
        if (!sel.rangeCount)
            return null;
        const range = sel.getRangeAt(0);
        if (!document.body || !document.body.contains(range.commonAncestorContainer)
                && range.commonAncestorContainer !== document.body)
            return null;
        if (isArtefactNode(range.commonAncestorContainer))
            return null;
        return range;
    };
    qv.selectionType = function () {
        if (qv.controlElement())
            return 'Control';
        const range = qv.selectionRange();
        return range && !range.collapsed ? 'Text' : 'None';
    };
    qv.selectControl = function (el) {
        if (!el || !el.isConnected)
            return false;
        control = el;
        getSelection().removeAllRanges();
        drawFrame();
        qv.notifyDisplayChanged();
        return true;
    };
    function clearControlQuietly() {
        control = null;
        if (frame) {
            frame.remove();
            frame = null;
        }
    }
    qv.clearControl = function () {
        if (!control)
            return;
        clearControlQuietly();
        qv.notifyDisplayChanged();
    };

    // The parent element of the caret or of the end of the selected text; the object
    // itself when one is selected; the body when there is no caret at all.
    qv.activeElement = function () {
        const ctl = qv.controlElement();
        if (ctl)
            return ctl;
        const range = qv.selectionRange();
        if (!range)
            return document.body;
        let node = range.endContainer;
        if (node.nodeType !== Node.ELEMENT_NODE)
            node = node.parentElement;
        return node || document.body;
    };

    // A caret or selection inside the body: the current one, else the start of the body.
    function editRange() {
        let range = qv.selectionRange();
        if (!range) {
            range = document.createRange();
            range.setStart(document.body, 0);
            range.collapse(true);
        }
        return range;
    }
    qv.editRange = editRange;

    function select(range) {
        const sel = getSelection();
        sel.removeAllRanges();
        sel.addRange(range);
    }

    // Text offsets inside an element: the range from character start to character end of
    // its text content.
    function rangeInText(el, start, end) {
        const range = document.createRange();
        const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
        let pos = 0;
        let node;
        let startSet = false;
        let last = null;
        while ((node = walker.nextNode())) {
            if (isArtefactNode(node))
                continue;
            const len = node.data.length;
            if (!startSet && start <= pos + len) {
                range.setStart(node, start - pos);
                startSet = true;
            }
            if (startSet && end <= pos + len) {
                range.setEnd(node, end - pos);
                return range;
            }
            pos += len;
            last = node;
        }
        if (!startSet) {
            range.selectNodeContents(el);
            range.collapse(false);
        } else if (last) {
            range.setEnd(last, last.data.length);
        }
        return range;
    }

    qv.api.selectText = function (h, start, end) {
        const el = qv.byHandle(h);
        if (!el)
            return false;
        clearControlQuietly();
        select(rangeInText(el, start, end < 0 ? Number.MAX_SAFE_INTEGER : end));
        qv.notifyDisplayChanged();
        return true;
    };
    qv.api.selectControl = function (h) {
        return qv.selectControl(qv.byHandle(h));
    };
    qv.api.selectionType = function () { return qv.selectionType(); };
    qv.api.activeElement = function () { return qv.snapshot(qv.activeElement()); };
    qv.api.selectedText = function () {
        const range = qv.selectionRange();
        return range ? range.toString() : '';
    };

    // ---------------------------------------------------------------- object frame
    const FRAMED_WITH_HANDLES = function (el) {
        return el.tagName === 'IMG' || isPositioned(el);
    };
    function isPositioned(el) {
        return getComputedStyle(el).position === 'absolute';
    }

    function drawFrame() {
        if (!control) {
            clearControlQuietly();
            return;
        }
        if (!frame) {
            frame = qv.markArtefact(document.createElement('div'));
            frame.style.cssText = 'position:absolute;box-sizing:border-box;pointer-events:none;'
                + 'border:1px solid #000;outline:1px dashed #fff;outline-offset:-2px';
            if (FRAMED_WITH_HANDLES(control)) {
                for (const where of ['nw', 'n', 'ne', 'e', 'se', 's', 'sw', 'w']) {
                    const h = qv.markArtefact(document.createElement('div'));
                    h.setAttribute('data-qv-handle', where);
                    h.style.cssText = 'position:absolute;width:7px;height:7px;box-sizing:border-box;'
                        + 'background:#fff;border:1px solid #000;pointer-events:auto;cursor:'
                        + where + '-resize;' + handlePlace(where);
                    frame.appendChild(h);
                }
            }
            qv.overlay().appendChild(frame);
        }
        placeFrame(frame, control.getBoundingClientRect());
    }
    function handlePlace(where) {
        const x = where.includes('w') ? 'left:-4px;' : where.includes('e') ? 'right:-4px;' : 'left:calc(50% - 4px);';
        const y = where.includes('n') ? 'top:-4px;' : where.includes('s') ? 'bottom:-4px;' : 'top:calc(50% - 4px);';
        return x + y;
    }
    function placeFrame(box, rect) {
        const root = document.documentElement.getBoundingClientRect();
        box.style.left = (rect.left - root.left) + 'px';
        box.style.top = (rect.top - root.top) + 'px';
        box.style.width = rect.width + 'px';
        box.style.height = rect.height + 'px';
    }
    function redrawFrame() {
        if (control)
            drawFrame();
    }
    qv.redrawFrame = redrawFrame;

    // Resizing a picture or a positioned block by one of its handles: only the frame
    // follows the pointer; the new size is written once, as one step, on release.
    let resizing = null;
    function startResize(handle, e) {
        const rect = control.getBoundingClientRect();
        resizing = { where: handle.getAttribute('data-qv-handle'), x: e.clientX, y: e.clientY,
            rect: rect, width: rect.width, height: rect.height };
    }
    function trackResize(e) {
        const r = resizing;
        const dx = e.clientX - r.x;
        const dy = e.clientY - r.y;
        let w = r.rect.width;
        let h = r.rect.height;
        let left = r.rect.left;
        let top = r.rect.top;
        if (r.where.includes('e')) w += dx;
        if (r.where.includes('w')) { w -= dx; left += dx; }
        if (r.where.includes('s')) h += dy;
        if (r.where.includes('n')) { h -= dy; top += dy; }
        r.width = Math.max(1, Math.round(qv.snap(w)));
        r.height = Math.max(1, Math.round(qv.snap(h)));
        placeFrame(frame, { left: left, top: top, width: r.width, height: r.height });
    }
    function finishResize() {
        const r = resizing;
        resizing = null;
        const el = control;
        if (!el)
            return;
        qv.step('resize', function () {
            if (el.tagName === 'IMG' && !el.style.width && !el.style.height) {
                el.setAttribute('width', String(r.width));
                el.setAttribute('height', String(r.height));
            } else {
                el.style.width = r.width + 'px';
                el.style.height = r.height + 'px';
            }
        });
        drawFrame();
    }

    // ---------------------------------------------------------------- object selection
    const OBJECT_TAGS = new Set(['IMG', 'INPUT', 'SELECT', 'TEXTAREA', 'BUTTON', 'OBJECT',
        'EMBED', 'APPLET', 'IFRAME', 'HR']);
    const EDGE = 4;

    function nearEdge(el, x, y, zone) {
        const r = el.getBoundingClientRect();
        if (x < r.left || x > r.right || y < r.top || y > r.bottom)
            return false;
        return x - r.left < zone || r.right - x < zone || y - r.top < zone || r.bottom - y < zone;
    }

    // The object a click at (x, y) on target selects, or null for a text click.
    function objectAt(target, x, y) {
        if (!target || target.nodeType !== 1 || !document.body || !document.body.contains(target))
            return null;
        const obj = target.closest('img,input,select,textarea,button,object,embed,applet,iframe,hr');
        if (obj && OBJECT_TAGS.has(obj.tagName))
            return obj;
        if (['TABLE', 'TBODY', 'THEAD', 'TFOOT', 'TR'].includes(target.tagName))
            return target.closest('table');
        const table = target.closest('table');
        if (table && nearEdge(table, x, y, EDGE))
            return table;
        for (let el = target; el && el !== document.body; el = el.parentElement)
            if (isPositioned(el))
                return nearEdge(el, x, y, EDGE + 2) ? el : null;
        return null;
    }
    qv.objectAt = objectAt;

    let dblClickCancelled = new Set();
    qv.api.setDoubleClickCancelled = function (tags) {
        dblClickCancelled = new Set((tags || []).map(t => String(t).toUpperCase()));
        return true;
    };
    function cancelsDoubleClick(target) {
        for (let el = target; el && el.nodeType === 1; el = el.parentElement)
            if (dblClickCancelled.has(el.tagName))
                return true;
        return false;
    }

    function onMouseDown(e) {
        flushUserRecords();
        lastInputType = '';
        typingOpen = false;
        const handle = e.target && e.target.closest && e.target.closest('[data-qv-handle]');
        if (handle && control && e.button === 0) {
            e.preventDefault();
            e.stopImmediatePropagation();
            startResize(handle, e);
            return;
        }
        if (e.button === 2) {
            // A right click on an object selects it first, so that its menu applies to it.
            const obj = objectAt(e.target, e.clientX, e.clientY);
            if (obj && obj !== control)
                qv.selectControl(obj);
            else if (!obj && control)
                qv.clearControl();
            return;
        }
        if (e.button !== 0)
            return;
        if (e.detail >= 2 && cancelsDoubleClick(e.target))
            e.preventDefault();
        const obj = objectAt(e.target, e.clientX, e.clientY);
        if (obj) {
            e.preventDefault();
            if (obj !== control)
                qv.selectControl(obj);
        } else if (control) {
            qv.clearControl();
        }
    }

    // ---------------------------------------------------------------- pointer events
    let hoverChain = [];
    let lastUnder = null;
    function chainOf(el) {
        const chain = [];
        for (; el && el.nodeType === 1; el = el.parentElement)
            chain.push(el);
        return chain;
    }
    function pageTarget(el) {
        // Our own frame and handles stand for the selected object.
        if (el && isArtefactNode(el))
            return control || document.body;
        return el;
    }
    function onMouseOver(e) {
        const under = pageTarget(e.target);
        if (!under || under === lastUnder)
            return;
        lastUnder = under;
        qv.emit('mousemove', { x: e.clientX, y: e.clientY, element: qv.snapshot(under, 'tag') });
        const chain = chainOf(under);
        for (const el of hoverChain)
            if (!chain.includes(el))
                qv.emit('mouseout', { element: qv.snapshot(el, 'text') });
        for (let i = chain.length - 1; i >= 0; --i)
            if (!hoverChain.includes(chain[i]))
                qv.emit('mouseover', { element: qv.snapshot(chain[i], 'text') });
        hoverChain = chain;
    }
    function onMouseLeaveDocument() {
        for (const el of hoverChain)
            qv.emit('mouseout', { element: qv.snapshot(el, 'text') });
        hoverChain = [];
        lastUnder = null;
    }
    function onMouseMove(e) {
        if (resizing)
            trackResize(e);
    }
    function onMouseUp(e) {
        if (resizing) {
            trackResize(e);
            finishResize();
        }
    }
    function onClick(e) {
        if (e.button !== 0)
            return;
        const under = pageTarget(document.elementFromPoint(e.clientX, e.clientY) || e.target);
        qv.emit('click', { under: qv.snapshot(under, 'text'), active: qv.snapshot(qv.activeElement(), 'text') });
    }
    function onDoubleClick(e) {
        const target = pageTarget(e.target);
        const chain = chainOf(target).filter(el => el !== document.body && el !== document.documentElement);
        for (const el of chain)
            qv.emit('dblclick', { element: qv.snapshot(el, 'text') });
    }

    // ---------------------------------------------------------------- keyboard
    function onKeyDown(e) {
        flushUserRecords();
        lastInputType = '';
        const ctrl = e.ctrlKey || e.metaKey;
        const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
        if (ctrl && !e.altKey && (key === 'z' || key === 'y')) {
            e.preventDefault();
            if (key === 'y' || e.shiftKey)
                qv.redo();
            else
                qv.undo();
            return;
        }
        if (!['Shift', 'Control', 'Alt', 'Meta'].includes(e.key) && !(TYPING_KEY(e) && !ctrl))
            typingOpen = false;
        const ctl = qv.controlElement();
        if (!ctl)
            return;
        if (ctrl && (key === 'c' || key === 'x')) {
            // The engine's own copy sees no text selection here.
            e.preventDefault();
            qv.api.exec(key === 'c' ? 'COPY' : 'CUT');
        } else if (e.key === 'Delete' || e.key === 'Backspace') {
            e.preventDefault();
            qv.step('delete', function () { ctl.remove(); });
            clearControlQuietly();
            qv.notifyDisplayChanged();
        } else if (e.key === 'Escape') {
            e.preventDefault();
            qv.clearControl();
        } else if (/^(Arrow|Home$|End$|Page)/.test(e.key)) {
            // Leaving the object with the keyboard: the caret goes beside it.
            e.preventDefault();
            const range = document.createRange();
            const before = e.key === 'Home' || e.key === 'ArrowUp' || e.key === 'PageUp'
                || (e.key === 'ArrowRight') === (getComputedStyle(ctl.parentElement || document.body).direction === 'rtl');
            if (before)
                range.setStartBefore(ctl);
            else
                range.setStartAfter(ctl);
            range.collapse(true);
            clearControlQuietly();
            select(range);
            qv.notifyDisplayChanged();
        } else if (!ctrl && !['Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) {
            // Keys other than shortcuts have no place to go while an object is selected.
            e.preventDefault();
        }
    }
    function TYPING_KEY(e) {
        return e.key.length === 1 || e.key === 'Backspace' || e.key === 'Delete' || e.key === 'Enter';
    }
    // The engine's clipboard writes references as absolute addresses, which here would be
    // our own internal scheme: after a paste or a drop they are made relative to the page
    // again, as they were written.
    const URL_ATTRIBUTES = ['src', 'href', 'background', 'action', 'data', 'lowsrc', 'dynsrc',
        'codebase', 'usemap', 'longdesc', 'cite', 'poster'];
    function safeDecode(text) {
        try { return decodeURI(text); } catch (e) { return text; }
    }
    function relativeReference(value) {
        let url;
        try { url = new URL(value); } catch (e) { return value; }
        if (url.protocol !== location.protocol || url.host !== location.host)
            return value;
        const pagePath = location.pathname;
        if (url.pathname === pagePath)
            return url.hash || safeDecode(pagePath.substring(pagePath.lastIndexOf('/') + 1));
        const from = pagePath.split('/').slice(0, -1);
        const to = url.pathname.split('/');
        let common = 0;
        while (common < from.length && common < to.length - 1 && from[common] === to[common])
            ++common;
        const relative = '../'.repeat(from.length - common) + to.slice(common).join('/');
        return safeDecode(relative) + url.search + url.hash;
    }
    function localiseReferences() {
        if (!document.body)
            return;
        const prefix = location.protocol + '//';
        const selector = URL_ATTRIBUTES.map(a => '[' + a + '^="' + prefix + '"]').join(',');
        for (const el of document.body.querySelectorAll(selector))
            for (const name of URL_ATTRIBUTES) {
                const value = el.getAttribute(name);
                if (value && value.startsWith(prefix))
                    el.setAttribute(name, relativeReference(value));
            }
    }
    qv.relativeReference = relativeReference;
    function onInput(e) {
        if (e.inputType === 'insertFromPaste' || e.inputType === 'insertFromDrop'
                || e.inputType === 'insertFromYank' || e.inputType === 'insertReplacementText')
            localiseReferences();
        flushUserRecords();
    }

    function onBeforeInput(e) {
        if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
            e.preventDefault();
            if (e.inputType === 'historyUndo')
                qv.undo();
            else
                qv.redo();
            return;
        }
        flushUserRecords();
        const caret = caretNow();
        if (typingOpen && (!caret || !typingCaret || caret.node !== typingCaret.node
                           || caret.offset !== typingCaret.offset))
            typingOpen = false;
        lastInputType = e.inputType;
    }

    // ---------------------------------------------------------------- start
    function startEditing() {
        document.designMode = 'on';
        try {
            document.execCommand('styleWithCSS', false, false);
            document.execCommand('defaultParagraphSeparator', false, 'p');
        } catch (e) { /* not critical */ }
        observer = new MutationObserver(userRecords);
        observer.observe(document, { subtree: true, childList: true, attributes: true,
            attributeOldValue: true, characterData: true, characterDataOldValue: true });
        window.addEventListener('mousedown', onMouseDown, true);
        window.addEventListener('mousemove', onMouseMove, true);
        window.addEventListener('mouseup', onMouseUp, true);
        document.addEventListener('mouseover', onMouseOver, true);
        document.documentElement.addEventListener('mouseleave', onMouseLeaveDocument);
        document.addEventListener('click', onClick, true);
        document.addEventListener('dblclick', onDoubleClick, true);
        document.addEventListener('keydown', onKeyDown, true);
        document.addEventListener('beforeinput', onBeforeInput, true);
        document.addEventListener('input', onInput, true);
        document.addEventListener('selectionchange', function () {
            qv.notifyDisplayChanged();
        });
        window.addEventListener('scroll', redrawFrame, true);
        window.addEventListener('resize', redrawFrame);
    }

    // ---------------------------------------------------------------- api for C++
    qv.api.documentHTML = function () { return qv.documentHTML(); };
    qv.api.documentTitle = function () { return document.title; };
    qv.api.setDocumentTitle = function (title) {
        qv.step('title', function () { document.title = String(title); });
        return true;
    };
    qv.api.state = function () { return qv.state; };
    qv.api.undo = function () { return qv.undo(); };
    qv.api.redo = function () { return qv.redo(); };

    // A paragraph cannot hold blocks: the HTML parser would close it before them when the
    // page is read again, and the page would change its structure. So a fragment with
    // blocks splits the paragraph (heading, ...) at the caret and goes between the halves.
    const HOLDS_NO_BLOCKS = new Set(['P', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'PRE', 'ADDRESS']);
    const BLOCKS = new Set(['P', 'DIV', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'UL', 'OL', 'DL', 'PRE',
        'BLOCKQUOTE', 'ADDRESS', 'CENTER', 'FORM', 'HR', 'FIELDSET', 'MENU', 'DIR', 'LISTING', 'XMP']);
    function hasBlocks(fragment) {
        for (const node of fragment.childNodes) {
            if (node.nodeType !== Node.ELEMENT_NODE)
                continue;
            if (BLOCKS.has(node.tagName) || (node.tagName === 'TABLE' && document.compatMode === 'CSS1Compat'))
                return true;
        }
        return false;
    }
    function isEmptyContent(node) {
        return !node.textContent.trim()
            && !node.querySelector('img,input,select,textarea,button,object,embed,iframe,hr,table');
    }
    function splitForBlocks(range, fragment) {
        if (!hasBlocks(fragment))
            return;
        let holder = range.startContainer.nodeType === Node.ELEMENT_NODE
            ? range.startContainer : range.startContainer.parentElement;
        while (holder && holder !== document.body && !HOLDS_NO_BLOCKS.has(holder.tagName))
            holder = holder.parentElement;
        if (!holder || holder === document.body || !holder.parentNode)
            return;
        const before = document.createRange();
        before.setStart(holder, 0);
        before.setEnd(range.startContainer, range.startOffset);
        const after = document.createRange();
        after.setStart(range.startContainer, range.startOffset);
        after.setEnd(holder, holder.childNodes.length);
        if (isEmptyContent(before.cloneContents())) {
            range.setStartBefore(holder);
        } else if (isEmptyContent(after.cloneContents())) {
            range.setStartAfter(holder);
        } else {
            const tail = holder.cloneNode(false);
            tail.removeAttribute('id');
            tail.appendChild(after.extractContents());
            holder.parentNode.insertBefore(tail, holder.nextSibling);
            range.setStartAfter(holder);
        }
        range.collapse(true);
    }

    // Inserts the fragment through the DOM, exactly as given: the engine's own insertHTML
    // would strip scripts, handlers, objects and embeds and rewrite fonts and classes.
    qv.pasteHTML = function (html) {
        if (qv.controlElement() || !document.body)
            return false;
        return qv.step('paste', function () {
            const range = editRange();
            if (!range.collapsed)
                range.deleteContents();
            const fragment = range.createContextualFragment(String(html));
            const last = fragment.lastChild;
            splitForBlocks(range, fragment);
            range.insertNode(fragment);
            if (last && last.parentNode) {
                const after = document.createRange();
                after.setStartAfter(last);
                after.collapse(true);
                select(after);
            } else {
                range.collapse(true);
                select(range);
            }
            return true;
        });
    };
    qv.api.pasteHTML = function (html) { return qv.pasteHTML(html); };

    qv.api.element = function (h) { return qv.snapshot(qv.byHandle(h)); };
    qv.api.elementRect = function (h) {
        const el = qv.byHandle(h);
        if (!el)
            return null;
        const r = el.getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
    };
    qv.api.elementById = function (id) {
        const el = document.getElementById(String(id));
        return el && !isArtefactNode(el) ? qv.snapshot(el) : null;
    };
    qv.api.body = function () { return qv.snapshot(document.body); };
    qv.api.elementFromPoint = function (x, y) {
        const el = document.elementFromPoint(x, y);
        return el ? qv.snapshot(pageTarget(el)) : null;
    };
    qv.api.setAttribute = function (h, name, value) {
        const el = qv.byHandle(h);
        if (!el)
            return false;
        qv.step('attribute', function () { el.setAttribute(String(name), String(value)); });
        redrawFrame();
        return true;
    };
    qv.api.removeAttribute = function (h, name) {
        const el = qv.byHandle(h);
        if (!el)
            return false;
        qv.step('attribute', function () { el.removeAttribute(String(name)); });
        redrawFrame();
        return true;
    };
    // changes: [[name, value], ...]; a null value removes the attribute. All of them make
    // one step of the undo history. A name the DOM refuses is skipped (the answer is then
    // false) and the others still apply.
    qv.api.setAttributes = function (h, changes) {
        const el = qv.byHandle(h);
        if (!el || !Array.isArray(changes))
            return false;
        let all = true;
        qv.step('attributes', function () {
            for (const change of changes) {
                try {
                    const name = String(change[0]);
                    if (change[1] === null || change[1] === undefined)
                        el.removeAttribute(name);
                    else
                        el.setAttribute(name, String(change[1]));
                } catch (e) {
                    all = false;
                }
            }
        });
        redrawFrame();
        return all;
    };
    qv.api.setInnerHTML = function (h, html) {
        const el = qv.byHandle(h);
        if (!el)
            return false;
        qv.step('innerHTML', function () { el.innerHTML = String(html); });
        return true;
    };
    qv.api.setOuterHTML = function (h, html) {
        const el = qv.byHandle(h);
        if (!el)
            return false;
        if (!el.parentNode || el === document.documentElement)
            return false;
        if (el === control)
            clearControlQuietly();
        qv.step('outerHTML', function () { el.outerHTML = String(html); });
        return true;
    };

    // ---------------------------------------------------------------- commands
    const registered = new Map();
    const builtin = new Map();
    qv.registerCommand = function (name, impl) {
        registered.set(String(name).toUpperCase(), impl);
    };
    qv.builtinCommand = function (name, impl) {
        builtin.set(String(name).toUpperCase(), impl);
    };
    function commandOf(name) {
        name = String(name).toUpperCase();
        return registered.get(name) || builtin.get(name) || null;
    }
    qv.api.exec = function (name, value, option) {
        const command = commandOf(name);
        if (!command)
            return { supported: false };
        const result = command.exec ? command.exec(value, option) : undefined;
        return { supported: true, value: result === undefined ? null : result };
    };
    qv.api.status = function (name) {
        const command = commandOf(name);
        if (!command)
            return 0;
        return command.status ? command.status() : 3;
    };
    qv.api.commandNames = function () {
        return Array.from(new Set([...registered.keys(), ...builtin.keys()]));
    };
    qv.api.statuses = function (names) {
        return (names || []).map(n => qv.api.status(n));
    };
})();
