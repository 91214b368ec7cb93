/*
 * Draws lines, frames, shapes and shaded balls into one square slice of a shared sheet. Every
 * drawing method ends in Dot, which clips to the cell and adds the cell's left offset, so callers
 * may pass coordinates that run past the cell. Shapes are yes/no tests on a pixel: Disc, Diamond
 * and RoundedBox build them, and FillShape and OutlineShape ask them about the whole cell. Later
 * drawing overwrites earlier drawing, so the order of calls decides what shows.
 */
#include "tools/glyph_sheet/pixel_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace skorvik::glyphs {

// Keeps a reference, so the sheet must outlive the cell. Cell 3 starts at sheet column 54.
PixelCell::PixelCell(QImage& sheet, int cellIndex) : sheet_(sheet), left_(cellIndex * Side) {}

void PixelCell::Dot(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= Side || y >= Side) return;
    sheet_.setPixel(left_ + x, y, colour);
}

void PixelCell::Fill(int x0, int y0, int x1, int y1, QRgb colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Dot(x, y, colour);
}

void PixelCell::Frame(int x0, int y0, int x1, int y1, QRgb colour) {
    Edge(x0, y0, x1, y1, colour, colour);
}

void PixelCell::Edge(int x0, int y0, int x1, int y1, QRgb topLeft, QRgb bottomRight) {
    for (int x = x0; x <= x1; ++x) {
        Dot(x, y0, topLeft);
        Dot(x, y1, bottomRight);
    }
    for (int y = y0; y <= y1; ++y) {
        Dot(x0, y, topLeft);
        Dot(x1, y, bottomRight);
    }
    // The row loop above leaves the bottom-left corner in `topLeft`; these writes settle both
    // shared corners on `bottomRight`.
    Dot(x1, y0, bottomRight);
    Dot(x0, y1, bottomRight);
}

void PixelCell::Line(int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's integer line: `dy` is negative, and `error` decides whether x, y or both step.
    // From (0, 0) to (2, 1) it starts at 1 and visits (0, 0), (1, 1), (2, 1).
    int error = dx + dy;
    for (;;) {
        Dot(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void PixelCell::ThickLine(int x0, int y0, int x1, int y1, int thickness, QRgb colour) {
    // The copies are stacked downwards, so a vertical line gets longer, not wider.
    for (int i = 0; i < thickness; ++i) Line(x0, y0 + i, x1, y1 + i, colour);
}

void PixelCell::FillShape(const Shape& shape, QRgb colour) {
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (shape(x, y)) Dot(x, y, colour);
}

void PixelCell::OutlineShape(const Shape& shape, QRgb colour) {
    // Neighbours are asked of the shape, not the cell, so a shape that runs past the cell's edge
    // gets no outline there.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (shape(x, y) &&
                !(shape(x - 1, y) && shape(x + 1, y) && shape(x, y - 1) && shape(x, y + 1)))
                Dot(x, y, colour);
}

void PixelCell::Ball(double cx, double cy, double r, const std::vector<QRgb>& shades,
                     QRgb highlight) {
    const double lightX = cx - r * 0.4;
    const double lightY = cy - r * 0.4;
    const int levels = static_cast<int>(shades.size());
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            if (std::hypot(px - cx, py - cy) > r) continue;
            const double fromLight = std::hypot(px - lightX, py - lightY) / (1.4 * r);
            // Needs at least one shade, or the clamp's bounds cross. With 4 shades, a pixel at
            // `fromLight` 0.3 gets level 2; the far rim passes 1.0, goes negative and is clamped
            // to the darkest.
            const int level =
                std::clamp(static_cast<int>((1.0 - fromLight) * levels), 0, levels - 1);
            Dot(x, y, shades[static_cast<std::size_t>(level)]);
        }
    }
    const int hx = static_cast<int>(std::floor(lightX));
    const int hy = static_cast<int>(std::floor(lightY));
    Dot(hx, hy, highlight);
    if (r >= 4.0) {
        Dot(hx + 1, hy, highlight);
        Dot(hx, hy + 1, highlight);
    }
}

PixelCell::Shape PixelCell::Disc(double cx, double cy, double r) {
    return [=](int x, int y) { return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r; };
}

PixelCell::Shape PixelCell::Diamond(double cx, double cy, double r) {
    return [=](int x, int y) { return std::abs(x + 0.5 - cx) + std::abs(y + 0.5 - cy) <= r; };
}

PixelCell::Shape PixelCell::RoundedBox(int x0, int y0, int x1, int y1, int radius) {
    return [=](int x, int y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Distance from the nearest corner's circle centre, if in a corner.
        const double cx =
            x < x0 + radius ? x0 + radius : (x > x1 - radius ? x1 - radius + 1 : x + 0.5);
        const double cy =
            y < y0 + radius ? y0 + radius : (y > y1 - radius ? y1 - radius + 1 : y + 0.5);
        // Outside a corner one offset is zero, so the pixel passes. For a box 0..17 with radius 3
        // the centres are at 3 and 15: pixel (0, 0) is 3.54 away and is cut, (1, 0) is 2.92 away
        // and stays.
        return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius + 0.1;
    };
}

}  // namespace skorvik::glyphs
