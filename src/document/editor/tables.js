// Table commands of the design view: insert, delete, merge and split rows, columns and
// cells. Every command works on a grid model of the table (the HTML table model: each
// cell occupies a rectangle of slots given by its rowspan and colspan), so rows and
// columns stay aligned whatever spans the table holds. "After" always means after in
// document order, which is the reading order of the table: in a right-to-left table a
// new column therefore appears on the left of the current one, in a left-to-right
// table on its right. Each command is one step of the undo history.
(function () {
    'use strict';

    const CELL = 'td,th';

    function elementOf(node) {
        if (!node) return null;
        return node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    }

    function currentRange() {
        return qv.selectionRange();
    }

    function cellOf(node) {
        const el = elementOf(node);
        const cell = el ? el.closest(CELL) : null;
        return cell && document.body && document.body.contains(cell) ? cell : null;
    }

    function tableOf(cell) {
        return cell ? cell.closest('table') : null;
    }

    // The cell of `table` that holds `cell` (itself, or an outer cell when `cell` lies in
    // a table nested inside it).
    function liftTo(cell, table) {
        while (cell && tableOf(cell) !== table)
            cell = cellOf(tableOf(cell).parentElement);
        return cell;
    }

    // ---- grid model ----------------------------------------------------------------

    function buildGrid(table) {
        const rows = Array.from(table.rows);
        const grid = rows.map(() => []);
        const pos = new Map();
        // Row spans end with their row group (thead, tbody, tfoot).
        const groupEnd = new Array(rows.length);
        for (let r = rows.length - 1; r >= 0; --r) {
            groupEnd[r] = (r + 1 < rows.length && rows[r + 1].parentNode === rows[r].parentNode)
                ? groupEnd[r + 1] : r;
        }
        rows.forEach((tr, r) => {
            let c = 0;
            for (const cell of Array.from(tr.cells)) {
                while (grid[r][c]) ++c;
                const colSpan = Math.max(1, cell.colSpan || 1);
                let rowSpan = cell.rowSpan;
                if (!(rowSpan > 0) || r + rowSpan - 1 > groupEnd[r]) rowSpan = groupEnd[r] - r + 1;
                for (let i = 0; i < rowSpan; ++i)
                    for (let j = 0; j < colSpan; ++j)
                        if (!grid[r + i][c + j]) grid[r + i][c + j] = cell;
                pos.set(cell, { row: r, col: c, rowSpan, colSpan });
                c += colSpan;
            }
        });
        const width = grid.reduce((w, row) => Math.max(w, row.length), 0);
        return { table, rows, grid, pos, width };
    }

    // Unique cells of a rectangle of slots, in document order.
    function cellsIn(g, r0, c0, r1, c1) {
        const seen = new Set();
        const out = [];
        for (let r = r0; r <= r1; ++r)
            for (let c = c0; c <= c1; ++c) {
                const cell = g.grid[r] && g.grid[r][c];
                if (cell && !seen.has(cell)) { seen.add(cell); out.push(cell); }
            }
        return out;
    }

    // Grows a rectangle until no cell crosses its edge.
    function closeRect(g, rect) {
        let { r0, c0, r1, c1 } = rect;
        for (let changed = true; changed;) {
            changed = false;
            for (const cell of cellsIn(g, r0, c0, r1, c1)) {
                const p = g.pos.get(cell);
                const pr1 = p.row + p.rowSpan - 1, pc1 = p.col + p.colSpan - 1;
                if (p.row < r0) { r0 = p.row; changed = true; }
                if (p.col < c0) { c0 = p.col; changed = true; }
                if (pr1 > r1) { r1 = pr1; changed = true; }
                if (pc1 > c1) { c1 = pc1; changed = true; }
            }
        }
        return { r0, c0, r1, c1 };
    }

    // ---- what the selection covers ----------------------------------------------------

    // The cells at the two ends of the selection, in one table; null outside tables.
    function selectionCells() {
        if (qv.selectionType() === 'Control') {
            const ctrl = qv.controlElement();
            const cell = ctrl ? cellOf(ctrl.parentElement) : null;
            return cell ? { table: tableOf(cell), first: cell, last: cell } : null;
        }
        const range = currentRange();
        if (!range) return null;
        let first = cellOf(range.startContainer);
        let last = cellOf(range.endContainer);
        // A selection that leaves the table does not address its cells.
        if (!first || !last) return null;
        // A selection ending at the very start of a cell (a triple click) does not
        // take that cell.
        if (first !== last && !range.collapsed) {
            const lead = document.createRange();
            lead.selectNodeContents(last);
            lead.setEnd(range.endContainer, range.endOffset);
            if (lead.toString() === '' && !lead.cloneContents().querySelector('img,input,select,textarea,table')) {
                const cells = Array.from(tableOf(last).querySelectorAll(CELL)).filter(c => tableOf(c) === tableOf(last));
                const i = cells.indexOf(last);
                if (i > 0) last = cells[i - 1];
            }
        }
        // Bring both ends into the same table (the outer one when they differ).
        const chainOf = cell => { const out = []; for (let c = cell; c; c = cellOf(tableOf(c).parentElement)) out.push(tableOf(c)); return out; };
        const outer = chainOf(last);
        const table = chainOf(first).find(t => outer.includes(t));
        if (!table) return null;
        first = liftTo(first, table);
        last = liftTo(last, table);
        if (!first || !last) return null;
        return { table, first, last };
    }

    // The closed rectangle spanned by the two end cells of the selection.
    function selectionRect() {
        const s = selectionCells();
        if (!s) return null;
        const g = buildGrid(s.table);
        const a = g.pos.get(s.first), b = g.pos.get(s.last);
        if (!a || !b) return null;
        const rect = closeRect(g, {
            r0: Math.min(a.row, b.row), c0: Math.min(a.col, b.col),
            r1: Math.max(a.row + a.rowSpan, b.row + b.rowSpan) - 1,
            c1: Math.max(a.col + a.colSpan, b.col + b.colSpan) - 1,
        });
        return { g, rect, focus: s.last, single: s.first === s.last };
    }

    // ---- building blocks --------------------------------------------------------------

    const NOT_COPIED = new Set(['id', 'name', 'rowspan', 'colspan']);

    // A new empty cell that looks like `model`: same tag, same attributes but identity
    // and spans.
    function cellLike(model, colSpan, rowSpan) {
        const cell = document.createElement(model ? model.tagName.toLowerCase() : 'td');
        if (model) {
            for (const a of Array.from(model.attributes)) {
                const n = a.name.toLowerCase();
                if (!NOT_COPIED.has(n) && !n.startsWith('data-qv-')) cell.setAttribute(a.name, a.value);
            }
        }
        if (colSpan > 1) cell.colSpan = colSpan;
        if (rowSpan > 1) cell.rowSpan = rowSpan;
        cell.innerHTML = '&nbsp;';
        return cell;
    }

    function setSpan(cell, name, value) {
        if (value > 1) cell.setAttribute(name, String(value));
        else cell.removeAttribute(name);
    }

    // Inserts `cell` into row r at grid column `col`, before the first cell of that row
    // that starts at or after it.
    function placeInRow(g, r, col, cell) {
        const tr = g.rows[r];
        const next = Array.from(tr.cells).find(c => g.pos.get(c) && g.pos.get(c).col >= col);
        tr.insertBefore(cell, next || null);
    }

    function caretInto(cell, atEnd) {
        if (!cell || !cell.isConnected) return;
        const range = document.createRange();
        range.selectNodeContents(cell);
        range.collapse(!atEnd);
        const sel = document.getSelection();
        sel.removeAllRanges();
        sel.addRange(range);
    }

    function keepSelection() {
        const range = currentRange();
        const saved = range ? range.cloneRange() : null;
        const ctrl = qv.selectionType() === 'Control' ? qv.controlElement() : null;
        return () => {
            if (ctrl && ctrl.isConnected) { qv.selectControl(ctrl); return; }
            if (saved && saved.startContainer.isConnected) {
                const sel = document.getSelection();
                sel.removeAllRanges();
                sel.addRange(saved);
            }
        };
    }

    // ---- the commands -----------------------------------------------------------------

    function insertRow() {
        const s = selectionRect();
        if (!s) return false;
        const { g } = s;
        const last = s.rect.r1;
        const restore = keepSelection();
        qv.step('INSERTROW', () => {
            const ref = g.rows[last];
            const tr = document.createElement('tr');
            for (const a of Array.from(ref.attributes))
                if (!NOT_COPIED.has(a.name.toLowerCase()) && !a.name.toLowerCase().startsWith('data-qv-'))
                    tr.setAttribute(a.name, a.value);
            const grown = new Set();
            for (let c = 0; c < g.width;) {
                const cell = g.grid[last][c];
                if (!cell) { tr.appendChild(cellLike(null, 1, 1)); ++c; continue; }
                const p = g.pos.get(cell);
                if (p.row + p.rowSpan - 1 > last) {
                    // A cell reaching below this row grows over the new one.
                    if (!grown.has(cell)) { grown.add(cell); setSpan(cell, 'rowspan', p.rowSpan + 1); }
                } else {
                    tr.appendChild(cellLike(cell, p.colSpan, 1));
                }
                c = Math.max(c + 1, p.col + p.colSpan);
            }
            ref.after(tr);
        });
        restore();
        return true;
    }

    function insertCol() {
        const s = selectionRect();
        if (!s) return false;
        const { g } = s;
        const at = s.rect.c1 + 1; // the new column's grid index
        const restore = keepSelection();
        qv.step('INSERTCOL', () => {
            const grown = new Set();
            const adds = [];
            for (let r = 0; r < g.rows.length; ++r) {
                const left = g.grid[r][at - 1];
                const right = g.grid[r][at];
                if (left && left === right) {
                    // A cell spanning across the new column's place widens over it.
                    if (!grown.has(left)) { grown.add(left); setSpan(left, 'colspan', g.pos.get(left).colSpan + 1); }
                    continue;
                }
                if (left) {
                    const p = g.pos.get(left);
                    if (p.row !== r) continue; // the new cell made at the spanning cell's first row covers this one
                    adds.push([r, cellLike(left, 1, p.rowSpan)]);
                } else if (right || g.grid[r].slice(at).some(Boolean)) {
                    adds.push([r, cellLike(right || null, 1, 1)]);
                }
            }
            for (const [r, cell] of adds) placeInRow(g, r, at, cell);
        });
        restore();
        return true;
    }

    function removeTable(table) {
        const range = document.createRange();
        range.setStartBefore(table);
        range.collapse(true);
        table.remove();
        const sel = document.getSelection();
        sel.removeAllRanges();
        sel.addRange(range);
    }

    function deleteRows() {
        const s = selectionRect();
        if (!s) return false;
        const { g } = s;
        const { r0, r1 } = s.rect;
        const caretCol = g.pos.get(s.focus).col;
        qv.step('DELETEROWS', () => {
            if (r0 === 0 && r1 === g.rows.length - 1) { removeTable(g.table); return; }
            const moves = [];
            for (const [cell, p] of g.pos) {
                const end = p.row + p.rowSpan - 1;
                if (end < r0 || p.row > r1) continue;
                if (p.row < r0) {
                    setSpan(cell, 'rowspan', p.rowSpan - (Math.min(end, r1) - r0 + 1));
                } else if (end > r1) {
                    // Starts in a deleted row but reaches below: it moves down to the
                    // first row kept.
                    setSpan(cell, 'rowspan', end - r1);
                    moves.push([cell, p.col]);
                }
            }
            moves.sort((a, b) => a[1] - b[1]);
            for (const [cell, col] of moves) placeInRow(g, r1 + 1, col, cell);
            const groups = new Set();
            for (let r = r0; r <= r1; ++r) { groups.add(g.rows[r].parentNode); g.rows[r].remove(); }
            for (const group of groups)
                if (group !== g.table && !group.querySelector('tr')) group.remove();
            const row = r1 + 1 < g.rows.length ? r1 + 1 : r0 - 1;
            caretInto(g.grid[row] && (g.grid[row][caretCol] || g.grid[row].find(Boolean)), false);
        });
        return true;
    }

    function deleteCols() {
        const s = selectionRect();
        if (!s) return false;
        const { g } = s;
        const { c0, c1 } = s.rect;
        const caretRow = g.pos.get(s.focus).row;
        qv.step('DELETECOLS', () => {
            if (c0 === 0 && c1 >= g.width - 1) { removeTable(g.table); return; }
            for (const [cell, p] of g.pos) {
                const end = p.col + p.colSpan - 1;
                if (end < c0 || p.col > c1) continue;
                const overlap = Math.min(end, c1) - Math.max(p.col, c0) + 1;
                if (overlap >= p.colSpan) cell.remove();
                else setSpan(cell, 'colspan', p.colSpan - overlap);
            }
            const row = g.grid[caretRow] || [];
            const next = row.slice(c1 + 1).find(c => c && c.isConnected)
                || row.slice(0, c0).reverse().find(c => c && c.isConnected);
            caretInto(next, false);
        });
        return true;
    }

    function isBlank(cell) {
        return cell.textContent.replace(/[\s\u00a0]/g, '') === ''
            && !cell.querySelector('img,input,select,textarea,table,object,embed,iframe,hr');
    }

    function mergeCells() {
        const s = selectionRect();
        if (!s || s.single) return false;
        const { g, rect } = s;
        const cells = cellsIn(g, rect.r0, rect.c0, rect.r1, rect.c1);
        if (cells.length < 2) return false;
        const target = cells[0];
        qv.step('MERGECELLS', () => {
            if (isBlank(target)) target.replaceChildren();
            for (const cell of cells.slice(1)) {
                if (!isBlank(cell)) {
                    if (target.childNodes.length) target.appendChild(document.createElement('br'));
                    while (cell.firstChild) target.appendChild(cell.firstChild);
                }
                cell.remove();
            }
            if (!target.firstChild) target.innerHTML = '&nbsp;';
            setSpan(target, 'colspan', rect.c1 - rect.c0 + 1);
            setSpan(target, 'rowspan', rect.r1 - rect.r0 + 1);
            caretInto(target, true);
        });
        return true;
    }

    function splitCell() {
        const s = selectionRect();
        if (!s || !s.single) return false;
        const { g } = s;
        const cell = s.focus;
        const p = g.pos.get(cell);
        const restore = keepSelection();
        qv.step('SPLITCELL', () => {
            if (p.rowSpan > 1 || p.colSpan > 1) {
                // Back to single slots: one new cell for every slot the cell covered.
                setSpan(cell, 'rowspan', 1);
                setSpan(cell, 'colspan', 1);
                for (let r = p.row; r < p.row + p.rowSpan; ++r) {
                    const fresh = [];
                    for (let c = p.col; c < p.col + p.colSpan; ++c)
                        if (r !== p.row || c !== p.col) fresh.push(cellLike(cell, 1, 1));
                    if (r === p.row) cell.after(...fresh);
                    else fresh.forEach(f => placeInRow(g, r, p.col + p.colSpan, f));
                }
            } else {
                // A single cell splits in two side by side; the cells above and below
                // widen over the new column.
                cell.after(cellLike(cell, 1, 1));
                const grown = new Set();
                for (let r = 0; r < g.rows.length; ++r) {
                    const other = g.grid[r][p.col];
                    if (!other || other === cell || grown.has(other)) continue;
                    grown.add(other);
                    setSpan(other, 'colspan', g.pos.get(other).colSpan + 1);
                }
            }
        });
        restore();
        return true;
    }

    // INSERTTABLE takes the parameters of an insert-table request: NumRows, NumCols,
    // TableAttrs and CellAttrs (attribute text as written in a tag) and Caption.
    function attributesFrom(text, tag) {
        if (!text) return [];
        const t = document.createElement('template');
        t.innerHTML = '<' + tag + ' ' + text + '></' + tag + '>';
        const el = t.content.querySelector(tag);
        return el ? Array.from(el.attributes).map(a => [a.name, a.value]) : [];
    }

    function toCount(v, fallback) {
        const n = v === undefined || v === null || v === '' ? fallback : Math.round(Number(v));
        return Number.isFinite(n) && n >= 1 && n <= 1000 ? n : 0;
    }

    function insertTable(value) {
        const p = (value && typeof value === 'object') ? value : {};
        const rows = toCount(p.NumRows, 2), cols = toCount(p.NumCols, 2);
        if (!rows || !cols) return false;
        const range = currentRange();
        if (!range || qv.selectionType() === 'Control' || !document.body.contains(range.commonAncestorContainer)) return false;
        const table = document.createElement('table');
        const tableAttrs = p.TableAttrs === undefined ? 'border="1" width="100%"' : String(p.TableAttrs);
        for (const [n, v] of attributesFrom(tableAttrs, 'table')) table.setAttribute(n, v);
        if (p.Caption) table.createCaption().textContent = String(p.Caption);
        const cellAttrs = attributesFrom(String(p.CellAttrs || ''), 'td');
        const body = table.createTBody();
        for (let r = 0; r < rows; ++r) {
            const tr = body.insertRow();
            for (let c = 0; c < cols; ++c) {
                const td = tr.insertCell();
                for (const [n, v] of cellAttrs) td.setAttribute(n, v);
                td.innerHTML = '&nbsp;';
            }
        }
        qv.step('INSERTTABLE', () => {
            range.deleteContents();
            // A table cannot stand inside a paragraph or heading: it takes the place of
            // an emptied one, or splits it at the caret.
            const host = elementOf(range.startContainer).closest('p,h1,h2,h3,h4,h5,h6,pre,address');
            if (host && document.body.contains(host)) {
                const tail = document.createRange();
                tail.setStart(range.startContainer, range.startOffset);
                tail.setEnd(host, host.childNodes.length);
                const rest = host.cloneNode(false);
                rest.removeAttribute('id');
                rest.appendChild(tail.extractContents());
                const blank = n => !n || (n.textContent.replace(/[\s\u00a0]/g, '') === '' && !n.querySelector('img,input,select,textarea,table,object,embed,iframe,hr'));
                if (blank(host)) host.replaceWith(table);
                else host.after(table);
                if (!blank(rest)) table.after(rest);
            } else {
                range.insertNode(table);
            }
            caretInto(table.rows[0].cells[0], false);
        });
        return true;
    }

    // ---- status -------------------------------------------------------------------------

    const DISABLED = 1, ENABLED = 3;

    function inCell() { return selectionCells() ? ENABLED : DISABLED; }

    qv.registerCommand('INSERTTABLE', {
        exec: (value) => insertTable(value),
        status: () => (qv.selectionType() === 'Control' || !currentRange()) ? DISABLED : ENABLED,
    });
    qv.registerCommand('INSERTROW', { exec: insertRow, status: inCell });
    qv.registerCommand('INSERTCOL', { exec: insertCol, status: inCell });
    qv.registerCommand('DELETEROWS', { exec: deleteRows, status: inCell });
    qv.registerCommand('DELETECOLS', { exec: deleteCols, status: inCell });
    qv.registerCommand('MERGECELLS', {
        exec: mergeCells,
        status: () => {
            const s = selectionRect();
            if (!s || s.single) return DISABLED;
            return cellsIn(s.g, s.rect.r0, s.rect.c0, s.rect.r1, s.rect.c1).length > 1 ? ENABLED : DISABLED;
        },
    });
    qv.registerCommand('SPLITCELL', {
        exec: splitCell,
        status: () => { const s = selectionCells(); return s && s.first === s.last ? ENABLED : DISABLED; },
    });

    // The grid of a table (the element of `handle` or the table around it; the page's
    // first table for 0): for each row the cells that start in it, with their slots,
    // spans and where they are drawn.
    qv.api.tableGrid = function (handle) {
        const el = handle ? qv.byHandle(handle) : document.querySelector('body table');
        const table = el ? (el.tagName === 'TABLE' ? el : el.closest('table')) : null;
        if (!table) return null;
        const g = buildGrid(table);
        return {
            width: g.width,
            rows: g.rows.map(tr => Array.from(tr.cells).map(cell => {
                const p = g.pos.get(cell);
                const box = cell.getBoundingClientRect();
                return {
                    handle: qv.handle(cell), text: cell.textContent, row: p.row, col: p.col,
                    rowSpan: p.rowSpan, colSpan: p.colSpan, left: box.left, right: box.right,
                };
            })),
        };
    };
})();
