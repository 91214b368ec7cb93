'use strict';
// The page's behaviour: the opinion switch enables the group, "Вычислить"
// writes both reports, and the engine and the service worker are loaded.
(function () {
    const seasonFields = Array.from({ length: 12 }, (_, i) => `Edit${i + 1}`);
    const lastFiveFields = Array.from({ length: 20 }, (_, i) => `Edit${i + 21}`);
    const byId = (id) => document.getElementById(id);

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

    const engine = window.SkorvikEngine.load(window.createSkorvikEngine);

    const opinionSwitch = byId('vekCheckBox1-box');
    const group = byId('RadioGroup1');
    const button = byId('Button1');
    const seasonPane = byId('Memo2');
    const lastFivePane = byId('Memo3');
    const announcer = byId('announcer');

    // As the window starts with the focus in Edit1; not on a narrow screen,
    // where a focused field would open the on-screen keyboard unasked.
    if (window.matchMedia('(min-width: 760px)').matches) byId('Edit1').focus();

    // What a field keeps of a pasted or dropped text, as on the desktop
    // (app/widgets/TEdit.cpp): what comes before the first line break or
    // NUL; every other character stays for the reading rule to judge. The
    // browser itself would turn each line break into a blank.
    function keptOfPaste(text) {
        const end = text.search(/[\r\n\0]/);
        return end < 0 ? text : text.slice(0, end);
    }
    // insertText replaces the selection as the browser's own paste does and
    // is one step for its undo.
    function insertKept(text) {
        document.execCommand('insertText', false, keptOfPaste(text));
    }
    for (const id of [...seasonFields, ...lastFiveFields]) {
        const field = byId(id);
        field.addEventListener('paste', (event) => {
            event.preventDefault();
            insertKept(event.clipboardData.getData('text/plain'));
        });
        field.addEventListener('drop', (event) => {
            const text = event.dataTransfer.getData('text/plain');
            if (keptOfPaste(text) === text) return;
            event.preventDefault();
            field.focus();
            insertKept(text);
        });
    }

    opinionSwitch.addEventListener('change', () => { group.disabled = !opinionSwitch.checked; });

    function chosenItem() {
        const chosen = group.querySelector('input[type="radio"]:checked');
        return chosen ? Number(chosen.value) : -1;
    }

    async function compute() {
        const texts = [...seasonFields, ...lastFiveFields].map((id) => byId(id).value);
        const reports = (await engine).press(texts, opinionSwitch.checked, chosenItem(), decimalPoint);
        seasonPane.value = reports.season.join('\n');
        lastFivePane.value = reports.lastFive.join('\n');
        // Cleared first, so that the same first lines are announced again.
        announcer.textContent = '';
        window.setTimeout(() => {
            announcer.textContent = `${reports.season[0]}. ${reports.lastFive[0]}`;
        }, 50);
        document.documentElement.dataset.presses = String(Number(document.documentElement.dataset.presses || 0) + 1);
    }

    button.addEventListener('click', () => {
        compute().catch((error) => {
            seasonPane.value = lastFivePane.value = '';
            announcer.textContent = String(error);
        });
    });

    engine.then(() => { document.documentElement.dataset.engine = 'ready'; });

    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {
            // Without a service worker the page still works while online.
        });
    }
})();
