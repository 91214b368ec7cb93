#include "tools/icon/ico_file.h"

#include "tools/icon/main_icon_art.h"

#include <cstdint>

namespace {

constexpr int kColours = 16;

void Put16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

int PaddedRowBytes(int bits) { return ((bits + 31) / 32) * 4; }

QByteArray Dib(const QImage& picture) {
    const int size = picture.width();
    const int colourRow = PaddedRowBytes(size * 4);
    const int maskRow = PaddedRowBytes(size);

    QByteArray out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));  // colour rows + mask rows
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);  // uncompressed
    Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, kColours);
    Put32(out, 0);

    const QList<QRgb> table = picture.colorTable();
    for (int i = 0; i < kColours; ++i) {
        const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }

    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            int index = picture.pixelIndex(x, y);
            if (index >= kColours) index = 0;
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (picture.pixelIndex(x, y) == kTransparentIndex)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) images.append(Dib(picture));

    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(pictures.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int size = pictures[i].width();
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(kColours));
        out.append('\0');
        Put16(out, 1);
        Put16(out, 4);
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images) out.append(image);
    return out;
}
