// The committed glyph sheet, read byte by byte: pictures that are really
// there, in every cell. Its header is the generator's, which tools/tests
// checks, along with the committed file being the generator's output.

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
