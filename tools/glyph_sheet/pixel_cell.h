#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QRgb>

namespace skorvik::glyphs {

// Pixel-exact drawing into one square cell of a sheet, for pixel art: no
// anti-aliasing, nothing outside the cell is touched. Coordinates are cell
// pixels; a pixel (x, y) is a unit square whose centre is (x + 0.5, y + 0.5),
// so a disc centred at (9, 9) in an 18-pixel cell is symmetric.
class PixelCell {
public:
    using Shape = std::function<bool(int x, int y)>;

    PixelCell(QImage& sheet, int cellIndex);

    void Dot(int x, int y, QRgb colour);
    // Corners inclusive.
    void Fill(int x0, int y0, int x1, int y1, QRgb colour);
    void Frame(int x0, int y0, int x1, int y1, QRgb colour);
    // A 3-D edge: top and left rows in `topLeft`, bottom and right in
    // `bottomRight`. Raised: light top-left; sunken: dark top-left.
    void Edge(int x0, int y0, int x1, int y1, QRgb topLeft, QRgb bottomRight);
    void Line(int x0, int y0, int x1, int y1, QRgb colour);
    // A line `thickness` pixels tall, drawn downwards from the given points.
    void ThickLine(int x0, int y0, int x1, int y1, int thickness, QRgb colour);

    void FillShape(const Shape& shape, QRgb colour);
    // The shape's own pixels that touch a pixel outside it (4-neighbours).
    void OutlineShape(const Shape& shape, QRgb colour);
    // A lit sphere: `shades` from dark to light, the light coming from the
    // top left; `highlight` on the brightest spot.
    void Ball(double cx, double cy, double r, const std::vector<QRgb>& shades, QRgb highlight);

    static Shape Disc(double cx, double cy, double r);
    static Shape Diamond(double cx, double cy, double r);
    static Shape RoundedBox(int x0, int y0, int x1, int y1, int radius);

    static constexpr int Side = 18;

private:
    QImage& sheet_;
    int left_;
};

}  // namespace skorvik::glyphs
