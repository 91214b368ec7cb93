/*
 * Builds a PNG file without a compressor. StoredPngFile lays out the pixel rows, StoredZlib wraps
 * them in a zlib stream, and AppendChunk frames the result. Two checksums are at work: Adler-32
 * over the raw rows inside the stream, and CRC-32 over each chunk.
 */
#include "tools/icon/png_file.h"

#include <array>
#include <cstdint>

namespace skorvik::icon {

namespace {

void AppendU32BigEndian(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

// Table-driven CRC-32, low bit first; the table is built once, on the first call. Empty input
// gives 0, since the start value and the final inversion cancel.
std::uint32_t Crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::uint32_t Adler32(const QByteArray& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char byte : bytes) {
        // The cast keeps bytes from 0x80 up from counting as negative where char is signed. Bytes
        // 01 02 end with a = 4 and b = 6, giving 0x00060004.
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// The length counts the data alone, while the CRC covers the type as well.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    QByteArray typed(type, 4);
    typed.append(data);
    out.append(typed);
    AppendU32BigEndian(out, Crc32(typed));
}

// A zlib stream (no preset dictionary, 32 KiB window) of stored blocks.
QByteArray StoredZlib(const QByteArray& data) {
    constexpr qsizetype kMaxBlock = 65535;
    QByteArray out("\x78\x01", 2);
    qsizetype at = 0;
    // Runs at least once, so that empty data still gets its final block.
    do {
        // The length field has 16 bits. A 256x256 picture has 256 * 1025 = 262400 bytes of rows:
        // four full blocks and a last one of 260, which starts 01 04 01 fb fe.
        const qsizetype length = std::min(kMaxBlock, data.size() - at);
        const bool last = at + length == data.size();
        out.append(static_cast<char>(last ? 1 : 0));
        const auto size = static_cast<std::uint16_t>(length);
        out.append(static_cast<char>(size & 0xff));
        out.append(static_cast<char>(size >> 8));
        out.append(static_cast<char>(~size & 0xff));
        out.append(static_cast<char>((~size >> 8) & 0xff));
        out.append(data.mid(at, length));
        at += length;
    } while (at < data.size());
    AppendU32BigEndian(out, Adler32(data));
    return out;
}

}  // namespace

QByteArray StoredPngFile(const QImage& picture) {
    // This format keeps red, green, blue, alpha in that byte order on any machine, as PNG needs.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray header;
    AppendU32BigEndian(header, static_cast<std::uint32_t>(rgba.width()));
    AppendU32BigEndian(header, static_cast<std::uint32_t>(rgba.height()));
    header.append("\x08\x06\x00\x00\x00",
                  5);  // 8 bits, RGBA, deflate, no filter choice, not interlaced

    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');  // no filter
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", StoredZlib(rows));
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace skorvik::icon
