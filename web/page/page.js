'use strict';
// The page's behaviour: the opinion switch enables the group, "Вычислить"
// (or Enter in a field) writes both reports, and the engine and the service
// worker are loaded. A failure to load or to run the engine is shown in the
// panes' place.
(function () {
    const seasonFields = Array.from({ length: 12 }, (_, i) => `Edit${i + 1}`);
    const lastFiveFields = Array.from({ length: 20 }, (_, i) => `Edit${i + 21}`);
    const byId = (id) => document.getElementById(id);
    // A field's whole text, though a long one shows only part of it.
    const longField = window.SkorvikLongField;
    const fieldText = (id) => longField.textOf(byId(id));

    // The locale's decimal point as the browser's language gives it; the
    // engine keeps it only when it is one character, else writes ".".
    function browserDecimalPoint() {
        try {
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
            const decimal = parts.find((part) => part.type === 'decimal');
            return decimal ? decimal.value : '';
        } catch (error) {
            return '';
        }
    }
    let decimalPoint = browserDecimalPoint();
    // Texts already in the panes stay; the next press writes with the new one.
    window.addEventListener('languagechange', () => { decimalPoint = browserDecimalPoint(); });

    // Whatever fails here, from a missing script on, rejects this promise.
    const engine = new Promise((resolve) => resolve(window.SkorvikEngine.load(window.createSkorvikEngine)));

    const opinionSwitch = byId('vekCheckBox1-box');
    const group = byId('RadioGroup1');
    const button = byId('Button1');
    const seasonPane = byId('Memo2');
    const lastFivePane = byId('Memo3');
    const announcer = byId('announcer');
    const failure = byId('failure');
    const paneLabels = Array.from(document.querySelectorAll('.pane-label'));
    // As style.css: the window's arrangement, with panes of a fixed size.
    const wideScreen = window.matchMedia(
        '(min-width: 760px) and (pointer: fine), (min-width: 760px) and (pointer: none)');

    // As the window starts with the focus in Edit1, where a keyboard is
    // likely: not where the main pointer is a finger, as a focused field
    // would open the on-screen keyboard unasked.
    if (!window.matchMedia('(pointer: coarse)').matches) byId('Edit1').focus();

    // What a field keeps of a pasted or dropped text, as on the desktop
    // (app/widgets/TEdit.cpp): what comes before the first line break or
    // NUL; every other character stays for the reading rule to judge. The
    // browser itself would turn each line break into a blank.
    function keptOfPaste(text) {
        const end = text.search(/[\r\n\0]/);
        return end < 0 ? text : text.slice(0, end);
    }
    // A text without a line break or NUL is the browser's own to paste or
    // drop; only one with either is taken over. A pasted text may be
    // millions of characters long: it is searched once.
    function textOf(transfer) {
        return transfer ? transfer.getData('text/plain') : '';
    }
    // insertText replaces the selection as the browser's own paste does and
    // is one step for its undo.
    function takeOver(event, kept, field) {
        event.preventDefault();
        if (field) field.focus();
        document.execCommand('insertText', false, kept);
    }
    for (const id of [...seasonFields, ...lastFiveFields]) {
        const field = byId(id);
        field.addEventListener('paste', (event) => {
            const text = textOf(event.clipboardData);
            const kept = keptOfPaste(text);
            if (longField.takePaste(field, kept, event)) return;
            if (kept.length < text.length) takeOver(event, kept);
        });
        field.addEventListener('drop', (event) => {
            const text = textOf(event.dataTransfer);
            const kept = keptOfPaste(text);
            if (longField.takePaste(field, kept, event)) {
                field.focus();
                return;
            }
            if (kept.length < text.length) takeOver(event, kept, field);
        });
    }

    opinionSwitch.addEventListener('change', () => { group.disabled = !opinionSwitch.checked; });

    function chosenItem() {
        const chosen = group.querySelector('input[type="radio"]:checked');
        return chosen ? Number(chosen.value) : -1;
    }

    const kLoadFailure = 'Не удалось загрузить модуль расчета. ' +
        'Проверьте подключение к сети и обновите страницу.';
    const kPressFailure = 'Модуль расчета дал сбой, прогноз не получен. Обновите страницу.';

    function showFailure(text) {
        seasonPane.value = lastFivePane.value = '';
        for (const element of [seasonPane, lastFivePane, ...paneLabels]) element.hidden = true;
        failure.textContent = text;
        failure.hidden = false;
    }

    function hideFailure() {
        if (failure.hidden) return;
        failure.hidden = true;
        failure.textContent = '';
        for (const element of [seasonPane, lastFivePane, ...paneLabels]) element.hidden = false;
    }

    // A narrow screen's pane is as tall as its text, however the text is
    // spaced; a wide screen's keeps the window's size.
    function fitPanes() {
        for (const pane of [seasonPane, lastFivePane]) {
            pane.style.height = '';
            if (wideScreen.matches || pane.scrollHeight <= pane.clientHeight) continue;
            pane.style.height = `${pane.scrollHeight + pane.offsetHeight - pane.clientHeight}px`;
        }
    }
    wideScreen.addEventListener('change', fitPanes);

    async function compute() {
        const texts = [...seasonFields, ...lastFiveFields].map(fieldText);
        const reports = (await engine).press(texts, opinionSwitch.checked, chosenItem(), decimalPoint);
        hideFailure();
        seasonPane.value = reports.season.join('\n');
        lastFivePane.value = reports.lastFive.join('\n');
        fitPanes();
        // On a narrow screen the panes lie below the fields: their first
        // lines are brought into view (the label is not shown on a wide one).
        paneLabels[0].scrollIntoView({ block: 'start' });
        // Cleared first, so that the same first lines are announced again.
        announcer.textContent = '';
        window.setTimeout(() => {
            announcer.textContent = `${reports.season[0]}. ${reports.lastFive[0]}`;
        }, 50);
        document.documentElement.dataset.presses = String(Number(document.documentElement.dataset.presses || 0) + 1);
    }

    // A failed press shows its message where the report would have been.
    function press() {
        compute().catch(() => engine.then(() => kPressFailure, () => kLoadFailure).then((text) => {
            showFailure(text);
            failure.scrollIntoView({ block: 'nearest' });
        }));
    }

    button.addEventListener('click', press);
    // Enter in any field computes, as the button does; not while an input
    // method is still composing.
    for (const id of [...seasonFields, ...lastFiveFields]) {
        byId(id).addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && !event.isComposing) {
                event.preventDefault();
                press();
            }
        });
    }

    engine.then(() => { document.documentElement.dataset.engine = 'ready'; }, () => {
        document.documentElement.dataset.engine = 'failed';
        showFailure(kLoadFailure);
    });

    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {
            // Without a service worker the page still works while online.
        });
    }
})();
