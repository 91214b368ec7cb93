'use strict';
// Writes the site: index.html with every control, text, accessible name and
// the Tab order taken from the window's form, layout.css with the window's
// positions, the page's own files, the engine, the icons (the install icons
// made from the window's), the web app manifest and the service worker with
// the list of what it keeps.
//
//   node write-site.js --form uMain.ui --page DIR --engine DIR --icons DIR --out DIR
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const { readForm } = require('./designer-form.js');
const { installIcons } = require('./install-icons.js');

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

// The narrow arrangement's parts: each begins at a control of the Tab order,
// under one of the form's labels as its heading. The fields of a part stand
// in grids of two columns; a grid begins with the part, or at a control
// named here under a label of its own. Controls of other kinds stand
// between the parts, where the arrangement places them.
const kParts = new Map([
    ['Edit1', { name: 'season', heading: 'Label31' }],
    ['Edit21', { name: 'last-five', heading: 'Label32' }],
    ['Memo2', { name: 'results', heading: 'Label9' }],
]);
const kGridTitles = new Map([
    ['Edit21', 'Label29'],
    ['Edit31', 'Label30'],
]);
const kVersionLabel = 'Label14';

function isFocusable(row) {
    return row.tabOrder > 0;
}

function labelHtml(row, classes) {
    return `<div id="${row.name}" class="${classes.join(' ')}">${escapeHtml(row.text)}</div>`;
}

function headingHtml(row, level) {
    return `<h${level} id="${row.name}" class="label heading">${escapeHtml(row.text)}</h${level}>`;
}

// A field's accessible name is "team, row" or "team, row: column". Of two
// fields side by side, what they share names their row and what differs
// names their columns: "Хозяева, Игры" and "Гости, Игры" make the row
// "Игры" under "Хозяева" and "Гости"; "Хозяева, игра 1: свои голы" and
// "Хозяева, игра 1: голы соперника" make "игра 1" under "свои голы" and
// "голы соперника".
function pairCaptions(first, second) {
    const split = (name) => {
        const comma = name.indexOf(', ');
        if (comma < 0) throw new Error(`"${name}" names no team`);
        return [name.slice(0, comma), name.slice(comma + 2)];
    };
    const [firstTeam, firstRest] = split(first);
    const [secondTeam, secondRest] = split(second);
    if (firstTeam !== secondTeam && firstRest === secondRest) {
        return { row: firstRest, columns: [firstTeam, secondTeam] };
    }
    const colon = (text) => text.lastIndexOf(': ');
    const firstRow = firstRest.slice(0, colon(firstRest));
    if (firstTeam === secondTeam && colon(firstRest) > 0 && firstRow === secondRest.slice(0, colon(secondRest))) {
        const column = (text) => text.slice(colon(text) + 2);
        return { row: firstRow, columns: [column(firstRest), column(secondRest)] };
    }
    throw new Error(`"${first}" and "${second}" share no row`);
}

function gridHtml(fields, radioItems) {
    if (fields.length % 2 !== 0) throw new Error(`${fields[0].name}: fields come in pairs`);
    const caption = (text, className) => `<span class="${className}" aria-hidden="true">${escapeHtml(text)}</span>`;
    const cells = [];
    let columns = null;
    for (let i = 0; i < fields.length; i += 2) {
        const pair = pairCaptions(fields[i].accessibleName, fields[i + 1].accessibleName);
        if (!columns) {
            columns = pair.columns;
            cells.push(caption('', 'column-caption'), ...columns.map((text) => caption(text, 'column-caption')));
        } else if (pair.columns.join('\n') !== columns.join('\n')) {
            throw new Error(`${fields[i].name}: the grid's columns change`);
        }
        cells.push(caption(pair.row, 'row-caption'), controlHtml(fields[i], radioItems),
            controlHtml(fields[i + 1], radioItems));
    }
    return `<div class="pairs">\n${cells.join('\n')}\n</div>`;
}

function paneLabelHtml(row) {
    return `<label class="pane-label" for="${row.name}">${escapeHtml(row.accessibleName || row.text)}</label>`;
}

function controlHtml(row, radioItems) {
    const name = row.accessibleName || row.text;
    const hand = row.pointingHandCursor ? ' hand' : '';
    switch (row.kind) {
        case 'edit':
            // Any text can be typed; the keyboard merely opens on digits,
            // and its Enter key computes.
            return `<label class="field" id="${row.name}-field">` +
                `<input id="${row.name}" class="edit${hand}" type="text" inputmode="numeric" ` +
                `enterkeyhint="go" autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false" ` +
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

// The controls in Tab order, in the parts of the narrow arrangement under
// their headings; then the labels and etched lines that only the wide
// arrangement shows. Where the engine's failure is shown, in the panes'
// place, is the results part's first element.
function windowHtml(layout) {
    const rows = layout.controls;
    const byName = (name) => {
        const row = rows.find((r) => r.name === name);
        if (!row) throw new Error(`${name} is not in the layout`);
        return row;
    };
    const placed = new Set();
    const html = [];
    let part = null;
    let grid = null;
    const closeGrid = () => {
        if (grid) html.push(gridHtml(grid, layout.radioItems));
        grid = null;
    };
    const closePart = () => {
        closeGrid();
        if (part) html.push('</section>');
        part = null;
    };
    for (const row of rows.filter(isFocusable).sort((a, b) => a.tabOrder - b.tabOrder)) {
        if (kParts.has(row.name)) {
            closePart();
            part = kParts.get(row.name);
            html.push(`<section class="part ${part.name}" aria-labelledby="${part.heading}">`,
                headingHtml(byName(part.heading), 2));
            placed.add(part.heading);
            if (part.name === 'results') html.push('<p id="failure" class="failure" role="alert" hidden></p>');
        }
        if (row.kind === 'edit' && part) {
            if (!grid || kGridTitles.has(row.name)) {
                closeGrid();
                grid = [];
                const title = kGridTitles.get(row.name);
                if (title) {
                    html.push(headingHtml(byName(title), 3));
                    placed.add(title);
                }
            }
            grid.push(row);
        } else if (row.kind === 'memo' && part) {
            closeGrid();
            html.push(paneLabelHtml(row), controlHtml(row, layout.radioItems));
        } else {
            closePart();
            html.push(controlHtml(row, layout.radioItems));
        }
    }
    closePart();
    for (const row of rows.filter((r) => !isFocusable(r) && !placed.has(r.name))) {
        if (row.kind === 'bevel') {
            html.push(`<div id="${row.name}" class="bevel" aria-hidden="true"></div>`);
        } else if (row.name === kVersionLabel) {
            html.push(labelHtml(row, ['label', 'version']));
        } else {
            html.push(`<div id="${row.name}" class="label grid-label" aria-hidden="true">` +
                `${escapeHtml(row.text)}</div>`);
        }
    }
    return html.join('\n');
}

// The window's arrangement is for a wide screen with a fine pointer (or
// none); style.css has the same condition.
const kWideScreen = '(min-width: 760px) and (pointer: fine), (min-width: 760px) and (pointer: none)';

// Each control where the window has it; labels size themselves. A failure
// covers the panes.
function layoutCss(layout) {
    const lines = [
        '/* Written from the window\'s form: the wide arrangement. */',
        `@media ${kWideScreen} {`,
        `  .window { width: ${layout.clientWidth}px; height: ${layout.clientHeight}px; }`,
    ];
    for (const row of layout.controls) {
        const selector = row.kind === 'edit' ? `#${row.name}-field` : `#${row.name}`;
        const size = row.kind === 'label' ? '' : ` width: ${row.width}px; height: ${row.height}px;`;
        lines.push(`  ${selector} { left: ${row.left}px; top: ${row.top}px;${size} }`);
    }
    const panes = layout.controls.filter((row) => row.kind === 'memo');
    const left = Math.min(...panes.map((row) => row.left));
    const top = Math.min(...panes.map((row) => row.top));
    const right = Math.max(...panes.map((row) => row.left + row.width));
    const bottom = Math.max(...panes.map((row) => row.top + row.height));
    lines.push(`  #failure { left: ${left}px; top: ${top}px; width: ${right - left}px; height: ${bottom - top}px; }`);
    lines.push('}');
    return lines.join('\n') + '\n';
}

// What a search engine and an installed app say of the page.
const kDescription = 'Прогноз итогового счета футбольного матча по общей статистике команд ' +
    'и по их последним пяти матчам.';
// The page's background, light and dark (style.css's --face).
const kThemeColours = { light: '#f0f0f0', dark: '#202124' };

function pageHtml(layout, icons) {
    const caption = escapeHtml(layout.caption);
    return `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light dark">
<meta name="theme-color" content="${kThemeColours.light}" media="(prefers-color-scheme: light)">
<meta name="theme-color" content="${kThemeColours.dark}" media="(prefers-color-scheme: dark)">
<meta name="description" content="${escapeHtml(kDescription)}">
<meta name="referrer" content="no-referrer">
<title>${caption}</title>
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/${kFavicon}" sizes="32x32" type="image/png">
<link rel="apple-touch-icon" href="icons/${icons[0].name}">
<link rel="stylesheet" href="style.css">
<link rel="stylesheet" href="layout.css">
<script src="skorvik_engine.js" defer></script>
<script src="engine.js" defer></script>
<script src="long_field.js" defer></script>
<script src="page.js" defer></script>
</head>
<body>
<header class="banner"><h1 class="title">${caption}</h1></header>
<main class="window" id="Form1">
${windowHtml(layout)}
<div id="announcer" class="visually-hidden" aria-live="polite"></div>
</main>
</body>
</html>
`;
}

function manifest(layout, icons) {
    return JSON.stringify({
        id: './',
        name: layout.caption,
        short_name: 'Skorvik',
        description: kDescription,
        lang: 'ru',
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: kThemeColours.light,
        theme_color: kThemeColours.light,
        icons: icons.map((icon) => ({
            src: `icons/${icon.name}`, sizes: icon.sizes, type: 'image/png', purpose: icon.purpose,
        })),
    }, null, 2) + '\n';
}

// The files are listed once each: "./" stands for index.html.
function serviceWorker(template, files, out) {
    const hash = crypto.createHash('sha256');
    for (const file of files) hash.update(file).update(fs.readFileSync(path.join(out, file)));
    const version = hash.digest('hex').slice(0, 16);
    const keep = files.map((file) => (file === 'index.html' ? './' : file));
    return template
        .replace('__CACHE_NAME__', `skorvik-${version}`)
        .replace('__FILES__', JSON.stringify(keep));
}

// The browser tab's icon, as the window's.
const kFavicon = 'skorvik-32.png';

function main() {
    const options = parseArguments(process.argv.slice(2));
    const layout = readForm(fs.readFileSync(options.form, 'utf8'));
    const out = options.out;
    fs.rmSync(out, { recursive: true, force: true });
    fs.mkdirSync(path.join(out, 'icons'), { recursive: true });

    const written = [];
    const write = (name, data) => {
        fs.writeFileSync(path.join(out, name), data);
        written.push(name);
    };
    const copy = (from, name) => {
        fs.copyFileSync(from, path.join(out, name));
        written.push(name);
    };
    const icons = installIcons(fs.readFileSync(path.join(options.icons, 'skorvik-32.png')));
    write('index.html', pageHtml(layout, icons));
    write('layout.css', layoutCss(layout));
    write('manifest.webmanifest', manifest(layout, icons));
    for (const name of ['style.css', 'engine.js', 'long_field.js', 'page.js']) copy(path.join(options.page, name), name);
    for (const name of ['skorvik_engine.js', 'skorvik_engine.wasm']) copy(path.join(options.engine, name), name);
    copy(path.join(options.icons, kFavicon), `icons/${kFavicon}`);
    for (const icon of icons) write(`icons/${icon.name}`, icon.png);
    const template = fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(out, 'sw.js'), serviceWorker(template, written, out));
}

main();
