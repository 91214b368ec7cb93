'use strict';
// The engine's one call, over the WebAssembly module's plain C interface
// (web/engine/press.h): 32 field texts, the opinion and the decimal point in;
// the two reports, as lines, out. Used by the page and by the exactness
// test under node.
(function (root) {
    const encoder = new TextEncoder();

    // The engine writes well-formed UTF-8 only: its own texts, digits and
    // one whole character as the decimal point. Short lines decode faster
    // here than through TextDecoder.
    function decodeLine(heap, start, end) {
        let line = '';
        for (let i = start; i < end;) {
            const lead = heap[i];
            if (lead < 0x80) {
                line += String.fromCharCode(lead);
                i += 1;
            } else if (lead < 0xe0) {
                line += String.fromCharCode(((lead & 0x1f) << 6) | (heap[i + 1] & 0x3f));
                i += 2;
            } else if (lead < 0xf0) {
                line += String.fromCharCode(((lead & 0x0f) << 12) | ((heap[i + 1] & 0x3f) << 6) |
                    (heap[i + 2] & 0x3f));
                i += 3;
            } else {
                line += String.fromCodePoint(((lead & 0x07) << 18) | ((heap[i + 1] & 0x3f) << 12) |
                    ((heap[i + 2] & 0x3f) << 6) | (heap[i + 3] & 0x3f));
                i += 4;
            }
        }
        return line;
    }

    function wrap(module) {
        // One input buffer in the module's memory, kept and grown as needed.
        let buffer = 0;
        let capacity = 0;
        function reserve(size) {
            if (size <= capacity) return;
            if (buffer) module._free(buffer);
            capacity = Math.max(size, 2 * capacity, 1024);
            buffer = module._malloc(capacity);
            if (!buffer) {
                capacity = 0;
                throw new Error('press: no memory');
            }
        }

        // texts: Edit1..Edit12 then Edit21..Edit40; returns
        // { season: [lines], lastFive: [lines] }.
        function press(texts, switchChecked, radioItemIndex, decimalPoint) {
            if (texts.length !== 32) throw new Error('press: 32 texts expected');
            const all = [...texts, decimalPoint].map(String);
            // UTF-8 takes at most 3 bytes for each UTF-16 unit.
            reserve(all.reduce((total, text) => total + 4 + 3 * text.length, 0));
            let heap = module.HEAPU8;
            let at = buffer;
            for (const text of all) {
                const written = encoder.encodeInto(text, heap.subarray(at + 4, at + 4 + 3 * text.length)).written;
                heap[at] = written & 0xff;
                heap[at + 1] = (written >>> 8) & 0xff;
                heap[at + 2] = (written >>> 16) & 0xff;
                heap[at + 3] = written >>> 24;
                at += 4 + written;
            }
            const output = module._skorvik_press(buffer, at - buffer, switchChecked ? 1 : 0, radioItemIndex);
            if (!output) throw new Error('press: the engine refused its input');
            heap = module.HEAPU8;  // the memory may have grown
            let position = output;
            const count = () => {
                const value = (heap[position] | (heap[position + 1] << 8) | (heap[position + 2] << 16) |
                    (heap[position + 3] << 24)) >>> 0;
                position += 4;
                return value;
            };
            const readReport = () => {
                const lines = [];
                for (let n = count(); n > 0; n--) {
                    const length = count();
                    lines.push(decodeLine(heap, position, position + length));
                    position += length;
                }
                return lines;
            };
            const season = readReport();
            const lastFive = readReport();
            return { season, lastFive };
        }
        return { press };
    }

    // createModule: the factory of skorvik_engine.js; options go to it.
    function load(createModule, options) {
        return createModule(options || {}).then(wrap);
    }

    const api = { load };
    if (typeof module === 'object' && module.exports) module.exports = api;
    else root.SkorvikEngine = api;
})(this);
