/*
 * Keeps one image for the life of the program and replaces it only when a request does not fit.
 */
#include "controls/paint_buffer.h"

#include <algorithm>
#include <cmath>

namespace skorvik {

namespace {

// Rounds up so that a partly covered device pixel still has room: 25 at ratio 1.25 is 31.25,
// giving 32.
int DevicePixels(int logical, qreal ratio) { return static_cast<int>(std::ceil(logical * ratio)); }

}  // namespace

QImage& PaintBufferFor(QSize logical, qreal devicePixelRatio) {
    static QImage buffer;
    const int wantWidth = DevicePixels(logical.width(), devicePixelRatio);
    const int wantHeight = DevicePixels(logical.height(), devicePixelRatio);
    if (buffer.width() < wantWidth || buffer.height() < wantHeight) {
        // Each direction keeps its larger value, so a 100x20 buffer asked for 50x40 becomes
        // 100x40. The earlier contents are dropped.
        const int width = std::max(buffer.width(), wantWidth);
        const int height = std::max(buffer.height(), wantHeight);
        buffer = QImage(width, height, QImage::Format_RGB32);
    }
    buffer.setDevicePixelRatio(devicePixelRatio);
    return buffer;
}

}  // namespace skorvik
