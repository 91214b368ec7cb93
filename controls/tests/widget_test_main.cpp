// Entry point of the widget tests: one QApplication for all of them, with the
// pinned font every size and pixel expectation is measured in.

#include <cstdio>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        std::fprintf(stderr,
                     "the pinned font \"Liberation Sans\" is not installed (fonts-liberation)\n");
        return 1;
    }
    // Text without anti-aliasing, so caption pixels are exactly the pen's
    // colour and pixel tests need no tolerance.
    QFont pinned(QStringLiteral("Liberation Sans"));
    pinned.setPixelSize(11);
    pinned.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(pinned);
    if (QFontInfo(QApplication::font()).family() != QStringLiteral("Liberation Sans")) {
        std::fprintf(stderr, "the pinned font did not resolve to Liberation Sans\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
