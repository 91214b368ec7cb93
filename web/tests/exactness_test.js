'use strict';
// The WebAssembly engine against the native one: the same generated presses
// (records small and huge, zeros, negatives, hexadecimal and malformed
// texts, every opinion, many decimal points) through the page's own wrapper
// (engine.js) under node and through reference_press natively; every report
// must be the same, byte for byte. First the worked example of the tests'
// shared data file, with each opinion and separator it holds.
//
//   node exactness_test.js SITE_DIR REFERENCE_PRESS WORK_DIR [PRESSES] [--bench REPEATS]
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const [siteDir, referencePress, workDir] = process.argv.slice(2, 5);
const pressCount = Number(process.argv[5] || 24000);
const benchIndex = process.argv.indexOf('--bench');
const benchRepeats = benchIndex > 0 ? Number(process.argv[benchIndex + 1]) : 0;

// A small fixed generator, so that a failure can be run again.
let seed = 0x2545f491;
function random() {
    seed ^= seed << 13; seed >>>= 0;
    seed ^= seed >>> 17;
    seed ^= seed << 5; seed >>>= 0;
    return seed / 4294967296;
}
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
const pick = (list) => list[Math.floor(random() * list.length)];

const kExtremes = ['2147483647', '-2147483648', '2147483646', '1073741824', '65536', '46341',
    '0', '-0', '+0', '-1', '1', '$7FFFFFFF', '$80000000', '$FFFFFFFF', '0x10', 'X1f', 'x0',
    '$000000001', '0042', '   42', '99999', '100000000'];
const kMalformed = ['', ' ', '1,5', '1.5', '1e3', '2147483648', '-2147483649', '$123456789',
    '42 ', '+-5', '-$1F', '+0x1F', '\t5', '\u00a05', '５', '٣', 'б', 'abc', '0x', '$', '+', '-',
    '1 000', '１', '7\u200b', '😀', '\ud800', '--1', '0b101', 'NaN', 'Infinity'];
// The decimal points a browser's language can give, and some it cannot.
const kDecimalPoints = ['.', ',', '\u066b', '', ',,', '\u00a0', '\u2009', '·', "'", '/',
    '\u060c', 'e', '5', '𝟘', 'ab', '\ufffd'];

function realisticRecord() {
    const games = between(0, 40);
    const wins = between(0, games);
    const draws = between(0, games - wins);
    return [games, wins, draws, games - wins - draws, between(0, 3 * games + 2), between(0, 3 * games + 2)]
        .map(String);
}

function fieldText(realistic) {
    const roll = random();
    if (roll < 0.5) return realistic;
    if (roll < 0.75) return pick(kExtremes);
    if (roll < 0.85) return String(between(-2147483648, 2147483647));
    return pick(kMalformed);
}

// Most presses are well-formed, so that the arithmetic and the writing rules
// are what is compared; the rest vary every field.
function generatePress() {
    const season = [];
    const home = realisticRecord();
    const away = realisticRecord();
    for (let column = 0; column < 6; column++) season.push(home[column], away[column]);
    const lastFive = Array.from({ length: 20 }, () => String(between(0, 6)));
    const texts = [...season, ...lastFive];
    const regime = random();
    if (regime >= 0.6) {
        const spoiled = regime < 0.8 ? 1 : between(2, 32);
        for (let i = 0; i < spoiled; i++) {
            const field = between(0, 31);
            texts[field] = fieldText(texts[field]);
        }
    }
    return {
        texts,
        switchChecked: random() < 0.5,
        radioItemIndex: between(-1, 3),
        decimalPoint: pick(kDecimalPoints),
    };
}

function encodeForReference(presses) {
    const encoder = new TextEncoder();
    const chunks = [];
    const count = (value) => {
        const bytes = Buffer.alloc(4);
        bytes.writeInt32LE(value | 0);
        return bytes;
    };
    for (const press of presses) {
        const texts = [...press.texts, press.decimalPoint].map((text) => encoder.encode(text));
        const size = texts.reduce((total, bytes) => total + 4 + bytes.length, 0);
        chunks.push(count(press.switchChecked ? 1 : 0), count(press.radioItemIndex), count(size));
        for (const bytes of texts) chunks.push(count(bytes.length), Buffer.from(bytes));
    }
    return Buffer.concat(chunks);
}

function decodeReference(bytes) {
    const decoder = new TextDecoder('utf-8');
    const answers = [];
    let at = 0;
    const count = () => { const value = bytes.readUInt32LE(at); at += 4; return value; };
    while (at < bytes.length) {
        const end = count() + at;
        const reports = [];
        while (at < end) {
            const lines = [];
            for (let n = count(); n > 0; n--) {
                const length = count();
                lines.push(decoder.decode(bytes.subarray(at, at + length)));
                at += length;
            }
            reports.push(lines);
        }
        answers.push({ season: reports[0], lastFive: reports[1] });
    }
    return answers;
}

// The worked example as every language's tests read it.
function checkWorkedExample(engine) {
    const example = JSON.parse(fs.readFileSync(
        path.join(__dirname, '..', '..', 'test_support', 'worked_example.json'), 'utf8'));
    const season = example.season.home.flatMap((text, column) => [text, example.season.away[column]]);
    const lastFive = [...example.lastFive.home, ...example.lastFive.away].flat();
    const opinions = { noOpinion: [false, 0], awayStronger: [true, 1] };
    const separators = { point: '.', comma: ',' };
    for (const [opinion, [switchChecked, item]] of Object.entries(opinions)) {
        for (const [separator, decimalPoint] of Object.entries(separators)) {
            const answer = engine.press([...season, ...lastFive], switchChecked, item, decimalPoint);
            assert.deepStrictEqual(answer, example.reports[opinion][separator],
                `the worked example, ${opinion}, ${separator}`);
        }
    }
    const errors = engine.press(Array(32).fill(''), false, 0, '.');
    assert.deepStrictEqual(errors, { season: example.errorReport, lastFive: example.errorReport });
    console.log('the worked example gives the shared data file\'s reports');
}

async function main() {
    const createModule = require(path.resolve(siteDir, 'skorvik_engine.js'));
    const { load } = require(path.resolve(siteDir, 'engine.js'));
    // emscripten's loader would fetch() the wasm by its path under node.
    const engine = await load(createModule, { wasmBinary: fs.readFileSync(path.join(siteDir, 'skorvik_engine.wasm')) });

    checkWorkedExample(engine);
    const presses = Array.from({ length: pressCount }, generatePress);
    fs.mkdirSync(workDir, { recursive: true });
    const inputFile = path.join(workDir, 'presses.bin');
    const outputFile = path.join(workDir, 'reference.bin');
    fs.writeFileSync(inputFile, encodeForReference(presses));
    const referenceArgs = [inputFile, outputFile, ...(benchRepeats ? [String(benchRepeats)] : [])];
    childProcess.execFileSync(referencePress, referenceArgs, { stdio: 'inherit' });
    const expected = decodeReference(fs.readFileSync(outputFile));
    assert.strictEqual(expected.length, presses.length, 'the native engine answered every press');

    const press = (p) => engine.press(p.texts, p.switchChecked, p.radioItemIndex, p.decimalPoint);
    let differences = 0;
    const kinds = { forecast: 0, error: 0 };
    presses.forEach((p, index) => {
        const answer = press(p);
        for (const report of [answer.season, answer.lastFive]) kinds[report.length === 6 ? 'forecast' : 'error']++;
        try {
            assert.deepStrictEqual(answer, expected[index]);
        } catch (error) {
            if (differences++ < 5) {
                console.error(`press ${index} differs: ${JSON.stringify(p)}\n` +
                    `wasm:   ${JSON.stringify(answer)}\nnative: ${JSON.stringify(expected[index])}`);
            }
        }
    });
    console.log(`${presses.length} presses (${kinds.forecast} forecast reports, ${kinds.error} error ` +
        `reports): ${differences} differences`);
    // A generator that gave only error reports would compare nothing.
    assert.ok(kinds.forecast > presses.length / 2, 'most presses give forecast reports');
    assert.ok(kinds.error > presses.length / 10, 'many presses give the error report');

    if (benchRepeats) {
        const start = process.hrtime.bigint();
        for (let r = 0; r < benchRepeats; r++) presses.forEach(press);
        const micros = Number(process.hrtime.bigint() - start) / 1000 / benchRepeats / presses.length;
        console.error(`wasm: ${micros.toFixed(3)} us per press (two forecasts), through engine.js`);
    }
    process.exitCode = differences === 0 ? 0 : 1;
}

main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
});
