'use strict';
// The engine's one call, over the WebAssembly module's plain C interface
// (web/engine/press.h): 32 field texts, the opinion and the decimal point in;
// the two reports, as lines, out. Used by the page and by the exactness
// test under node.
(function (root) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder('utf-8');

    function wrap(module) {
        // texts: Edit1..Edit12 then Edit21..Edit40; returns
        // { season: [lines], lastFive: [lines] }.
        function press(texts, switchChecked, radioItemIndex, decimalPoint) {
            if (texts.length !== 32) throw new Error('press: 32 texts expected');
            const encoded = [...texts, decimalPoint].map((text) => encoder.encode(String(text)));
            const size = encoded.reduce((total, bytes) => total + 4 + bytes.length, 0);
            const input = module._malloc(Math.max(size, 1));
            if (!input) throw new Error('press: no memory');
            try {
                let at = input;
                for (const bytes of encoded) {
                    new DataView(module.HEAPU8.buffer).setUint32(at, bytes.length, true);
                    module.HEAPU8.set(bytes, at + 4);
                    at += 4 + bytes.length;
                }
                const output = module._skorvik_press(input, size, switchChecked ? 1 : 0, radioItemIndex);
                if (!output) throw new Error('press: the engine refused its input');
                const outputSize = module._skorvik_press_output_size();
                // The module's memory may have grown: take its buffer now.
                const bytes = module.HEAPU8.slice(output, output + outputSize);
                const view = new DataView(bytes.buffer);
                let position = 0;
                const readReport = () => {
                    const lines = [];
                    const count = view.getUint32(position, true);
                    position += 4;
                    for (let i = 0; i < count; i++) {
                        const length = view.getUint32(position, true);
                        position += 4;
                        lines.push(decoder.decode(bytes.subarray(position, position + length)));
                        position += length;
                    }
                    return lines;
                };
                const season = readReport();
                const lastFive = readReport();
                return { season, lastFive };
            } finally {
                module._free(input);
            }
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
