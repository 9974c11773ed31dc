// Absolute positioning and stacking order of the design view.
//
// MAKE_ABSOLUTE takes the selected object, or the block that holds the caret, out of
// the flow at the place where it stands (latched while it is absolute) and back again.
// The z-order commands order the positioned elements that share one containing block
// in two layers: above the page's text (z-index 1, 2, ...) and below it (..., -2, -1).
// A positioned object selected as a whole can be dragged with the mouse; with
// SnapToGrid on, its new position snaps to the grid; the arrow keys move it too. Each
// change is one undo step.
(function () {
    'use strict';

    const DISABLED = 1, ENABLED = 3, LATCHED = 7;
    const GRID = 10; // pixels between grid lines

    // Blocks that may be taken out of the flow as a whole when they hold the caret.
    const BLOCKS = new Set(['P', 'DIV', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'PRE', 'BLOCKQUOTE',
        'ADDRESS', 'CENTER', 'UL', 'OL', 'DL', 'FORM', 'FIELDSET', 'TABLE', 'MARQUEE', 'IMG', 'HR']);
    // The search for a block stops at these: their parts cannot be moved on their own.
    const STOPS = new Set(['BODY', 'HTML', 'TD', 'TH', 'TR', 'THEAD', 'TBODY', 'TFOOT', 'CAPTION']);

    function elementOf(node) {
        if (!node) return null;
        return node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    }

    function caretElement() {
        const range = qv.selectionRange();
        if (!range) return null;
        const el = elementOf(range.startContainer);
        return el && document.body && document.body.contains(el) && el !== document.body ? el : null;
    }

    const isArtefact = el => qv.isArtefact(el);

    function isAbsolute(el) {
        return !!el && el.style && el.style.position.toLowerCase() === 'absolute';
    }

    function isPositioned(el) {
        return !!el && el !== document.body && el.nodeType === Node.ELEMENT_NODE
            && getComputedStyle(el).position !== 'static';
    }

    // The element MAKE_ABSOLUTE acts on.
    function absoluteTarget() {
        if (qv.selectionType() === 'Control') return qv.controlElement();
        for (let el = caretElement(); el; el = el.parentElement) {
            if (isAbsolute(el)) return el;
            if (STOPS.has(el.tagName)) break;
        }
        for (let el = caretElement(); el; el = el.parentElement) {
            if (STOPS.has(el.tagName)) return null;
            if (BLOCKS.has(el.tagName)) return el;
        }
        return null;
    }

    // The positioned element the z-order commands act on.
    function stackTarget() {
        if (qv.selectionType() === 'Control') {
            const el = qv.controlElement();
            return isPositioned(el) ? el : null;
        }
        for (let el = caretElement(); el && el !== document.body; el = el.parentElement)
            if (el.style && el.style.position && el.style.position !== 'static') return el;
        return null;
    }

    // The box that positions `el`: its nearest positioned ancestor, or the page.
    function containerOf(el) {
        for (let p = el.parentElement; p && p !== document.body && p !== document.documentElement; p = p.parentElement)
            if (getComputedStyle(p).position !== 'static') return p;
        return null;
    }

    function originOf(container) {
        if (!container) return { x: -window.scrollX, y: -window.scrollY };
        const r = container.getBoundingClientRect();
        return { x: r.left + container.clientLeft - container.scrollLeft, y: r.top + container.clientTop - container.scrollTop };
    }

    // Positions and sizes set with the mouse (here and by the selection frame's
    // handles) go to the nearest grid line while SnapToGrid is on.
    function snap(v) {
        return qv.state.snapToGrid ? Math.round(v / GRID) * GRID : Math.round(v);
    }
    qv.snap = snap;

    // ---- MAKE_ABSOLUTE ---------------------------------------------------------------

    function makeAbsolute() {
        const el = absoluteTarget();
        if (!el) return false;
        if (isAbsolute(el)) {
            qv.step('MAKE_ABSOLUTE', () => {
                for (const prop of ['position', 'left', 'top', 'right', 'bottom', 'z-index'])
                    el.style.removeProperty(prop);
                if (!el.getAttribute('style')) el.removeAttribute('style');
            });
            qv.notifyDisplayChanged();
            return true;
        }
        const cs = getComputedStyle(el);
        const rect = el.getBoundingClientRect();
        const origin = originOf(containerOf(el));
        const left = rect.left - origin.x - (parseFloat(cs.marginLeft) || 0);
        const top = rect.top - origin.y - (parseFloat(cs.marginTop) || 0);
        // Out of the flow a block would shrink to its content: it keeps its width.
        const keepWidth = cs.display !== 'inline' && !el.style.width && !el.hasAttribute('width')
            && el.tagName !== 'IMG';
        const width = parseFloat(cs.width);
        qv.step('MAKE_ABSOLUTE', () => {
            el.style.position = 'absolute';
            el.style.left = Math.round(left) + 'px';
            el.style.top = Math.round(top) + 'px';
            if (keepWidth && width > 0) el.style.width = Math.round(width) + 'px';
        });
        qv.selectControl(el);
        qv.notifyDisplayChanged();
        return true;
    }

    // ---- z-order ---------------------------------------------------------------------

    function zOf(el) {
        const z = parseInt(getComputedStyle(el).zIndex, 10);
        return Number.isFinite(z) ? z : 0;
    }

    // The two layers of the positioned elements sharing `el`'s container, each ordered
    // from back to front.
    function layersOf(el) {
        const container = containerOf(el);
        const all = Array.from(document.body.querySelectorAll('*'))
            .filter(e => !isArtefact(e) && isPositioned(e) && containerOf(e) === container);
        const order = new Map(all.map((e, i) => [e, i]));
        const byStack = (a, b) => zOf(a) - zOf(b) || order.get(a) - order.get(b);
        const below = all.filter(e => zOf(e) < 0).sort(byStack);
        const above = all.filter(e => zOf(e) >= 0).sort(byStack);
        return { below, above };
    }

    const MOVES = {
        BRING_FORWARD: (layer, i) => { if (i < layer.length - 1) [layer[i], layer[i + 1]] = [layer[i + 1], layer[i]]; },
        SEND_BACKWARD: (layer, i) => { if (i > 0) [layer[i], layer[i - 1]] = [layer[i - 1], layer[i]]; },
        BRING_TO_FRONT: (layer, i) => { layer.push(...layer.splice(i, 1)); },
        SEND_TO_BACK: (layer, i) => { layer.unshift(...layer.splice(i, 1)); },
    };

    function reorder(command) {
        const el = stackTarget();
        if (!el) return false;
        const { below, above } = layersOf(el);
        const isBelow = below.includes(el);
        if (command === 'BRING_ABOVE_TEXT') {
            if (isBelow) { below.splice(below.indexOf(el), 1); above.unshift(el); }
        } else if (command === 'SEND_BELOW_TEXT') {
            if (!isBelow) { above.splice(above.indexOf(el), 1); below.push(el); }
        } else {
            const layer = isBelow ? below : above;
            MOVES[command](layer, layer.indexOf(el));
        }
        const wanted = new Map();
        above.forEach((e, i) => wanted.set(e, i + 1));
        below.forEach((e, i) => wanted.set(e, i - below.length));
        const changes = Array.from(wanted).filter(([e, z]) => e.style.zIndex !== String(z));
        if (changes.length)
            qv.step(command, () => { for (const [e, z] of changes) e.style.zIndex = String(z); });
        qv.notifyDisplayChanged();
        return true;
    }

    qv.registerCommand('MAKE_ABSOLUTE', {
        exec: makeAbsolute,
        status: () => { const el = absoluteTarget(); return !el ? DISABLED : isAbsolute(el) ? LATCHED : ENABLED; },
    });
    for (const command of ['BRING_FORWARD', 'SEND_BACKWARD', 'BRING_TO_FRONT', 'SEND_TO_BACK',
        'BRING_ABOVE_TEXT', 'SEND_BELOW_TEXT']) {
        qv.registerCommand(command, {
            exec: () => reorder(command),
            status: () => stackTarget() ? ENABLED : DISABLED,
        });
    }

    // ---- the grid ----------------------------------------------------------------------
    // While SnapToGrid is on, the grid shows as dots over the page (display only).

    let grid = null;
    let gridSizer = null;

    function sizeGrid() {
        if (!grid) return;
        const root = document.documentElement;
        grid.style.width = Math.max(root.scrollWidth, root.clientWidth) + 'px';
        grid.style.height = Math.max(root.scrollHeight, root.clientHeight) + 'px';
    }

    function showGrid(on) {
        if (on && !grid) {
            grid = qv.markArtefact(document.createElement('div'));
            grid.setAttribute('data-qv-grid', '');
            Object.assign(grid.style, {
                position: 'absolute', left: '0', top: '0', pointerEvents: 'none',
                backgroundImage: 'radial-gradient(circle, rgba(90,110,140,0.45) 0.8px, transparent 1px)',
                backgroundSize: GRID + 'px ' + GRID + 'px', backgroundPosition: '0 0',
            });
            qv.overlay().prepend(grid);
            sizeGrid();
            gridSizer = new ResizeObserver(sizeGrid);
            gridSizer.observe(document.documentElement);
            if (document.body) gridSizer.observe(document.body);
        } else if (!on && grid) {
            gridSizer.disconnect();
            gridSizer = null;
            grid.remove();
            grid = null;
        }
    }

    qv.onStateChanged(() => qv.onReady(() => showGrid(!!qv.state.snapToGrid)));
    qv.onReady(() => showGrid(!!qv.state.snapToGrid));

    // ---- dragging --------------------------------------------------------------------
    // While the mouse moves, a dashed outline shows where the object will go; on release
    // the object moves there in one step.

    let drag = null;

    function cancelDrag() {
        if (drag) drag.ghost.remove();
        drag = null;
    }

    function startDrag(e) {
        cancelDrag();
        if (e.button !== 0 || qv.selectionType() !== 'Control') return;
        const el = qv.controlElement();
        if (!isAbsolute(el) || !(e.target instanceof Element) || isArtefact(e.target)) return;
        if (e.target !== el && !el.contains(e.target)) return;
        const rect = el.getBoundingClientRect();
        const ghost = document.createElement('div');
        qv.markArtefact(ghost);
        ghost.setAttribute('contenteditable', 'false');
        Object.assign(ghost.style, {
            position: 'fixed', left: rect.left + 'px', top: rect.top + 'px',
            width: rect.width + 'px', height: rect.height + 'px', boxSizing: 'border-box',
            border: '1px dashed #0060c0', pointerEvents: 'none', zIndex: '2147483647',
        });
        document.documentElement.appendChild(ghost);
        drag = {
            el, ghost, x: e.clientX, y: e.clientY, rect,
            left: parseFloat(el.style.left) || 0, top: parseFloat(el.style.top) || 0,
            moved: false,
        };
        e.preventDefault();
        e.stopPropagation();
    }

    // Where the dragged object lands for the pointer at `e`.
    function landing(d, e) {
        const left = snap(d.left + e.clientX - d.x), top = snap(d.top + e.clientY - d.y);
        return { left, top, dx: left - d.left, dy: top - d.top };
    }

    function moveDrag(e) {
        if (!drag) return;
        // The button went up outside the view: the drag is over without a move.
        if (!(e.buttons & 1)) { cancelDrag(); return; }
        const t = landing(drag, e);
        if (Math.abs(e.clientX - drag.x) + Math.abs(e.clientY - drag.y) > 2) drag.moved = true;
        drag.ghost.style.left = (drag.rect.left + t.dx) + 'px';
        drag.ghost.style.top = (drag.rect.top + t.dy) + 'px';
        e.preventDefault();
        e.stopPropagation();
    }

    function endDrag(e) {
        if (!drag) return;
        const d = drag;
        drag = null;
        d.ghost.remove();
        e.preventDefault();
        e.stopPropagation();
        if (!d.moved || !d.el.isConnected) return;
        const t = landing(d, e);
        moveTo(d.el, t.left, t.top);
        qv.selectControl(d.el);
    }

    // The arrow keys move a selected positioned object by a pixel, or by a grid step
    // while SnapToGrid is on.
    const NUDGE = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    function nudge(e) {
        const step = NUDGE[e.key];
        if (!step || e.ctrlKey || e.altKey || e.metaKey || qv.selectionType() !== 'Control') return;
        const el = qv.controlElement();
        if (!isAbsolute(el)) return;
        e.preventDefault();
        e.stopImmediatePropagation();
        const by = qv.state.snapToGrid ? GRID : 1;
        const left = (parseFloat(el.style.left) || 0) + step[0] * by;
        const top = (parseFloat(el.style.top) || 0) + step[1] * by;
        moveTo(el, snap(left), snap(top));
    }
    document.addEventListener('keydown', nudge, true);

    document.addEventListener('mousedown', startDrag, true);
    document.addEventListener('mousemove', moveDrag, true);
    document.addEventListener('mouseup', endDrag, true);

    // Moves a positioned element to a position in its container (used by the mouse and
    // by the program's tests); the position snaps to the grid when SnapToGrid is on.
    qv.api.moveElementTo = function (handle, left, top) {
        const el = qv.byHandle(handle);
        if (!isAbsolute(el)) return false;
        moveTo(el, snap(left), snap(top));
        return true;
    };

    function moveTo(el, left, top) {
        if (el.style.left === left + 'px' && el.style.top === top + 'px') return;
        qv.step('MOVE', () => { el.style.left = left + 'px'; el.style.top = top + 'px'; });
        qv.notifyDisplayChanged();
    }
})();
