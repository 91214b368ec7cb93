// Run on an X display (run_with_window_manager.sh) under one desktop's
// colours, set by the environment ctest gives each run: the default, GTK's
// Adwaita:dark, HighContrast and HighContrastInverse through Qt's GTK theme
// (GTK 3 names the inverse HighContrast:dark and falls back to the default
// under its old name), and a dark qt6ct palette. SKORVIK_TEST_DESKTOP says whether the desktop
// is "dark" or "light", so a theme that failed to load cannot pass for it.
// The forecasts are typed through the window, then the X server's picture
// of each text is measured: its background (the commonest colour) against
// its ink (the colour that stands out most from it).
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "controls/vekCheckBox.h"

#include "app/desktop/readable_colours.h"
#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"
#include "app/window/uMain.h"

namespace skorvik {
namespace {

struct Measured {
    QColor background;
    QColor ink;
    double contrast = 1;
};

// `area` (global coordinates) of a screenshot of the whole screen.
Measured Measure(const QImage& screen, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[screen.pixel(x, y)];
    Measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), m.background = QColor(it.key());
    m.ink = m.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ContrastRatio(m.background, QColor(it.key()));
        if (contrast > m.contrast) m.contrast = contrast, m.ink = QColor(it.key());
    }
    return m;
}

QRect Global(const QWidget* widget, const QRect& local) {
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

class DesktopContrast : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // A steady caret, so the screenshot shows it.
        QApplication::setCursorFlashTime(0);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 15000));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    QImage Screenshot() {
        QTest::qWait(200);  // the last repaint reaches the server
        return form->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Checks and prints one measurement.
    void Expect(const char* what, const Measured& m) {
        std::printf("contrast %-34s %6.2f:1  (%s on %s)\n", what, m.contrast,
                    m.ink.name().toLatin1().constData(),
                    m.background.name().toLatin1().constData());
        EXPECT_GE(m.contrast, kReadableContrast) << what;
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(DesktopContrast, ReportsCaretSelectionAndEveryOtherTextRead) {
    for (const QString& value : kSeasonInTabOrder) {
        for (const QChar c : value) QTest::keyClick(form->windowHandle(), c.toLatin1());
        Key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), Find<TButton>(*form, "Button1"));
    Key(Qt::Key_Space);
    ASSERT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText().split('\n').size(), 6)
        << "the season report";
    ASSERT_EQ(Find<TMemo>(*form, "Memo3")->toPlainText().split('\n').first(), kErrorReport.front());

    const QImage shot = Screenshot();
    const Measured window = Measure(shot, form->frameGeometry());
    const bool dark =
        ContrastRatio(window.background, Qt::black) < ContrastRatio(window.background, Qt::white);
    const char* desktop = std::getenv("SKORVIK_TEST_DESKTOP");
    ASSERT_NE(desktop, nullptr);
    ASSERT_EQ(dark ? "dark" : "light", std::string(desktop))
        << "the window's background is " << window.background.name().toStdString();

    const Measured season = Measure(shot, Global(Find<TMemo>(*form, "Memo2")->viewport(),
                                                 Find<TMemo>(*form, "Memo2")->viewport()->rect()));
    EXPECT_EQ(season.background, QColor(214, 233, 214)) << "the panes stay pale green";
    Expect("season report (Memo2)", season);
    Expect("error report (Memo3)",
           Measure(shot, Global(Find<TMemo>(*form, "Memo3")->viewport(),
                                Find<TMemo>(*form, "Memo3")->viewport()->rect())));
    Expect("heading (Label31)", Measure(shot, Global(Find<QLabel>(*form, "Label31"),
                                                     Find<QLabel>(*form, "Label31")->rect())));
    Expect("version text (Label14)", Measure(shot, Global(Find<QLabel>(*form, "Label14"),
                                                          Find<QLabel>(*form, "Label14")->rect())));
    Expect("field (Edit1)",
           Measure(shot, Global(Find<TEdit>(*form, "Edit1"),
                                Find<TEdit>(*form, "Edit1")->rect().adjusted(4, 4, -4, -4))));
    Expect("button (Button1)",
           Measure(shot, Global(Find<TButton>(*form, "Button1"),
                                Find<TButton>(*form, "Button1")->rect().adjusted(8, 6, -8, -6))));
    QWidget* box = Find<TvekCheckBox>(*form, "vekCheckBox1");
    Expect("switch caption (vekCheckBox1)",
           Measure(shot, Global(box, QRect(22, 0, box->width() - 22, box->height()))));

    // The caret on the report's empty second line, where nothing else is.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      Find<TMemo>(*form, "Memo2")->geometry().center());
    ASSERT_EQ(QApplication::focusWidget(), Find<TMemo>(*form, "Memo2"));
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Down);
    const QRect caret =
        Global(Find<TMemo>(*form, "Memo2")->viewport(), Find<TMemo>(*form, "Memo2")->cursorRect());
    const Measured atCaret = Measure(Screenshot(), caret.adjusted(-2, 0, 2, 0));
    Expect("caret (Memo2)", atCaret);

    // The report's first line selected from the keyboard.
    Key(Qt::Key_Home, Qt::ControlModifier);
    const QRect start = Find<TMemo>(*form, "Memo2")->cursorRect();
    Key(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(Find<TMemo>(*form, "Memo2")->textCursor().selectedText(),
              Find<TMemo>(*form, "Memo2")->toPlainText().split('\n')[0]);
    const QRect end = Find<TMemo>(*form, "Memo2")->cursorRect();
    const QRect selected(start.left() + 1, start.top(), end.left() - start.left() - 1,
                         start.height());
    Expect("selected text (Memo2)",
           Measure(Screenshot(), Global(Find<TMemo>(*form, "Memo2")->viewport(), selected)));
}

}  // namespace
}  // namespace skorvik
