// The built-in commands of the design view: text formatting, block formats, lists,
// alignment, clipboard, undo and the formatting queries. Registered as built-ins, so a
// module may still replace any of them with qv.registerCommand.
(function () {
    'use strict';

    const DISABLED = 1, ENABLED = 3, LATCHED = 7, NINCHED = 11;

    // Block formats offered to the user, by their Arabic names.
    const BLOCK_FORMATS = [
        ['عادي', 'P'],
        ['عنوان 1', 'H1'], ['عنوان 2', 'H2'], ['عنوان 3', 'H3'],
        ['عنوان 4', 'H4'], ['عنوان 5', 'H5'], ['عنوان 6', 'H6'],
        ['منسق', 'PRE'],
        ['عنوان', 'ADDRESS'],
        ['قائمة مرقمة', 'OL'],
        ['قائمة نقطية', 'UL'],
        ['مصطلح', 'DT'],
        ['تعريف', 'DD'],
        ['قسم', 'DIV'],
    ];
    // HTML font sizes 1 to 7 in CSS pixels.
    const FONT_PX = [10, 13, 16, 18, 24, 32, 48];
    const MAX_SAMPLED = 400;

    function loaded() { return !!document.body; }

    // Elements whose style decides the look of the selection: the parent of every piece of
    // text inside the selected range (at most MAX_SAMPLED), or the element at the caret.
    function styledElements() {
        const range = qv.selectionRange();
        if (!range) {
            const ctl = qv.controlElement();
            return [ctl || document.body];
        }
        if (range.collapsed) {
            let node = range.startContainer;
            if (node.nodeType !== Node.ELEMENT_NODE)
                node = node.parentElement;
            else if (range.startOffset > 0 && node.childNodes[range.startOffset - 1]
                     && node.childNodes[range.startOffset - 1].nodeType === Node.ELEMENT_NODE
                     && node.childNodes[range.startOffset - 1].tagName !== 'BR')
                node = node.childNodes[range.startOffset - 1];
            return [node];
        }
        const root = range.commonAncestorContainer;
        if (root.nodeType === Node.TEXT_NODE)
            return [root.parentElement];
        const result = [];
        const seen = new Set();
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        let node;
        while ((node = walker.nextNode()) && result.length < MAX_SAMPLED) {
            if (!node.data.trim() || !range.intersectsNode(node))
                continue;
            if (node === range.endContainer && range.endOffset === 0)
                continue;
            if (node === range.startContainer && range.startOffset >= node.data.length)
                continue;
            const el = node.parentElement;
            if (!seen.has(el) && !qv.isArtefact(el)) {
                seen.add(el);
                result.push(el);
            }
        }
        if (!result.length) {
            let el = range.startContainer;
            if (el.nodeType !== Node.ELEMENT_NODE)
                el = el.parentElement;
            result.push(el);
        }
        return result;
    }

    // 7 when every piece has the property, 11 when only some have it, 3 when none.
    function stateOf(test) {
        if (!loaded())
            return DISABLED;
        const els = styledElements();
        let on = 0;
        for (const el of els)
            if (test(el))
                ++on;
        return on === 0 ? ENABLED : on === els.length ? LATCHED : NINCHED;
    }

    function isBold(el) {
        const w = getComputedStyle(el).fontWeight;
        return (parseInt(w, 10) || (w === 'bold' ? 700 : 400)) >= 600;
    }
    function isItalic(el) {
        const s = getComputedStyle(el).fontStyle;
        return s === 'italic' || s === 'oblique';
    }
    function isUnderlined(el) {
        for (; el && el.nodeType === 1; el = el.parentElement)
            if (getComputedStyle(el).textDecorationLine.includes('underline'))
                return true;
        return false;
    }

    // The same value for every piece, or '' when they differ.
    function commonValue(read) {
        const els = styledElements();
        let value = null;
        for (const el of els) {
            const v = read(el);
            if (value === null)
                value = v;
            else if (v !== value)
                return '';
        }
        return value === null ? '' : value;
    }

    function colourText(css) {
        const m = /rgba?\(\s*(\d+)[,\s]+(\d+)[,\s]+(\d+)(?:[,\s/]+([\d.]+))?\s*\)/.exec(css || '');
        if (!m)
            return '';
        if (m[4] !== undefined && parseFloat(m[4]) === 0)
            return '';
        const hex = n => ('0' + Number(n).toString(16).toUpperCase()).slice(-2);
        return '#' + hex(m[1]) + hex(m[2]) + hex(m[3]);
    }
    function backgroundOf(el) {
        for (; el && el.nodeType === 1; el = el.parentElement) {
            const c = colourText(getComputedStyle(el).backgroundColor);
            if (c)
                return c;
        }
        return '#FFFFFF';
    }
    function fontSizeOf(el) {
        const px = parseFloat(getComputedStyle(el).fontSize);
        let best = 3;
        let bestDiff = Infinity;
        FONT_PX.forEach(function (v, i) {
            const diff = Math.abs(v - px);
            if (diff < bestDiff) {
                bestDiff = diff;
                best = i + 1;
            }
        });
        return best;
    }
    function fontNameOf(el) {
        const family = getComputedStyle(el).fontFamily.split(',')[0] || '';
        return family.trim().replace(/^["']|["']$/g, '');
    }

    const BLOCK_TAGS = new Set(['P', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'PRE', 'ADDRESS',
        'DIV', 'LI', 'DT', 'DD', 'BLOCKQUOTE', 'TD', 'TH', 'BODY', 'CENTER', 'CAPTION']);
    function blockOf(el) {
        for (; el && el !== document.documentElement; el = el.parentElement)
            if (BLOCK_TAGS.has(el.tagName))
                return el;
        return document.body;
    }
    function blockFormatName(block) {
        let tag = block.tagName;
        if (tag === 'LI')
            tag = block.parentElement ? block.parentElement.tagName : 'UL';
        for (const [name, t] of BLOCK_FORMATS)
            if (t === tag)
                return name;
        return BLOCK_FORMATS[0][0];
    }

    function alignmentOf(el) {
        const style = getComputedStyle(blockOf(el));
        let align = style.textAlign.replace('-webkit-', '');
        if (align === 'start')
            align = style.direction === 'rtl' ? 'right' : 'left';
        else if (align === 'end')
            align = style.direction === 'rtl' ? 'left' : 'right';
        return align;
    }
    function alignState(want) {
        if (!loaded())
            return DISABLED;
        return commonValue(alignmentOf) === want ? LATCHED : ENABLED;
    }

    function listState(tag) {
        if (!loaded())
            return DISABLED;
        const el = qv.activeElement();
        const li = el && el.closest('li');
        return li && li.parentElement && li.parentElement.tagName === tag ? LATCHED : ENABLED;
    }

    // Runs an engine editing command on the selection as one step of our history.
    function engine(label, command, value) {
        return function () {
            if (!loaded() || qv.controlElement())
                return false;
            return qv.step(label, function () {
                document.execCommand('styleWithCSS', false, false);
                return document.execCommand(command, false, value === undefined ? null : value);
            });
        };
    }
    function engineWith(label, command, convert) {
        return function (value) {
            if (!loaded() || qv.controlElement())
                return false;
            const v = convert(value);
            if (v === null)
                return false;
            return qv.step(label, function () {
                document.execCommand('styleWithCSS', false, false);
                return document.execCommand(command, false, v);
            });
        };
    }
    // The engine makes lists inside a paragraph (<p><ol>...</ol></p>), which the parser
    // takes apart when the page is read again. Such a list is lifted out: the paragraph is
    // split around it, and its empty halves go.
    const HOLDS_NO_BLOCKS = 'p,h1,h2,h3,h4,h5,h6,pre,address';
    function hasContent(el) {
        return !!el.textContent.trim()
            || !!el.querySelector('img,input,select,textarea,button,object,embed,iframe,hr,table');
    }
    function liftLists() {
        const selector = ['ol', 'ul', 'dl', 'blockquote']
            .map(list => HOLDS_NO_BLOCKS.split(',').map(h => h + ' > ' + list).join(',')).join(',');
        for (const list of document.body.querySelectorAll(selector)) {
            const holder = list.parentElement;
            if (!holder || !holder.parentNode)
                continue;
            const tail = holder.cloneNode(false);
            tail.removeAttribute('id');
            while (list.nextSibling)
                tail.appendChild(list.nextSibling);
            holder.parentNode.insertBefore(list, holder.nextSibling);
            if (hasContent(tail))
                list.parentNode.insertBefore(tail, list.nextSibling);
            if (!hasContent(holder))
                holder.remove();
        }
    }
    function listCommand(label, command) {
        return function () {
            if (!loaded() || qv.controlElement())
                return false;
            return qv.step(label, function () {
                const done = document.execCommand(command, false, null);
                liftLists();
                return done;
            });
        };
    }

    function enabledWhenLoaded() { return loaded() ? ENABLED : DISABLED; }
    function enabledWithSelection() {
        return loaded() && qv.selectionType() !== 'None' ? ENABLED : DISABLED;
    }

    // Indenting in a right-to-left page: the engine puts its margin on the left side.
    function indent() {
        if (!loaded() || qv.controlElement())
            return false;
        return qv.step('indent', function () {
            const before = new Set(document.querySelectorAll('blockquote'));
            const done = document.execCommand('indent', false, null);
            for (const q of document.querySelectorAll('blockquote')) {
                if (before.has(q) || getComputedStyle(q).direction !== 'rtl')
                    continue;
                if (q.style.marginLeft === '40px' && (q.style.marginRight === '0px' || !q.style.marginRight)) {
                    q.style.marginLeft = '0px';
                    q.style.marginRight = '40px';
                }
            }
            return done;
        });
    }

    function fontSizeValue(value) {
        const n = parseInt(String(value), 10);
        return n >= 1 && n <= 7 ? String(n) : null;
    }
    function colourValue(value) {
        const text = String(value || '').trim();
        return /^#?[0-9a-fA-F]{6}$/.test(text) ? (text[0] === '#' ? text : '#' + text) : (text || null);
    }

    function setBlockFormat(value) {
        if (!loaded() || qv.controlElement())
            return false;
        const name = String(value || '').trim();
        const found = BLOCK_FORMATS.find(([n, t]) => n === name || t === name.toUpperCase());
        if (!found)
            return false;
        const tag = found[1];
        if (tag === 'OL')
            return listCommand('format', 'insertOrderedList')();
        if (tag === 'UL')
            return listCommand('format', 'insertUnorderedList')();
        return engine('format', 'formatBlock', '<' + tag.toLowerCase() + '>')();
    }

    // Copy and cut of a selected object: the object is put in a text range for the engine.
    function clipboard(command) {
        return function () {
            if (!loaded())
                return false;
            const ctl = qv.controlElement();
            if (ctl) {
                const range = document.createRange();
                range.selectNode(ctl);
                const sel = getSelection();
                sel.removeAllRanges();
                sel.addRange(range);
                const done = document.execCommand('copy');
                sel.removeAllRanges();
                if (command === 'cut') {
                    qv.step('cut', function () { ctl.remove(); });
                    qv.clearControl();
                }
                return done;
            }
            if (command === 'copy')
                return document.execCommand('copy');
            return qv.step(command, function () { return document.execCommand(command); });
        };
    }

    function deleteSelection() {
        if (!loaded())
            return false;
        const ctl = qv.controlElement();
        if (ctl) {
            qv.step('delete', function () { ctl.remove(); });
            qv.clearControl();
            return true;
        }
        if (qv.selectionType() !== 'Text')
            return false;
        return qv.step('delete', function () { return document.execCommand('delete'); });
    }

    function selectAll() {
        if (!loaded())
            return false;
        qv.clearControl();
        const range = document.createRange();
        range.selectNodeContents(document.body);
        const sel = getSelection();
        sel.removeAllRanges();
        sel.addRange(range);
        qv.notifyDisplayChanged();
        return true;
    }

    const table = {
        BOLD: { exec: engine('bold', 'bold'), status: () => stateOf(isBold) },
        ITALIC: { exec: engine('italic', 'italic'), status: () => stateOf(isItalic) },
        UNDERLINE: { exec: engine('underline', 'underline'), status: () => stateOf(isUnderlined) },
        JUSTIFYLEFT: { exec: engine('align', 'justifyLeft'), status: () => alignState('left') },
        JUSTIFYCENTER: { exec: engine('align', 'justifyCenter'), status: () => alignState('center') },
        JUSTIFYRIGHT: { exec: engine('align', 'justifyRight'), status: () => alignState('right') },
        ORDERLIST: { exec: listCommand('list', 'insertOrderedList'), status: () => listState('OL') },
        UNORDERLIST: { exec: listCommand('list', 'insertUnorderedList'), status: () => listState('UL') },
        INDENT: { exec: indent, status: enabledWhenLoaded },
        OUTDENT: { exec: engine('outdent', 'outdent'), status: enabledWhenLoaded },
        SETFONTNAME: { exec: engineWith('font', 'fontName', v => String(v || '') || null), status: enabledWhenLoaded },
        SETFONTSIZE: { exec: engineWith('size', 'fontSize', fontSizeValue), status: enabledWhenLoaded },
        SETFORECOLOR: { exec: engineWith('colour', 'foreColor', colourValue), status: enabledWhenLoaded },
        SETBACKCOLOR: { exec: engineWith('colour', 'backColor', colourValue), status: enabledWhenLoaded },
        SETBLOCKFMT: { exec: setBlockFormat, status: enabledWhenLoaded },
        CUT: { exec: clipboard('cut'), status: enabledWithSelection },
        COPY: { exec: clipboard('copy'), status: enabledWithSelection },
        PASTE: { exec: function () {
            if (!loaded() || qv.controlElement())
                return false;
            return qv.step('paste', function () { return document.execCommand('paste'); });
        }, status: enabledWhenLoaded },
        DELETE: { exec: deleteSelection, status: enabledWithSelection },
        SELECTALL: { exec: selectAll, status: enabledWhenLoaded },
        UNDO: { exec: () => qv.undo(), status: () => qv.canUndo() ? ENABLED : DISABLED },
        REDO: { exec: () => qv.redo(), status: () => qv.canRedo() ? ENABLED : DISABLED },
        GETFONTNAME: { exec: () => loaded() ? commonValue(fontNameOf) : '', status: enabledWhenLoaded },
        GETFONTSIZE: { exec: () => loaded() ? (commonValue(fontSizeOf) || 0) : 0, status: enabledWhenLoaded },
        GETFORECOLOR: { exec: () => loaded() ? commonValue(el => colourText(getComputedStyle(el).color)) : '',
            status: enabledWhenLoaded },
        GETBACKCOLOR: { exec: () => loaded() ? commonValue(backgroundOf) : '', status: enabledWhenLoaded },
        GETBLOCKFMT: { exec: () => loaded() ? commonValue(el => blockFormatName(blockOf(el))) : '',
            status: enabledWhenLoaded },
        GETBLOCKFMTNAMES: { exec: () => BLOCK_FORMATS.map(f => f[0]), status: enabledWhenLoaded },
    };
    for (const name of Object.keys(table))
        qv.builtinCommand(name, table[name]);
})();
