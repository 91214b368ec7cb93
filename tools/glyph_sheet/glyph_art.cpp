#include "tools/glyph_sheet/glyph_art.h"

#include <array>
#include <functional>

#include "controls/glyph_state.h"

#include "tools/glyph_sheet/pixel_cell.h"

namespace skorvik::glyphs {

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Grey32 = 0xff202020;
constexpr QRgb Grey64 = 0xff404040;
constexpr QRgb Grey96 = 0xff606060;
constexpr QRgb Grey128 = 0xff808080;
constexpr QRgb Grey160 = 0xffa0a0a0;
constexpr QRgb Grey176 = 0xffb0b0b0;
constexpr QRgb Grey192 = 0xffc0c0c0;
constexpr QRgb Grey212 = 0xffd4d4d4;
constexpr QRgb Grey224 = 0xffe0e0e0;
constexpr QRgb Grey236 = 0xffececec;
constexpr QRgb Navy = 0xff000080;
constexpr QRgb NavyEdge = 0xff000050;
constexpr QRgb Blue = 0xff2050ff;
constexpr QRgb TickBlue = 0xff0040e0;
constexpr QRgb Orange = 0xffff8000;

using Cell = PixelCell;

// Style 1: white box with a sunken edge; a blue tick with a grey shadow that
// runs past the box's top-right corner.
void Classic(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    cell.Edge(2, 2, 15, 15, Grey128, White);
    cell.Edge(3, 3, 14, 14, Grey64, Grey192);
    cell.Fill(4, 4, 13, 13, disabled ? Grey192 : White);
    if (!IsChecked(state)) return;
    const QRgb shadow = disabled ? Grey160 : Grey128;
    const QRgb tick = disabled ? Grey128 : TickBlue;
    cell.ThickLine(5, 8, 8, 11, 3, shadow);
    cell.ThickLine(8, 11, 17, 2, 3, shadow);
    cell.ThickLine(4, 7, 7, 10, 3, tick);
    cell.ThickLine(7, 10, 16, 1, 3, tick);
}

// Style 2: round light-grey button with a black rim; a dark dot when checked.
void RoundButton(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const auto button = Cell::Disc(9, 9, 7.2);
    cell.FillShape(button, disabled ? Grey224 : Grey212);
    if (!disabled) {
        cell.FillShape(Cell::Disc(8, 8, 4.5), Grey224);
        cell.OutlineShape(button, Black);
    }
    if (IsChecked(state)) cell.FillShape(Cell::Disc(9, 9, 3.2), disabled ? Grey176 : Grey32);
}

// Style 3: lime square shaded from its top-left corner; a black ring with a
// light centre when checked. Disabled: the same in dark green.
void LimeSquare(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const std::array<QRgb, 4> lime{0xffc8ff78, 0xff9ee63c, 0xff7cc820, 0xff5ea414};
    const std::array<QRgb, 4> dark{0xff4a7a32, 0xff3e6a28, 0xff32581e, 0xff284a16};
    const auto& shades = disabled ? dark : lime;
    for (int y = 2; y <= 15; ++y)
        for (int x = 2; x <= 15; ++x)
            cell.Dot(x, y, shades[static_cast<std::size_t>(std::min(3, (x + y - 4) / 7))]);
    cell.Frame(2, 2, 15, 15, disabled ? 0xff1c3810 : 0xff3c7812);
    if (!IsChecked(state)) return;
    cell.FillShape(
        [](int x, int y) { return Cell::Disc(9, 9, 4.6)(x, y) && !Cell::Disc(9, 9, 2.4)(x, y); },
        disabled ? 0xff0c1c08 : Black);
    cell.FillShape(Cell::Disc(9, 9, 2.4), disabled ? 0xff6a9456 : 0xfff0ffd0);
}

// Style 4: a large raised grey square; a big black tick fills it.
void RaisedLarge(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    cell.Edge(1, 1, 16, 16, disabled ? White : Grey224, disabled ? Grey176 : Grey64);
    cell.Edge(2, 2, 15, 15, White, disabled ? Grey212 : Grey128);
    cell.Fill(3, 3, 14, 14, disabled ? Grey236 : Grey192);
    if (!IsChecked(state)) return;
    const QRgb tick = disabled ? Grey176 : Black;
    cell.ThickLine(3, 7, 7, 11, 4, tick);
    cell.ThickLine(7, 11, 14, 3, 4, tick);
}

// Style 5: rounded grey square with a black outline; a small black tick.
void RoundedGrey(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const auto box = Cell::RoundedBox(2, 2, 15, 15, 3);
    cell.FillShape(box, Grey192);
    cell.OutlineShape(box, disabled ? Grey128 : Black);
    if (IsChecked(state)) {
        const QRgb tick = disabled ? Grey128 : Black;
        cell.ThickLine(6, 8, 8, 10, 2, tick);
        cell.ThickLine(8, 10, 12, 6, 2, tick);
    }
}

// Style 6: grey square in a black frame; an orange tick running past the
// frame's top-right corner.
void FramedOrange(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    cell.Fill(2, 3, 14, 15, Grey192);
    cell.Frame(2, 3, 14, 15, disabled ? Grey128 : Black);
    if (!IsChecked(state)) return;
    const QRgb tick = disabled ? Grey128 : Orange;
    cell.ThickLine(4, 8, 7, 11, 3, tick);
    cell.ThickLine(7, 11, 16, 0, 3, tick);
}

// Style 7: a raised grey square; checked it turns sunken with a black square
// in the middle.
void PushButton(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    if (!IsChecked(state)) {
        cell.Edge(2, 2, 15, 15, White, disabled ? Grey160 : Black);
        cell.Edge(3, 3, 14, 14, Grey224, disabled ? Grey176 : Grey128);
        cell.Fill(4, 4, 13, 13, disabled ? Grey212 : Grey192);
        return;
    }
    cell.Edge(2, 2, 15, 15, Grey128, White);
    cell.Edge(3, 3, 14, 14, disabled ? Grey128 : Black, Grey224);
    cell.Fill(4, 4, 13, 13, disabled ? Grey212 : Grey192);
    cell.Fill(6, 6, 11, 11, disabled ? Grey128 : Black);
}

// Style 8: a light-grey diamond; checked, a black centre inside a white rim.
void Diamond(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const auto diamond = Cell::Diamond(9, 9, 8.6);
    cell.FillShape(diamond, disabled ? Grey160 : Grey212);
    cell.OutlineShape(diamond, disabled ? Grey128 : Grey96);
    if (!IsChecked(state)) return;
    cell.FillShape(Cell::Diamond(9, 9, 5.6), disabled ? Grey224 : White);
    cell.FillShape(Cell::Diamond(9, 9, 3.6), disabled ? 0xff808000 : Black);
}

// Style 9: a khaki square with a dark drop shadow; a black X when checked.
// Disabled: the same in dark brown.
void KhakiShadow(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    cell.Fill(4, 4, 16, 16, disabled ? 0xff3c2814 : 0xff403828);
    cell.Fill(2, 2, 14, 14, disabled ? 0xffa0784a : 0xfff0e68c);
    cell.Frame(2, 2, 14, 14, disabled ? 0xff7a5a32 : 0xffbdb76b);
    if (!IsChecked(state)) return;
    const QRgb cross = disabled ? 0xff5a3c1e : Black;
    for (int dx = 0; dx < 2; ++dx) {
        cell.Line(4 + dx, 4, 11 + dx, 12, cross);
        cell.Line(11 + dx, 4, 4 + dx, 12, cross);
    }
}

// Style 10: a rounded white box with a black outline; a blue ball inside
// when checked.
void BallInBox(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const auto box = Cell::RoundedBox(2, 2, 15, 15, 3);
    cell.FillShape(box, disabled ? Grey224 : White);
    cell.OutlineShape(box, disabled ? Grey128 : Black);
    if (!IsChecked(state)) return;
    if (disabled)
        cell.Ball(9, 9, 4.6, {0xff90a8d0, 0xffa8c0e0, 0xffc0d4f0}, 0xffe8f0ff);
    else
        cell.Ball(9, 9, 4.6, {0xff0020a0, 0xff0040d0, 0xff3070f0}, 0xffc0d8ff);
}

// Style 11: a dark blue square; checked, a blue frame around a raised grey
// square.
void BlueTile(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    if (!IsChecked(state)) {
        cell.Fill(2, 2, 15, 15, disabled ? Grey128 : Navy);
        cell.Frame(2, 2, 15, 15, disabled ? Grey96 : NavyEdge);
        return;
    }
    cell.Fill(2, 2, 15, 15, disabled ? Grey160 : Blue);
    cell.Frame(2, 2, 15, 15, disabled ? Grey96 : Navy);
    cell.Edge(5, 5, 12, 12, White, disabled ? Grey128 : Grey64);
    cell.Fill(6, 6, 11, 11, disabled ? Grey212 : Grey192);
}

// Style 12: a dark blue disc; checked, a blue ring around a silver ball.
void BlueDisc(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const auto disc = Cell::Disc(9, 9, 7.2);
    if (!IsChecked(state)) {
        cell.FillShape(disc, disabled ? Grey128 : Navy);
        cell.OutlineShape(disc, disabled ? Grey96 : NavyEdge);
        return;
    }
    cell.FillShape(disc, disabled ? Grey160 : Blue);
    cell.OutlineShape(disc, disabled ? Grey96 : Navy);
    if (disabled)
        cell.Ball(9, 9, 4.4, {0xff909090, 0xffa8a8a8, 0xffc0c0c0, 0xffd8d8d8}, Grey236);
    else
        cell.Ball(9, 9, 4.4, {0xff707070, 0xffa0a0a0, 0xffc8c8c8, 0xffe8e8e8}, White);
}

// Style 13: a sunken grey square; checked, a shiny blue ball sits in it.
void SunkenBall(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    cell.Edge(2, 2, 15, 15, disabled ? Grey96 : Grey128, White);
    cell.Edge(3, 3, 14, 14, disabled ? Grey32 : Grey64, disabled ? Grey160 : Grey192);
    cell.Fill(4, 4, 13, 13, disabled ? Grey128 : Grey160);
    if (!IsChecked(state)) return;
    if (disabled)
        cell.Ball(9, 9, 4.9, {0xff606060, 0xff787878, 0xff909090, 0xffa8a8a8}, 0xffd0d0d0);
    else
        cell.Ball(9, 9, 4.9, {0xff002890, 0xff0048d0, 0xff2870f8, 0xff70a0ff}, White);
}

// Style 14: a pushpin. Unchecked it lies with its violet head at the top left
// and the needle running to the bottom-right corner; checked only the head
// shows, at the bottom right, pushed in. Disabled: a grey pin.
void Pushpin(Cell& cell, GlyphState state) {
    const bool disabled = IsDisabled(state);
    const std::vector<QRgb> violet{0xff500070, 0xff7810a8, 0xff9830d0, 0xffb860f0};
    const std::vector<QRgb> grey{0xff686868, 0xff808080, 0xff989898, 0xffb0b0b0};
    const auto& head = disabled ? grey : violet;
    const QRgb shine = disabled ? Grey224 : 0xffe8c8ff;
    if (!IsChecked(state)) {
        cell.Line(6, 6, 16, 16, disabled ? Grey128 : Grey96);
        cell.Line(7, 6, 16, 15, disabled ? Grey212 : Grey192);
        cell.Fill(5, 5, 7, 7, disabled ? Grey160 : Grey128);
        cell.Ball(5, 5, 4.2, head, shine);
        return;
    }
    cell.FillShape(Cell::Disc(12.8, 12.8, 4.1), disabled ? Grey128 : Grey64);
    cell.Ball(12, 11.5, 4.3, head, shine);
}

using StyleArt = void (*)(Cell&, GlyphState);

constexpr std::array<StyleArt, 14> Styles{
    Classic, RoundButton, LimeSquare, RaisedLarge, RoundedGrey, FramedOrange, PushButton,
    Diamond, KhakiShadow, BallInBox,  BlueTile,    BlueDisc,    SunkenBall,   Pushpin,
};

}  // namespace

QImage DrawGlyphSheet() {
    const int cellsPerStyle = static_cast<int>(skorvik::AllGlyphStates.size());
    QImage sheet(static_cast<int>(Styles.size()) * cellsPerStyle * Cell::Side, Cell::Side,
                 QImage::Format_RGB32);
    sheet.fill(Magenta);
    for (std::size_t style = 0; style < Styles.size(); ++style) {
        for (GlyphState state : skorvik::AllGlyphStates) {
            Cell cell(sheet, static_cast<int>(style) * cellsPerStyle + static_cast<int>(state));
            Styles[style](cell, state);
        }
    }
    return sheet;
}

}  // namespace skorvik::glyphs
