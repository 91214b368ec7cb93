// The committed glyph sheet, read byte by byte: the layout the program and
// its resource rely on, and pictures that are really there.

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace skorvik {
namespace {

constexpr int kWidth = 1008;
constexpr int kHeight = 18;
constexpr int kCellCount = 56;
constexpr std::size_t kPixelOffset = 14 + 40 + 1024;

std::vector<unsigned char> SheetBytes() {
    std::ifstream file(SKORVIK_GLYPH_SHEET, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Palette index of pixel (x, y), y counted from the top; rows are stored
// bottom-up.
int Index(const std::vector<unsigned char>& b, int x, int y) {
    return b[kPixelOffset + static_cast<std::size_t>(kHeight - 1 - y) * kWidth +
             static_cast<std::size_t>(x)];
}

class GlyphSheetFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(bytes.size(), kPixelOffset + kWidth * kHeight); }
    std::vector<unsigned char> bytes = SheetBytes();
};

TEST_F(GlyphSheetFile, IsAn8BitBottomUpBitmapWithMagentaAtIndex253) {
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 10), kPixelOffset);
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(bytes, 18)), kWidth);
    EXPECT_EQ(static_cast<std::int32_t>(U32(bytes, 22)), kHeight) << "positive: rows bottom-up";
    EXPECT_EQ(U16(bytes, 26), 1);
    EXPECT_EQ(U16(bytes, 28), 8);
    EXPECT_EQ(U32(bytes, 30), 0u) << "no compression";
    const std::size_t magenta = 54 + 253 * 4;
    EXPECT_EQ(bytes[magenta + 0], 255);  // blue
    EXPECT_EQ(bytes[magenta + 1], 0);    // green
    EXPECT_EQ(bytes[magenta + 2], 255);  // red
}

TEST_F(GlyphSheetFile, EveryCellStandsOnMagentaAndHoldsAPicture) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(Index(bytes, cell * 18, 17), 253)
            << "bottom-left pixel is the transparent colour";
        int drawn = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) drawn += Index(bytes, cell * 18 + x, y) != 253;
        EXPECT_GT(drawn, 40);
    }
}

TEST_F(GlyphSheetFile, TheFourStatesOfEveryStyleDiffer) {
    auto cellPixels = [&](int cell) {
        std::vector<int> pixels;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) pixels.push_back(Index(bytes, cell * 18 + x, y));
        return pixels;
    };
    for (int style = 0; style < 14; ++style) {
        SCOPED_TRACE(style + 1);
        std::set<std::vector<int>> states;
        for (int state = 0; state < 4; ++state) states.insert(cellPixels(style * 4 + state));
        EXPECT_EQ(states.size(), 4u);
    }
}

}  // namespace
}  // namespace skorvik
