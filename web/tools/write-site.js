'use strict';
// Writes the site: index.html with every control, text, accessible name and
// the Tab order taken from the window's form, layout.css with the window's
// positions, the page's own files, the engine, the icons, the web app
// manifest and the service worker with the list of what it keeps.
//
//   node write-site.js --form uMain.ui --page DIR --engine DIR --icons DIR --out DIR
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const { readForm } = require('./designer-form.js');

function parseArguments(argv) {
    const options = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
        options[argv[i].slice(2)] = argv[i + 1];
    }
    for (const name of ['form', 'page', 'engine', 'icons', 'out']) {
        if (!options[name]) throw new Error(`--${name} is missing`);
    }
    return options;
}

function escapeHtml(text) {
    return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// Headings that stay visible in the one-column arrangement of a narrow
// screen, and the control each stands before there. Every other label names
// a column or a row of a grid: its words are part of each field's name,
// which a narrow screen shows beside the field instead.
const kNarrowHeadings = new Map([
    ['Label31', 'Edit1'],
    ['Label32', 'Edit21'],
    ['Label9', 'Memo2'],
]);
const kVersionLabel = 'Label14';

function isFocusable(row) {
    return row.tabOrder > 0;
}

function labelHtml(row, classes) {
    return `<div id="${row.name}" class="${classes.join(' ')}">${escapeHtml(row.text)}</div>`;
}

function controlHtml(row, radioItems) {
    const name = row.accessibleName || row.text;
    const hand = row.pointingHandCursor ? ' hand' : '';
    switch (row.kind) {
        case 'edit':
            // Any text can be typed; the keyboard merely opens on digits.
            return `<label class="field" id="${row.name}-field">` +
                `<span class="caption" aria-hidden="true">${escapeHtml(name)}</span>` +
                `<input id="${row.name}" class="edit${hand}" type="text" inputmode="numeric" ` +
                `autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false" ` +
                `aria-label="${escapeHtml(name)}"></label>`;
        case 'memo':
            return `<textarea id="${row.name}" class="memo${hand}" readonly ` +
                `aria-label="${escapeHtml(name)}"></textarea>`;
        case 'button':
            return `<button id="${row.name}" class="button${hand}" type="button" ` +
                `aria-label="${escapeHtml(name)}">${escapeHtml(row.text)}</button>`;
        case 'checkBox':
            return `<label id="${row.name}" class="check${hand}">` +
                `<input id="${row.name}-box" type="checkbox"` +
                (row.accessibleName ? ` aria-label="${escapeHtml(row.accessibleName)}"` : '') +
                `><span>${escapeHtml(row.text)}</span></label>`;
        case 'radioGroup': {
            // Disabled until the opinion switch is on; the first item chosen.
            const items = radioItems.map((item, index) =>
                `<label class="radio${hand}" id="${row.name}-item${index}">` +
                `<input type="radio" name="${row.name}" value="${index}"` +
                (index === 0 ? ' checked' : '') +
                ` aria-label="${escapeHtml(item.accessibleName || item.text)}">` +
                `<span>${escapeHtml(item.text)}</span></label>`).join('');
            return `<fieldset id="${row.name}" class="group" disabled>` +
                `<legend>${escapeHtml(row.text)}</legend>${items}</fieldset>`;
        }
        default:
            throw new Error(`${row.name}: no focusable control of kind ${row.kind}`);
    }
}

// The controls in Tab order, each narrow-screen heading before its control;
// the grid labels and etched lines after them, for the wide arrangement only.
function windowHtml(layout) {
    const rows = layout.controls;
    const headingsBefore = new Map();
    for (const [label, control] of kNarrowHeadings) {
        const row = rows.find((r) => r.name === label);
        if (!row) throw new Error(`${label} is not in the layout`);
        headingsBefore.set(control, [...(headingsBefore.get(control) || []), row]);
    }
    const parts = [];
    for (const row of rows.filter(isFocusable).sort((a, b) => a.tabOrder - b.tabOrder)) {
        for (const heading of headingsBefore.get(row.name) || []) {
            parts.push(labelHtml(heading, ['label', 'heading']));
        }
        parts.push(controlHtml(row, layout.radioItems));
    }
    for (const row of rows.filter((r) => !isFocusable(r))) {
        if (kNarrowHeadings.has(row.name)) continue;
        if (row.kind === 'bevel') {
            parts.push(`<div id="${row.name}" class="bevel" aria-hidden="true"></div>`);
        } else if (row.name === kVersionLabel) {
            parts.push(labelHtml(row, ['label', 'version']));
        } else {
            parts.push(`<div id="${row.name}" class="label grid-label" aria-hidden="true">` +
                `${escapeHtml(row.text)}</div>`);
        }
    }
    return parts.join('\n');
}

// Each control where the window has it; labels size themselves.
function layoutCss(layout) {
    const lines = [
        '/* Written from the window\'s form: the wide arrangement. */',
        '@media (min-width: 760px) {',
        `  .window { width: ${layout.clientWidth}px; height: ${layout.clientHeight}px; }`,
    ];
    for (const row of layout.controls) {
        const selector = row.kind === 'edit' ? `#${row.name}-field` : `#${row.name}`;
        const size = row.kind === 'label' ? '' : ` width: ${row.width}px; height: ${row.height}px;`;
        lines.push(`  ${selector} { left: ${row.left}px; top: ${row.top}px;${size} }`);
    }
    lines.push('}');
    return lines.join('\n') + '\n';
}

function pageHtml(layout) {
    const caption = escapeHtml(layout.caption);
    return `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light dark">
<meta name="referrer" content="no-referrer">
<title>${caption}</title>
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/skorvik-32.png" sizes="32x32" type="image/png">
<link rel="apple-touch-icon" href="icons/skorvik-256.png">
<link rel="stylesheet" href="style.css">
<link rel="stylesheet" href="layout.css">
<script src="skorvik_engine.js" defer></script>
<script src="engine.js" defer></script>
<script src="page.js" defer></script>
</head>
<body>
<h1 class="title">${caption}</h1>
<main class="window" id="Form1">
${windowHtml(layout)}
</main>
<div id="announcer" class="visually-hidden" aria-live="polite"></div>
</body>
</html>
`;
}

function manifest(layout) {
    return JSON.stringify({
        name: layout.caption,
        short_name: 'Skorvik',
        lang: 'ru',
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: '#f0f0f0',
        theme_color: '#d6e9d6',
        icons: [16, 32, 48, 64, 128, 256].map((size) => ({
            src: `icons/skorvik-${size}.png`, sizes: `${size}x${size}`, type: 'image/png',
        })),
    }, null, 2) + '\n';
}

function serviceWorker(template, files, out) {
    const hash = crypto.createHash('sha256');
    for (const file of files) hash.update(file).update(fs.readFileSync(path.join(out, file)));
    const version = hash.digest('hex').slice(0, 16);
    const keep = ['./', ...files];
    return template
        .replace('__CACHE_NAME__', `skorvik-${version}`)
        .replace('__FILES__', JSON.stringify(keep));
}

function main() {
    const options = parseArguments(process.argv.slice(2));
    const layout = readForm(fs.readFileSync(options.form, 'utf8'));
    const out = options.out;
    fs.rmSync(out, { recursive: true, force: true });
    fs.mkdirSync(path.join(out, 'icons'), { recursive: true });

    const written = [];
    const write = (name, text) => {
        fs.writeFileSync(path.join(out, name), text);
        written.push(name);
    };
    const copy = (from, name) => {
        fs.copyFileSync(from, path.join(out, name));
        written.push(name);
    };
    write('index.html', pageHtml(layout));
    write('layout.css', layoutCss(layout));
    write('manifest.webmanifest', manifest(layout));
    for (const name of ['style.css', 'engine.js', 'page.js']) copy(path.join(options.page, name), name);
    for (const name of ['skorvik_engine.js', 'skorvik_engine.wasm']) copy(path.join(options.engine, name), name);
    for (const size of [16, 32, 48, 64, 128, 256]) {
        const name = `skorvik-${size}.png`;
        copy(path.join(options.icons, name), `icons/${name}`);
    }
    const template = fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(out, 'sw.js'), serviceWorker(template, written, out));
}

main();
