#include "app/widgets/TBevel.h"

#include <QPainter>

namespace skorvik {

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter painter(this);
    // Lines drawn as filled runs of pixels: no pen width or antialiasing
    // questions, and the corners come out exactly as described above.
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    painter.fillRect(0, 0, 1, height(), shadow);            // left, full height
    painter.fillRect(1, 0, qMax(0, right - 1), 1, shadow);  // top, up to W-2
    painter.fillRect(right, 0, 1, height(), highlight);     // right
    if (bottom > 0) painter.fillRect(1, bottom, qMax(0, right - 1), 1, highlight);  // bottom
}

}  // namespace skorvik
