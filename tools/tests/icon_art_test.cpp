// The committed PNGs are, pixel for pixel, what the generator draws (their
// bytes depend on zlib; the .ico's bytes are compared with the generator's
// by tools_icon_generator_writes_the_committed_files), and the .ico holds the
// two 16-colour pictures as a reader sees them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QSet>

#include "tools/icon/ico_file.h"
#include "tools/icon/main_icon_art.h"
#include "tools/icon/main_icon_files.h"

namespace skorvik::icon {
namespace {

// QStringLiteral needs SKORVIK_ICON_DIR to be defined as a quoted string when this is compiled.
const QDir kCommitted(QStringLiteral(SKORVIK_ICON_DIR));

// Qt treats images of different formats as unequal, and a loaded PNG need not be indexed like the
// drawn picture. In ARGB32 the comparison is on real colours, with index 16 as alpha 0.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

TEST(MainIconArt, CommittedPngsMatchTheGeneratorPixelForPixel) {
    for (int size : kMainIconSizes) {
        SCOPED_TRACE(size);
        const QImage drawn = ScaledMainIcon(size);
        // A size listed in kMainIconSizes that ScaledMainIcon does not support gives a null image
        // and stops here.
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
                // Transparent pixels are counted apart, so the limit of 16 applies to the opaque
                // colours only.
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else
                    colours.insert(pixel);
            }
        EXPECT_LE(colours.size(), 16);
        EXPECT_GE(colours.size(), 6) << "a picture, not a blot";
        EXPECT_GT(transparent, 0);
        // Less than half the area: below 128 pixels for the small picture and below 512 for the
        // large one.
        EXPECT_LT(transparent, size * size / 2);
        // The bottom-left corner is empty in both drawings; the top-right one is not, as the small
        // picture has an 'o' there.
        EXPECT_EQ(qAlpha(picture.pixel(0, size - 1)), 0);
    }
    EXPECT_TRUE(DrawnMainIcon(24).isNull());
    EXPECT_TRUE(ScaledMainIcon(100).isNull());
}

TEST(MainIconArt, LargeSizesRepeatEachPixelOfADrawnPicture) {
    const QImage big = Argb(ScaledMainIcon(256));
    const QImage small = Argb(DrawnMainIcon(32));
    // Steps of 5 and 3 share no factor with the block size 8, so the samples reach every offset
    // inside a block while reading 4472 of the 65536 pixels.
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 3)
            ASSERT_EQ(big.pixel(x, y), small.pixel(x / 8, y / 8)) << x << "," << y;
    // The last column checks the division at the edge: 47 / 3 = 15.
    EXPECT_EQ(Argb(ScaledMainIcon(48)).pixel(47, 0), Argb(DrawnMainIcon(16)).pixel(15, 0));
}

TEST(IcoFile, AReaderSeesBothPicturesWithTheirTransparency) {
    QByteArray bytes = IcoFile({DrawnMainIcon(16), DrawnMainIcon(32)});
    // The buffer reads from `bytes` through a pointer, so `bytes` has to stay alive and unchanged
    // while the reader is used.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    ASSERT_TRUE(reader.canRead()) << "Qt's ico reader plugin is part of qt6-base";
    ASSERT_EQ(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const int size = i == 0 ? 16 : 32;
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage read = reader.read();
        ASSERT_EQ(read.size(), QSize(size, size));
        // Whole pixels are compared, so a masked pixel must come back as black with alpha 0, not
        // merely as transparent.
        EXPECT_EQ(Argb(read), Argb(DrawnMainIcon(size))) << size;
    }
}

TEST(IcoFile, HeaderAndDirectoryDescribeSixteenColourEntries) {
    const QByteArray bytes = IcoFile({DrawnMainIcon(16), DrawnMainIcon(32)});
    auto u16 = [&](int at) {
        // Plain char may be signed: the low byte of 744 is 0xe8 and would turn negative without
        // the cast.
        return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
    };
    auto u32 = [&](int at) { return static_cast<quint32>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1);
    EXPECT_EQ(u16(4), 2);
    // 16 pixels: 40 header + 64 palette + 16 rows x 8 + 16 rows x 4 = 296.
    // 32 pixels: 40 + 64 + 32 x 16 + 32 x 4 = 744.
    const int entries[2][3] = {{16, 296, 38}, {32, 744, 38 + 296}};
    for (int i = 0; i < 2; ++i) {
        // The entries start at bytes 6 and 22. Within one, byte 2 is the colour count, 6 the bits
        // per pixel, 8 the block's size and 12 its offset.
        const int at = 6 + 16 * i;
        EXPECT_EQ(static_cast<quint8>(bytes[at]), entries[i][0]);
        EXPECT_EQ(static_cast<quint8>(bytes[at + 2]), 16);
        EXPECT_EQ(u16(at + 6), 4);
        EXPECT_EQ(u32(at + 8), static_cast<quint32>(entries[i][1]));
        EXPECT_EQ(u32(at + 12), static_cast<quint32>(entries[i][2]));
    }
    // Nothing follows the second block: 1078 bytes in all.
    EXPECT_EQ(bytes.size(), 38 + 296 + 744);
}

}  // namespace
}  // namespace skorvik::icon
