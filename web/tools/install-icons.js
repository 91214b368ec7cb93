'use strict';
// The install icons a browser asks of a web app, made from the program's
// 32-pixel icon (app/icons, drawn by tools/icon) as tools/icon makes its
// larger sizes: each pixel repeated, so that the edges stay sharp. The
// maskable one has the picture within the middle half, the circle every
// mask keeps, on the panes' green.
const zlib = require('zlib');

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kMaskBackground = [0xd6, 0xe9, 0xd6];

function chunks(png) {
    if (!png.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG file');
    const found = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        found.push({ type: png.toString('latin1', at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
        at += 12 + length;
    }
    return found;
}

// An 8-bit palette PNG, as Qt writes an indexed picture: its size, its
// colours as [r, g, b, a] and one palette index a pixel.
function readIndexedPng(png) {
    const all = chunks(png);
    const header = all.find((c) => c.type === 'IHDR').data;
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    if (header[8] !== 8 || header[9] !== 3 || header[12] !== 0) {
        throw new Error('an 8-bit, non-interlaced palette PNG expected');
    }
    const palette = all.find((c) => c.type === 'PLTE').data;
    const alpha = (all.find((c) => c.type === 'tRNS') || { data: Buffer.alloc(0) }).data;
    const colours = [];
    for (let i = 0; i < palette.length / 3; i++) {
        colours.push([palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], i < alpha.length ? alpha[i] : 255]);
    }
    const raw = zlib.inflateSync(Buffer.concat(all.filter((c) => c.type === 'IDAT').map((c) => c.data)));
    const pixels = new Uint8Array(width * height);
    for (let y = 0; y < height; y++) {
        const filter = raw[y * (width + 1)];
        for (let x = 0; x < width; x++) {
            const value = raw[y * (width + 1) + 1 + x];
            const left = x > 0 ? pixels[y * width + x - 1] : 0;
            const up = y > 0 ? pixels[(y - 1) * width + x] : 0;
            const upLeft = x > 0 && y > 0 ? pixels[(y - 1) * width + x - 1] : 0;
            let predicted;
            switch (filter) {
                case 0: predicted = 0; break;
                case 1: predicted = left; break;
                case 2: predicted = up; break;
                case 3: predicted = (left + up) >> 1; break;
                case 4: {
                    const p = left + up - upLeft;
                    const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                    predicted = a <= b && a <= c ? left : b <= c ? up : upLeft;
                    break;
                }
                default: throw new Error(`unknown PNG filter ${filter}`);
            }
            pixels[y * width + x] = (value + predicted) & 0xff;
        }
    }
    return { width, height, colours, pixels };
}

// The CRC-32 of PNG chunks (ISO 3309), by table: node 18, Debian 12's, has
// no zlib.crc32.
const kCrcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
}

function writeIndexedPng({ width, height, colours, pixels }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = 3;
    const raw = Buffer.alloc(height * (width + 1));
    for (let y = 0; y < height; y++) raw.set(pixels.subarray(y * width, (y + 1) * width), y * (width + 1) + 1);
    const opaque = colours.every((colour) => colour[3] === 255);
    return Buffer.concat([
        kSignature,
        chunk('IHDR', header),
        chunk('PLTE', Buffer.from(colours.flatMap((colour) => colour.slice(0, 3)))),
        ...(opaque ? [] : [chunk('tRNS', Buffer.from(colours.map((colour) => colour[3])))]),
        chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

// The picture with each pixel repeated factor times both ways, in the
// middle of a square of side size whose other pixels have colour index fill.
function enlarged(picture, factor, size, fill) {
    const pixels = new Uint8Array(size * size).fill(fill);
    const offset = (size - picture.width * factor) / 2;
    if (!Number.isInteger(offset) || offset < 0) throw new Error(`${picture.width}x${factor} does not fit ${size}`);
    for (let y = 0; y < picture.height * factor; y++) {
        for (let x = 0; x < picture.width * factor; x++) {
            pixels[(offset + y) * size + offset + x] = picture.pixels[Math.floor(y / factor) * picture.width +
                Math.floor(x / factor)];
        }
    }
    return { width: size, height: size, colours: picture.colours, pixels };
}

function transparentIndex(colours) {
    const index = colours.findIndex((colour) => colour[3] === 0);
    if (index < 0) throw new Error('the icon has no transparent colour');
    return index;
}

// The 32-pixel icon's file in; { name: PNG bytes } out, and the manifest's
// entries for them.
function installIcons(icon32) {
    const picture = readIndexedPng(icon32);
    if (picture.width !== 32 || picture.height !== 32) throw new Error('the 32-pixel icon expected');
    const clear = transparentIndex(picture.colours);
    // Transparent pixels take the mask's green: a maskable icon is opaque.
    const maskColours = picture.colours.map((colour) => (colour[3] === 0 ? [...kMaskBackground, 255] : colour));
    const masked = { ...picture, colours: maskColours };
    const png = (source, factor, size) => writeIndexedPng(enlarged(source, factor, size, clear));
    return [
        { name: 'skorvik-192.png', sizes: '192x192', purpose: 'any', png: png(picture, 6, 192) },
        { name: 'skorvik-512.png', sizes: '512x512', purpose: 'any', png: png(picture, 16, 512) },
        { name: 'skorvik-maskable-512.png', sizes: '512x512', purpose: 'maskable', png: png(masked, 8, 512) },
    ];
}

module.exports = { installIcons, readIndexedPng };
