// The frame the program draws where the compositor draws none, around the
// window as the program shows it, driven with the mouse and keys through its
// platform window: its size, the client's place in it, the title, the close
// button, a drag on the bar, the Tab order and the bar's colours.
#include "app/desktop/own_window_frame.h"

#include <memory>

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/desktop/readable_colours.h"
#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"

namespace skorvik {
namespace {

// Each test gets a fresh form wrapped in a fresh frame, already shown and active. The tests send
// mouse events to the frame's single platform window, not to the widgets, so the toolkit itself
// has to route a press to the bar, the close button or the client.
class OwnWindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        frame = std::make_unique<OwnWindowFrame>(*form);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        // Key events and focus checks need an active window. A failed assertion here ends the
        // set-up, and the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The parts are looked up by object name, so these three names are part of what the frame
        // must keep.
        bar = frame->findChild<QWidget*>(QStringLiteral("TitleBar"));
        title = frame->findChild<QLabel*>(QStringLiteral("Title"));
        closeButton = frame->findChild<QToolButton*>(QStringLiteral("CloseButton"));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(closeButton, nullptr);
    }

    QWindow* Window() const { return frame->windowHandle(); }
    // Turns a point in a widget's own coordinates into the window's. mapTo needs the frame to be
    // an ancestor of the widget, which holds for the form too while it is embedded.
    QPoint InWindow(const QWidget* widget, QPoint at) const {
        return widget->mapTo(frame.get(), at);
    }

    // Declared first, destroyed last: the frame hands the window back first.
    std::unique_ptr<TForm1> form;
    std::unique_ptr<OwnWindowFrame> frame;
    // The frame's own children, borrowed: they die with the frame and must not be deleted here.
    QWidget* bar = nullptr;
    QLabel* title = nullptr;
    QToolButton* closeButton = nullptr;
};

TEST_F(OwnWindowFrameTest, IsTheWindowAndItsBarAndAnnouncesJustThatSize) {
    const int barHeight = frame->TitleBarHeight();
    EXPECT_GE(barHeight, title->sizeHint().height()) << "the title fits its bar";
    // The form's client area is 737 x 463. The frame adds height for the bar and nothing at the
    // sides or the bottom.
    EXPECT_EQ(frame->size(), QSize(737, 463 + barHeight));
    // What a Wayland window announces as its minimum and maximum size.
    EXPECT_EQ(Window()->minimumSize(), frame->size());
    // Minimum equal to maximum is how a window says that it cannot be resized.
    EXPECT_EQ(Window()->maximumSize(), frame->size());
    EXPECT_TRUE(Window()->flags().testFlag(Qt::FramelessWindowHint))
        << "the toolkit must add no bar of its own";
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 737, barHeight));
    EXPECT_EQ(form->geometry(), QRect(0, barHeight, 737, 463)) << "the client under the bar";
    // Inside the frame the form is a child widget, so its geometry above is relative to the frame
    // and not to the screen.
    EXPECT_FALSE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    // The controls keep their places in the client area.
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->pos(), QPoint(72, 56));
    // Positions relative to the form leave the bar out. Only the mapping to the frame adds it:
    // with a bar 30 pixels high, Edit1 at y 56 would be at 86 in the window.
    EXPECT_EQ(Find<TButton>(*form, "Button1")->geometry(), QRect(480, 312, 145, 25));
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->mapTo(frame.get(), QPoint()),
              QPoint(72, 56 + barHeight));
}

TEST_F(OwnWindowFrameTest, TheBarShowsTheWindowsTitleAsItChanges) {
    EXPECT_EQ(title->text(), "Skorvik: Прогнозирование футбольных матчей");
    EXPECT_EQ(frame->windowTitle(), "Skorvik: Прогнозирование футбольных матчей");
    // The title is set on the form, not on the frame, and has to reach both the label and the
    // platform window.
    form->setWindowTitle(QStringLiteral("Skorvik: другой заголовок"));
    EXPECT_EQ(title->text(), "Skorvik: другой заголовок");
    EXPECT_EQ(Window()->title(), "Skorvik: другой заголовок");
}

TEST_F(OwnWindowFrameTest, TheCloseButtonClickedEndsTheProgramWithExitCodeZero) {
    // As the program runs: the loop ends when its last window closes.
    QTimer::singleShot(0, [&] {
        // Queued before the loop starts, so the click arrives once exec() is running and there is
        // a loop for the close to end.
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          InWindow(closeButton, closeButton->rect().center()));
    });
    // If the close does not end the loop, this does after ten seconds, and the 99 fails the
    // comparison below instead of leaving the test hanging.
    QTimer::singleShot(10000, [] { QApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(frame->isVisible());
}

struct DragCase {
    const char* name;
    bool onBar;  // else on the client's empty top left corner
    // Whether the frame must follow the mouse; if not, it has to stay exactly where it was.
    bool moves;
};

TEST_F(OwnWindowFrameTest, ADragOnTheBarMovesTheWindowAndOnTheClientDoesNot) {
    const DragCase cases[] = {{"on the title", true, true}, {"on the client", false, false}};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint start = frame->pos();
        // Both points are in window coordinates, 20 pixels into the title or 3 pixels into the
        // client's corner, just under the bar.
        const QPoint from = c.onBar ? InWindow(title, QPoint(20, title->height() / 2))
                                    : InWindow(form.get(), QPoint(3, 3));
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Window(), from + QPoint(60, 40));
        const QPoint expected = c.moves ? start + QPoint(60, 40) : start;
        // The move may take effect only after some events are processed, hence the wait. On the
        // client the condition holds at once, so there the check after the release is the one that
        // catches a late move.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->pos() == expected; }, 2000))
            << "at " << frame->pos().x() << ", " << frame->pos().y();
        // Let go where the mouse is: on the same spot of a window that
        // followed it.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, c.moves ? from : from + QPoint(60, 40));
        EXPECT_EQ(frame->pos(), expected);
        EXPECT_TRUE(frame->isVisible());
    }
}

TEST_F(OwnWindowFrameTest, TabWalksTheWindowsOwnOrderAndNeverTheBar) {
    ASSERT_EQ(QApplication::focusWidget(), Find<TEdit>(*form, "Edit1"))
        << "the focus where the window put it";
    // The names are those reached after each Tab, so the list starts with the field after Edit1
    // and ends with Edit1 itself: 36 presses make one full round. A stop on the bar would shift
    // every later name.
    const QStringList expected = {"Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",        "Edit7",
                                  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",       "Button1",
                                  "Edit21", "Edit22", "Edit23", "Edit24", "Edit25",       "Edit26",
                                  "Edit27", "Edit28", "Edit29", "Edit30", "Edit31",       "Edit32",
                                  "Edit33", "Edit34", "Edit35", "Edit36", "Edit37",       "Edit38",
                                  "Edit39", "Edit40", "Memo2",  "Memo3",  "vekCheckBox1", "Edit1"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus by then, so the walk follows the real
        // focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Comparing whole lists shows on failure where the order departs.
    EXPECT_EQ(visited, expected);
}

TEST_F(OwnWindowFrameTest, TheCloseButtonIsNamedButNeverFocused) {
    // Asks for the button as a screen reader would see it. The toolkit owns the interface, so it
    // is not deleted here.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(closeButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Close")
        << "the toolkit's English without a translation";
    EXPECT_FALSE(button->state().focusable);
    // Pressed, then let go beside it: no close, and the focus stays put.
    QTest::mousePress(Window(), Qt::LeftButton, {},
                      InWindow(closeButton, closeButton->rect().center()));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(title, QPoint(20, 5)));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Find<TEdit>(*form, "Edit1"));
}

// The colours of one desktop: its window background, and the text colour used for both labels and
// buttons.
struct DesktopCase {
    const char* name;
    QColor window;
    QColor text;
};

TEST(OwnWindowFrameColours, TheTitleReadsOnTheBarAndTheBarPartsFromTheClient) {
    // In the last case the desktop's own text, grey 90 on grey 60, is too faint, so copying the
    // desktop's colours to the bar is not enough to pass.
    const DesktopCase cases[] = {
        {"light", QColor(239, 239, 239), QColor(0, 0, 0)},
        {"dark", QColor(42, 42, 42), QColor(255, 255, 255)},
        {"black", QColor(0, 0, 0), QColor(230, 230, 230)},
        {"a text colour that would not read on the bar", QColor(60, 60, 60), QColor(90, 90, 90)},
    };
    const QPalette original = QApplication::palette();
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the saved palette keeps one case's colours out of the next.
        QPalette desktop = original;
        desktop.setColor(QPalette::Window, c.window);
        desktop.setColor(QPalette::WindowText, c.text);
        desktop.setColor(QPalette::ButtonText, c.text);
        // Set before the client and the frame are built, so that they take their colours from this
        // desktop from the start.
        QApplication::setPalette(desktop);
        QWidget client;
        client.setFixedSize(200, 100);
        client.setWindowTitle(QStringLiteral("Skorvik"));
        // Declared after the client and so destroyed before it, the same order as in the fixture.
        OwnWindowFrame frame(client);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        const QImage shot = frame.grab().toImage();
        // The bar's background as painted, taken from its top left corner. The contrast is
        // measured against this pixel and not against a palette entry that might not be what is
        // drawn.
        const QColor background = shot.pixelColor(1, 1);
        const auto* title = frame.findChild<QLabel*>(QStringLiteral("Title"));
        const auto* close = frame.findChild<QToolButton*>(QStringLiteral("CloseButton"));
        EXPECT_GE(ContrastRatio(background, title->palette().color(QPalette::WindowText)),
                  kReadableContrast);
        EXPECT_GE(ContrastRatio(background, close->palette().color(QPalette::ButtonText)),
                  kReadableContrast);
        // The second pixel lies one row above the bottom edge, well inside the 100-pixel client.
        // Equal colours would let the bar run into the window's content.
        EXPECT_NE(background, shot.pixelColor(1, frame.height() - 2)) << "bar and client part";
    }
    QApplication::setPalette(original);
}

}  // namespace
}  // namespace skorvik
