/*
 * Draws a dotted frame by flipping pixels in place, walking the edges in logical coordinates and
 * turning each dot into a block of device pixels.
 */
#include "controls/focus_outline.h"

#include <cmath>

namespace skorvik {

namespace {

void InvertLogicalPixel(QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    // Both ends are rounded from logical positions, so neighbouring blocks meet without gap or
    // overlap: at ratio 1.5, x = 1 covers device column 2 and x = 2 covers columns 3 and 4.
    const int x0 = static_cast<int>(std::lround(x * ratio));
    const int x1 = static_cast<int>(std::lround((x + 1) * ratio));
    const int y0 = static_cast<int>(std::lround(y * ratio));
    const int y1 = static_cast<int>(std::lround((y + 1) * ratio));
    for (int dy = y0; dy < y1; ++dy) {
        if (dy < 0 || dy >= image.height()) continue;
        // Pixels are accessed as four bytes each, so the image must have a 32-bit format.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(dy));
        for (int dx = x0; dx < x1; ++dx) {
            if (dx >= 0 && dx < image.width()) line[dx] ^= 0x00ffffffu;
        }
    }
}

void InvertIfDot(QImage& image, int x, int y) {
    if (((x + y) & 1) == 0) InvertLogicalPixel(image, x, y);
}

}  // namespace

void InvertDottedOutline(QImage& image, const QRect& rect) {
    if (rect.isEmpty()) return;
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width() - 1;
    const int bottom = rect.top() + rect.height() - 1;
    for (int x = left; x <= right; ++x) {
        InvertIfDot(image, x, top);
        if (bottom != top) InvertIfDot(image, x, bottom);
    }
    // The corners belong to the horizontal edges; flipping one again here would erase its dot.
    for (int y = top + 1; y < bottom; ++y) {
        InvertIfDot(image, left, y);
        if (right != left) InvertIfDot(image, right, y);
    }
}

}  // namespace skorvik
