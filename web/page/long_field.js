'use strict';
// A one-line field that holds a text longer than the browser's own field
// carries: past kThreshold UTF-16 units the whole text lives in a string
// here and the <input> shows only a window of it around the caret. The
// browser still edits the window; each change is taken into the whole text
// by comparing the window before and after, so a key costs the window's
// size, not the text's. Undo, select all, copy and cut then work on the
// whole text; moving the window resets the browser's own undo, so the
// field's history is kept here from its first long text on.
window.SkorvikLongField = (function () {
    // Chromium's field answers a key in about 0.07 s at 256 Ki units and in
    // seconds at 10 Mi; WebKitGTK's keeps at most 512 Ki.
    const kThreshold = 256 * 1024;
    const kWindow = 4096;
    // The caret this near the window's edge moves the window.
    const kMargin = 1024;
    const kDescription = 'очень длинный текст';
    const states = new WeakMap();

    function commonPrefix(a, b) {
        const end = Math.min(a.length, b.length);
        let i = 0;
        while (i < end && a.charCodeAt(i) === b.charCodeAt(i)) ++i;
        return i;
    }

    function commonSuffix(a, b, prefix) {
        const end = Math.min(a.length, b.length) - prefix;
        let i = 0;
        while (i < end && a.charCodeAt(a.length - 1 - i) === b.charCodeAt(b.length - 1 - i)) ++i;
        return i;
    }

    // A field's state once it held a long text: its whole text, where its
    // window starts, what the window showed when last taken in, and its
    // history as edits { at, removed, inserted, kind }.
    function stateOf(field) {
        let state = states.get(field);
        if (state) return state;
        state = { text: field.value, start: 0, shown: field.value, undo: [], redo: [], composing: false };
        states.set(field, state);
        field.addEventListener('beforeinput', (event) => beforeInput(field, state, event));
        field.addEventListener('input', (event) => takeInput(field, state, event));
        field.addEventListener('keydown', (event) => keyDown(field, state, event));
        field.addEventListener('copy', (event) => copyOut(field, state, event, false));
        field.addEventListener('cut', (event) => copyOut(field, state, event, true));
        field.addEventListener('compositionstart', () => {
            if (wholeSelected(field)) edit(field, state, 0, state.text.length, '', 'delete');
            state.composing = true;
        });
        field.addEventListener('compositionend', () => {
            state.composing = false;
            follow(field, state);
        });
        for (const name of ['select', 'selectionchange', 'keyup', 'mouseup', 'focus']) {
            field.addEventListener(name, () => follow(field, state));
        }
        document.addEventListener('selectionchange', () => {
            if (document.activeElement === field) follow(field, state);
        });
        return state;
    }

    function large(state) {
        return state.text.length > state.shown.length;
    }

    // The window covering the whole of itself stands for the whole text:
    // only select all (its key or the context menu's) gives that.
    function wholeSelected(field) {
        return field.value.length > 0 && field.selectionStart === 0 &&
            field.selectionEnd === field.value.length;
    }

    function selection(field, state) {
        if (large(state) && wholeSelected(field)) return [0, state.text.length];
        return [state.start + field.selectionStart, state.start + field.selectionEnd];
    }

    // Shows the window around `from`..`to` of the whole text (the selection
    // kept), or the whole text once it is short again.
    function show(field, state, from, to) {
        const text = state.text;
        let start = 0;
        let end = text.length;
        if (text.length >= kThreshold / 2) {
            const middle = Math.floor((from + to) / 2);
            start = Math.max(0, Math.min(middle - kWindow / 2, text.length - kWindow));
            end = Math.min(text.length, Math.max(start + kWindow, to + kMargin));
            start = Math.min(start, Math.max(0, from - kMargin));
        }
        state.start = start;
        state.shown = text.slice(start, end);
        field.value = state.shown;
        field.setSelectionRange(from - start, to - start);
        // A value set by a script leaves the field scrolled to its start,
        // away from the caret; the caret's place is estimated from its share
        // of the window.
        const share = state.shown.length ? (to - start) / state.shown.length : 0;
        field.scrollLeft = share * field.scrollWidth - field.clientWidth / 2;
        if (large(state)) field.setAttribute('aria-description', kDescription);
        else field.removeAttribute('aria-description');
    }

    // Moves the window when the caret nears an edge with text beyond it; a
    // selection reaches at most the window's edge, save select all.
    function follow(field, state) {
        if (state.composing || !large(state) || wholeSelected(field)) return;
        const from = field.selectionStart;
        const to = field.selectionEnd;
        if (to - from > kWindow / 2) return;
        const nearStart = from < kMargin && state.start > 0;
        const nearEnd = to > state.shown.length - kMargin && state.start + state.shown.length < state.text.length;
        if (nearStart || nearEnd) show(field, state, state.start + from, state.start + to);
    }

    function apply(state, at, removedLength, inserted) {
        state.text = state.text.slice(0, at) + inserted + state.text.slice(at + removedLength);
    }

    // A typed run is one step of the history, as a run of deletions is;
    // an input method's changes to its text are one with it.
    function record(state, step) {
        state.redo = [];
        const last = state.undo[state.undo.length - 1];
        if (last && last.kind === step.kind && step.kind !== 'other') {
            if (step.kind === 'typing' && step.removed === '' && last.at + last.inserted.length === step.at) {
                last.inserted += step.inserted;
                return;
            }
            if (step.kind === 'delete' && step.inserted === '' && last.inserted === '' &&
                (step.at + step.removed.length === last.at || step.at === last.at)) {
                last.removed = step.at === last.at ? last.removed + step.removed : step.removed + last.removed;
                last.at = step.at;
                return;
            }
        }
        state.undo.push(step);
    }

    function kindOf(inputType) {
        if (inputType === 'insertText' || inputType === 'insertCompositionText') return 'typing';
        if (inputType && inputType.startsWith('delete') && inputType !== 'deleteByCut') return 'delete';
        return 'other';
    }

    // Replaces `from`..`to` of the whole text, as one step of its history.
    function edit(field, state, from, to, inserted, kind) {
        const removed = state.text.slice(from, to);
        if (removed === '' && inserted === '') return;
        apply(state, from, to - from, inserted);
        record(state, { at: from, removed, inserted, kind });
        const caret = from + inserted.length;
        show(field, state, caret, caret);
    }

    function step(field, state, from, to) {
        const entry = from.pop();
        if (!entry) return;
        const removed = from === state.undo ? entry.inserted : entry.removed;
        const inserted = from === state.undo ? entry.removed : entry.inserted;
        apply(state, entry.at, removed.length, inserted);
        to.push(entry);
        const caret = entry.at + inserted.length;
        show(field, state, caret, caret);
    }

    function beforeInput(field, state, event) {
        if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
            event.preventDefault();
            if (event.inputType === 'historyUndo') step(field, state, state.undo, state.redo);
            else step(field, state, state.redo, state.undo);
            return;
        }
        if (!large(state) || !wholeSelected(field) || !event.cancelable) return;
        // Typing or deleting over the whole text replaces all of it.
        if (event.inputType === 'insertText' || event.inputType.startsWith('delete')) {
            event.preventDefault();
            const inserted = event.inputType === 'insertText' ? event.data || '' : '';
            edit(field, state, 0, state.text.length, inserted, 'other');
        }
    }

    function takeInput(field, state, event) {
        const now = field.value;
        const before = state.shown;
        const prefix = commonPrefix(before, now);
        const suffix = commonSuffix(before, now, prefix);
        const at = state.start + prefix;
        const removed = before.slice(prefix, before.length - suffix);
        const inserted = now.slice(prefix, now.length - suffix);
        state.shown = now;
        if (removed === '' && inserted === '') return;
        apply(state, at, removed.length, inserted);
        record(state, { at, removed, inserted, kind: kindOf(event.inputType) });
        if (state.composing) return;
        if (large(state) && state.text.length < kThreshold / 2) {
            show(field, state, state.start + field.selectionStart, state.start + field.selectionEnd);
        } else {
            follow(field, state);
        }
    }

    // Home and End go to the whole text's ends; the redo keys the
    // browser's history would take are the page's too.
    function keyDown(field, state, event) {
        const control = event.ctrlKey || event.metaKey;
        if (control && !event.altKey && (event.key === 'y' || event.key === 'Y' ||
                                         ((event.key === 'z' || event.key === 'Z') && event.shiftKey))) {
            event.preventDefault();
            step(field, state, state.redo, state.undo);
            return;
        }
        if (control && !event.altKey && !event.shiftKey && (event.key === 'z' || event.key === 'Z')) {
            event.preventDefault();
            step(field, state, state.undo, state.redo);
            return;
        }
        if (!large(state) || event.altKey || (event.key !== 'Home' && event.key !== 'End')) return;
        event.preventDefault();
        const [from, to] = selection(field, state);
        const anchor = field.selectionDirection === 'backward' ? to : from;
        const target = event.key === 'Home' ? 0 : state.text.length;
        if (!event.shiftKey) {
            show(field, state, target, target);
        } else if (Math.min(anchor, target) === 0 && Math.max(anchor, target) === state.text.length) {
            field.select();
        } else {
            // To the window's edge only: a selection that long is the window.
            show(field, state, anchor, anchor);
            const edge = target === 0 ? 0 : field.value.length;
            const caret = anchor - state.start;
            field.setSelectionRange(Math.min(caret, edge), Math.max(caret, edge),
                                    target === 0 ? 'backward' : 'forward');
        }
    }

    function copyOut(field, state, event, cut) {
        if (!large(state) || !event.clipboardData) return;
        const [from, to] = selection(field, state);
        if (from === to) return;
        event.preventDefault();
        event.clipboardData.setData('text/plain', state.text.slice(from, to));
        if (cut) edit(field, state, from, to, '', 'other');
    }

    return {
        // The field's whole text, whatever part of it the field shows.
        textOf(field) {
            const state = states.get(field);
            return state ? state.text : field.value;
        },
        // Takes over a paste or drop of `kept` into the field's selection
        // when the field holds a long text or would with it; false leaves
        // it to the browser.
        takePaste(field, kept, event) {
            let state = states.get(field);
            const selected = field.selectionEnd - field.selectionStart;
            if (!(state && large(state)) && field.value.length - selected + kept.length < kThreshold) return false;
            event.preventDefault();
            if (!state) state = stateOf(field);
            const [from, to] = selection(field, state);
            edit(field, state, from, to, kept, 'other');
            return true;
        },
    };
})();
