/*
 * Holds the icon as text pictures and turns them into indexed images. FromRows maps the letters to
 * palette indices; Repeated and Bordered derive other sizes by copying those indices, so no new
 * colour can appear. These three start from Blank, whose common 17-entry palette is what lets an
 * index move from one image to another unchanged.
 */
#include "tools/icon/main_icon_art.h"

#include <array>
#include <string_view>

namespace skorvik::icon {

namespace {

// Letter of each palette entry in the pictures below; '.' is transparent.
//   K black  m maroon  g green   o olive   n navy  p purple  t teal  s silver
//   G grey   R red     L lime    Y yellow  B blue  F fuchsia A aqua  W white
constexpr std::string_view kLetters = "KmgonptsGRLYBFAW";

// The order has to follow kLetters, because a letter's position there is its index here: 'R' is at
// position 9, and entry 9 is (255, 0, 0).
constexpr std::array<QRgb, 16> kVga = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// clang-format off
constexpr std::array<std::string_view, 32> kPicture32 = {
    "................................",
    "..............................o.",
    ".....K..K..K..K..K..K........o..",
    ".....K..K..K..K..K..K......ooo..",
    "...KKsKKsKKsKKsKKsKKsKK..ooooo..",
    "...KRRRRRRRRRRRRRRRRRRKGoYooYo..",
    "...KRRRRRRRRRRRRRRRRRRKoYYoYo...",
    "...KWWWRWWWWWWWWWWWWWWoYYoYYo...",
    "...KWWWRWWWWWWWWWWWWWoYYoYYYo...",
    "...KWWWRWWWWWWWWWWWWoYYoYYYo....",
    "...KBBBBBBBBBBBBBBBoYYooYYoo....",
    "...KWWWRWWWWWWWWWWooYooYYYo.....",
    "...KWWWRWWWWWWWWWWoYooYYYo......",
    "...KBBBBBBBBBBBBBoYYoYYYo.......",
    "...KWWWRWWWWWWWWWoYoYYYoo.......",
    "...KWWWRWWWWWWWWoYoYYYoo........",
    "...KBBBBBBBBBBBBoooYYoKG........",
    "...KWWWRWWWWWWWoooYooWKG........",
    "...KWWWRWWWWWWWooooWWWKG........",
    "...KBBBBBBBBBBGooBBBBBKG........",
    "...KWWWRWWWWWWGWWWWWWWKG........",
    "...KWWWRWWWWWGWWWWWWWWKG........",
    "...KBBBBBBBBGGBBBBBBBBKG........",
    "...KWWWRWWWGGWWWWWWWWWKG........",
    "...KWWWRWWKGWWWWWWWWWWKG........",
    "...KBBBBBKKBBBBBBBBBBBKG........",
    "...KWWWRKKWWWWWWWWWWWWKG........",
    "...KWWWRKWWWWWWWWWWWWWKG........",
    "...KWWWRWWWWWWWWWWWWWWKG........",
    "...KKKKKKKKKKKKKKKKKKKKG........",
    "....GGGGGGGGGGGGGGGGGGGG........",
    "................................",
};

constexpr std::array<std::string_view, 16> kPicture16 = {
    "..............oo",
    "...K..K..K...oYo",
    ".KKsKKsKKsKKoYYo",
    ".KRRRRRRRRRoYYo.",
    ".KWRWWWWWWoYYoG.",
    ".KBBBBBBBoYYoKG.",
    ".KWRWWWWoYYoWKG.",
    ".KBBBBBBoYoBBKG.",
    ".KWRWWWGooWWWKG.",
    ".KBBBBGBBBBBBKG.",
    ".KWRWGWWWWWWWKG.",
    ".KBBKBBBBBBBBKG.",
    ".KWKKWWWWWWWWKG.",
    ".KWRWWWWWWWWWKG.",
    ".KKKKKKKKKKKKKG.",
    "..GGGGGGGGGGGGG.",
};
// clang-format on

QImage Blank(int size) {
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table(kVga.begin(), kVga.end());
    // This becomes entry 16, with alpha 0. The table has to be set before drawing, because
    // setPixel refuses an index that the table lacks.
    table.append(qRgba(0, 0, 0, 0));
    image.setColorTable(table);
    // A new QImage has undefined pixels, and FromRows and Bordered leave some unwritten.
    image.fill(kTransparentIndex);
    return image;
}

// The number of rows gives the side of the square image. Letters beyond that width are ignored,
// and a shorter row ends in transparent pixels.
template <std::size_t N>
QImage FromRows(const std::array<std::string_view, N>& rows) {
    QImage image = Blank(static_cast<int>(N));
    for (std::size_t y = 0; y < N; ++y) {
        for (std::size_t x = 0; x < N && x < rows[y].size(); ++x) {
            // 'Y' is found at 11 and becomes index 11; '.' is not found, so the pixel stays
            // transparent.
            const std::size_t index = kLetters.find(rows[y][x]);
            if (index != std::string_view::npos)
                image.setPixel(static_cast<int>(x), static_cast<int>(y), static_cast<uint>(index));
        }
    }
    return image;
}

QImage Repeated(const QImage& source, int factor) {
    const int size = source.width() * factor;
    QImage image = Blank(size);
    // Whole-number division picks the source pixel: with factor 3, x = 0, 1 and 2 read column 0,
    // and x = 47 reads column 15.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, static_cast<uint>(source.pixelIndex(x / factor, y / factor)));
    return image;
}

QImage Bordered(const QImage& source, int border) {
    // A 16-pixel source with border 4 gives a side of 24, and the source fills 4..19.
    QImage image = Blank(source.width() + 2 * border);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            image.setPixel(x + border, y + border, static_cast<uint>(source.pixelIndex(x, y)));
    return image;
}

}  // namespace

QImage DrawnMainIcon(int size) {
    if (size == 16) return FromRows(kPicture16);
    if (size == 32) return FromRows(kPicture32);
    return {};
}

QImage ScaledMainIcon(int size) {
    switch (size) {
        case 16:
        case 32: return DrawnMainIcon(size);
        // 48 is no whole multiple of 32, so the small drawing serves. The sizes below must stay
        // multiples of 32 for their division to be exact.
        case 48: return Repeated(DrawnMainIcon(16), 3);
        case 64:
        case 128:
        case 256: return Repeated(DrawnMainIcon(32), size / 32);
        default: return {};
    }
}

QList<QImage> WindowsIconPictures() {
    return {DrawnMainIcon(16), Bordered(DrawnMainIcon(16), 4), DrawnMainIcon(32),
            ScaledMainIcon(48), ScaledMainIcon(256)};
}

}  // namespace skorvik::icon
