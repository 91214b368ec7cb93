'use strict';
// Reads the window's Qt Designer form (form/uMain.ui) into what the page is
// written from: the window's caption and size, and its controls in the order
// the form makes them, each with its kind, name, geometry, text, place in
// the Tab order and accessible name; the radio group's items apart.
//
// The form is XML as Designer writes it: elements, attributes, text and the
// five named entities and character references, nothing else.

function decodeEntities(text) {
    const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, body) => {
        if (body[0] === '#') {
            const code = body[1] === 'x' ? parseInt(body.slice(2), 16) : parseInt(body.slice(1), 10);
            return String.fromCodePoint(code);
        }
        if (!(body in named)) throw new Error(`unknown entity ${whole}`);
        return named[body];
    });
}

// The document as a tree of { name, attributes, children, text }.
function parseXml(xml) {
    const root = { name: '#document', attributes: {}, children: [], text: '' };
    const open = [root];
    const token = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<(\/?)([\w:.-]+)((?:\s+[\w:.-]+\s*=\s*"[^"]*")*)\s*(\/?)>|([^<]+)/g;
    let match;
    let consumed = 0;
    while ((match = token.exec(xml)) !== null) {
        if (match.index !== consumed) throw new Error(`malformed XML at offset ${consumed}`);
        consumed = token.lastIndex;
        const [whole, closing, name, attributeText, selfClosing, text] = match;
        const current = open[open.length - 1];
        if (text !== undefined) {
            current.text += decodeEntities(text);
        } else if (whole.startsWith('<!--') || whole.startsWith('<?')) {
            continue;
        } else if (closing) {
            if (current.name !== name) throw new Error(`</${name}> closes <${current.name}>`);
            open.pop();
        } else {
            const attributes = {};
            for (const [, key, value] of (attributeText || '').matchAll(/([\w:.-]+)\s*=\s*"([^"]*)"/g)) {
                attributes[key] = decodeEntities(value);
            }
            const element = { name, attributes, children: [], text: '' };
            current.children.push(element);
            if (!selfClosing) open.push(element);
        }
    }
    if (consumed !== xml.length || open.length !== 1) throw new Error('the XML ends early');
    return root;
}

function child(element, name) {
    return element.children.find((c) => c.name === name);
}

function children(element, name) {
    return element.children.filter((c) => c.name === name);
}

// A widget's properties by name: strings, numbers, booleans, rectangles,
// sizes and cursor shapes as Designer stores them.
function properties(widget) {
    const result = {};
    for (const property of children(widget, 'property')) {
        const value = property.children[0];
        if (!value) continue;
        switch (value.name) {
            case 'string': result[property.attributes.name] = value.text; break;
            case 'number': result[property.attributes.name] = Number(value.text.trim()); break;
            case 'bool': result[property.attributes.name] = value.text.trim() === 'true'; break;
            case 'cursorShape': result[property.attributes.name] = value.text.trim(); break;
            case 'rect':
            case 'size': {
                const box = {};
                for (const part of value.children) box[part.name] = Number(part.text.trim());
                result[property.attributes.name] = box;
                break;
            }
            default: result[property.attributes.name] = value;
        }
    }
    return result;
}

// The page's kind of each class the form uses, and the property that holds
// the control's text.
const kKinds = new Map([
    ['QLabel', { kind: 'label', text: 'text' }],
    ['skorvik::TEdit', { kind: 'edit', text: 'text' }],
    ['skorvik::TMemo', { kind: 'memo', text: 'plainText' }],
    ['skorvik::TButton', { kind: 'button', text: 'text' }],
    ['skorvik::TRadioGroup', { kind: 'radioGroup', text: 'Caption' }],
    ['skorvik::TBevel', { kind: 'bevel', text: 'text' }],
    ['skorvik::TvekCheckBox', { kind: 'checkBox', text: 'Caption' }],
]);

function readForm(xml) {
    const ui = child(parseXml(xml), 'ui');
    if (!ui) throw new Error('not a Qt Designer form');
    const window = child(ui, 'widget');
    const windowProperties = properties(window);
    // A control's place in the Tab order counts the controls before it; a
    // group's items stand in the form's Tab order for the group.
    const groupOf = new Map();
    for (const widget of children(window, 'widget')) {
        for (const item of children(widget, 'widget')) groupOf.set(item.attributes.name, widget.attributes.name);
    }
    const tabOrder = new Map();
    for (const stop of children(child(ui, 'tabstops') || { children: [] }, 'tabstop')) {
        const name = stop.text.trim();
        const control = groupOf.get(name) || name;
        if (!tabOrder.has(control)) tabOrder.set(control, tabOrder.size + 1);
    }

    const controls = [];
    let radioItems = [];
    for (const widget of children(window, 'widget')) {
        const className = widget.attributes.class;
        const name = widget.attributes.name;
        const known = kKinds.get(className);
        if (!known) throw new Error(`${name}: the page has no control for class ${className}`);
        const props = properties(widget);
        const geometry = props.geometry;
        if (!geometry) throw new Error(`${name} has no geometry`);
        controls.push({
            kind: known.kind,
            name,
            left: geometry.x,
            top: geometry.y,
            width: geometry.width,
            height: geometry.height,
            text: props[known.text] || '',
            tabOrder: tabOrder.get(name) || 0,
            accessibleName: props.accessibleName || '',
            pointingHandCursor: props.cursor === 'PointingHandCursor',
        });
        if (known.kind === 'radioGroup') {
            radioItems = children(widget, 'widget').map((item) => {
                const itemProps = properties(item);
                return { text: itemProps.text || '', accessibleName: itemProps.accessibleName || '' };
            });
        }
    }
    const size = windowProperties.geometry;
    return {
        caption: windowProperties.windowTitle || '',
        clientWidth: size.width,
        clientHeight: size.height,
        controls,
        radioItems,
    };
}

module.exports = { readForm, parseXml };
