// Finds a window that appeared on the screen between two screenshots: the
// rows and columns where most pixels changed, as one rectangle. Stray small
// changes (a pointer, a panel's clock) change too few pixels of any row or
// column to count.
//   locate_new_window BEFORE.png AFTER.png
// prints "X Y WIDTH HEIGHT", or nothing and exit code 1 where nothing
// appeared.

#include <algorithm>
#include <iostream>
#include <vector>

#include <QImage>
#include <QString>

namespace skorvik {
namespace {

struct Span {
    int first = -1;
    int last = -1;
};

// The longest run of counts that reach half the largest count.
Span LongestStrongRun(const std::vector<int>& counts) {
    const int strongest = *std::max_element(counts.begin(), counts.end());
    Span best;
    Span run;
    for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
        if (strongest > 0 && counts[i] * 2 >= strongest) {
            if (run.first < 0) run.first = i;
            run.last = i;
            if (run.last - run.first > best.last - best.first) best = run;
        } else {
            run = {};
        }
    }
    return best;
}

int Locate(const QString& beforePath, const QString& afterPath) {
    const QImage before = QImage(beforePath).convertToFormat(QImage::Format_RGB32);
    const QImage after = QImage(afterPath).convertToFormat(QImage::Format_RGB32);
    if (before.isNull() || after.isNull() || before.size() != after.size()) {
        std::cerr << "two screenshots of one size expected\n";
        return 2;
    }
    const int width = before.width();
    const int height = before.height();
    auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };

    std::vector<int> rows(height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y] += changed(x, y) ? 1 : 0;
    const Span down = LongestStrongRun(rows);
    if (down.first < 0) return 1;
    std::vector<int> columns(width, 0);
    for (int y = down.first; y <= down.last; ++y)
        for (int x = 0; x < width; ++x) columns[x] += changed(x, y) ? 1 : 0;
    const Span across = LongestStrongRun(columns);
    if (across.first < 0) return 1;
    std::cout << across.first << ' ' << down.first << ' ' << across.last - across.first + 1 << ' '
              << down.last - down.first + 1 << '\n';
    return 0;
}

}  // namespace
}  // namespace skorvik

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " BEFORE.png AFTER.png\n";
        return 2;
    }
    return skorvik::Locate(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
