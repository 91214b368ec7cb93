// The committed PNGs are, pixel for pixel, what the generator draws (their
// bytes depend on zlib; the .ico's bytes are compared with the generator's
// by tools_icon_generator_writes_the_committed_files), and the .ico holds the
// pictures Windows shows, as a reader sees them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSet>

#include "tools/icon/ico_file.h"
#include "tools/icon/main_icon_art.h"
#include "tools/icon/main_icon_files.h"
#include "tools/icon/png_file.h"

namespace skorvik::icon {
namespace {

const QDir kCommitted(QStringLiteral(SKORVIK_ICON_DIR));

// QImage equality also compares the pixel format, so both sides go through here before they are
// compared; a palette image and a 32-bit one then match when their pixels do.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

TEST(MainIconArt, CommittedPngsMatchTheGeneratorPixelForPixel) {
    for (int size : kMainIconSizes) {
        SCOPED_TRACE(size);
        const QImage drawn = ScaledMainIcon(size);
        // A null picture has size 0x0, so a size the generator cannot draw stops here.
        ASSERT_EQ(drawn.size(), QSize(size, size));
        const QImage committed(kCommitted.filePath(MainIconPngName(size)));
        ASSERT_FALSE(committed.isNull()) << "redraw app/icons with the update_icons target";
        EXPECT_EQ(Argb(committed), Argb(drawn));
    }
}

TEST(MainIconArt, PicturesUseAtMostSixteenColoursAndAreTransparentAround) {
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage picture = Argb(DrawnMainIcon(size));
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Transparent pixels are counted apart and take no place among the 16 colours.
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else
                    colours.insert(pixel);
            }
        EXPECT_LE(colours.size(), 16);
        EXPECT_GE(colours.size(), 6) << "a picture, not a blot";
        EXPECT_GT(transparent, 0);
        EXPECT_LT(transparent, size * size / 2);
        EXPECT_EQ(qAlpha(picture.pixel(0, size - 1)), 0);
    }
    // A size without a picture of its own yields a null image, not a nearest match.
    EXPECT_TRUE(DrawnMainIcon(24).isNull());
    EXPECT_TRUE(ScaledMainIcon(100).isNull());
}

TEST(MainIconArt, LargeSizesRepeatEachPixelOfADrawnPicture) {
    const QImage big = Argb(ScaledMainIcon(256));
    const QImage small = Argb(DrawnMainIcon(32));
    // Steps of 5 and 3 are shorter than the 8-pixel blocks, so every block is sampled, at varying
    // places inside it, and both end at 255, the last row and column. Pixel (9, 10) must equal
    // small pixel (1, 1).
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 3)
            ASSERT_EQ(big.pixel(x, y), small.pixel(x / 8, y / 8)) << x << "," << y;
    // 48 is three times 16, so column 47 comes from column 47 / 3 = 15.
    EXPECT_EQ(Argb(ScaledMainIcon(48)).pixel(47, 0), Argb(DrawnMainIcon(16)).pixel(15, 0));
}

TEST(IcoFile, AReaderSeesEveryPictureWithItsTransparency) {
    const QList<QImage> pictures = WindowsIconPictures();
    QByteArray bytes = IcoFile(pictures);
    // The buffer works on this array without copying it, so bytes must outlive the reader.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    ASSERT_TRUE(reader.canRead()) << "Qt's ico reader plugin is part of qt6-base";
    ASSERT_EQ(reader.imageCount(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage read = reader.read();
        ASSERT_EQ(read.size(), pictures[i].size()) << i;
        EXPECT_EQ(Argb(read), Argb(pictures[i])) << pictures[i].width();
    }
}

TEST(IcoFile, WindowsGetsSixteenToFortyEightAsBitmapsAnd256AsPng) {
    const QList<QImage> pictures = WindowsIconPictures();
    QList<int> sizes;
    for (const QImage& picture : pictures) sizes.append(picture.width());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 256}));

    const QByteArray bytes = IcoFile(pictures);
    // Little-endian, low byte first. The casts to quint8 keep bytes from 0x80 up from turning
    // negative where char is signed.
    auto u16 = [&](int at) {
        return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
    };
    auto u32 = [&](int at) { return static_cast<quint32>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1);
    ASSERT_EQ(u16(4), 5);
    // A bitmap of n pixels: 40 header + 64 palette + n rows of the 4-bit
    // colours and n rows of the 1-bit mask, each row padded to 4 bytes.
    auto bitmapBytes = [](int n) {
        // For n = 24 a colour row takes 12 bytes and a mask row 4, giving 104 + 288 + 96 = 488.
        return 40 + 64 + n * ((n * 4 + 31) / 32 * 4) + n * ((n + 31) / 32 * 4);
    };
    // Picture data starts right after the 6-byte header and five 16-byte entries, at byte 86.
    quint32 offset = 6 + 16 * 5;
    for (int i = 0; i < 5; ++i) {
        const int at = 6 + 16 * i;
        const int size = sizes[i];
        const bool png = size == 256;
        SCOPED_TRACE(size);
        // The width field is one byte, which cannot hold 256; the format writes 0 for it.
        EXPECT_EQ(static_cast<quint8>(bytes[at]), png ? 0 : size);
        EXPECT_EQ(static_cast<quint8>(bytes[at + 2]), png ? 0 : 16);
        EXPECT_EQ(u16(at + 4), 1);
        EXPECT_EQ(u16(at + 6), png ? 32 : 4);
        EXPECT_EQ(u32(at + 12), offset);
        if (png) {
            EXPECT_EQ(bytes.mid(static_cast<qsizetype>(offset), 8),
                      QByteArray("\x89PNG\r\n\x1a\n", 8));
        } else {
            EXPECT_EQ(u32(at + 8), static_cast<quint32>(bitmapBytes(size)));
        }
        // Adding each stated length requires the pictures to lie back to back: 86, 382, 870, 1614,
        // 3254. The final sum must be the file's end, so no stray bytes follow.
        offset += u32(at + 8);
    }
    EXPECT_EQ(static_cast<quint32>(bytes.size()), offset);
}

TEST(IcoFile, TwentyFourIsTheDrawnSixteenInATransparentBorder) {
    const QImage bordered = Argb(WindowsIconPictures()[1]);
    const QImage drawn = Argb(DrawnMainIcon(16));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The border is (24 - 16) / 2 = 4 pixels wide, so the drawing covers 4 to 19 both
            // ways.
            const bool inside = x >= 4 && x < 20 && y >= 4 && y < 20;
            const QRgb expected = inside ? drawn.pixel(x - 4, y - 4) : qRgba(0, 0, 0, 0);
            ASSERT_EQ(bordered.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(StoredPngFile, AReaderSeesThePictureAsDrawn) {
    const QImage picture = ScaledMainIcon(256);
    const QImage read = QImage::fromData(StoredPngFile(picture), "PNG");
    ASSERT_FALSE(read.isNull()) << "not a PNG Qt can read";
    EXPECT_EQ(Argb(read), Argb(picture));
}

}  // namespace
}  // namespace skorvik::icon
