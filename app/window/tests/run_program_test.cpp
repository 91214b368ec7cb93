// The program's run: the window shows, and closing it the way the user
// does ends the event loop with exit code 0 and leaves no window behind.
#include "app/window/run_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "app/testing/window_controls.h"
#include "app/window/uMain.h"

namespace skorvik {
namespace {

TForm1* ShownForm() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(widget); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

TEST(RunProgram, ClosingTheWindowEndsTheLoopWithExitCodeZero) {
    bool sawWindow = false;
    // Once the loop runs: find the window and close it as its close button
    // would, through the platform window.
    QTimer::singleShot(0, [&] {
        TForm1* form = ShownForm();
        sawWindow = form != nullptr && form->windowHandle() != nullptr;
        if (sawWindow)
            form->windowHandle()->close();
        else
            QApplication::exit(99);
    });
    const int exitCode = RunMainWindow();
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "the window is destroyed";
}

TEST(RunProgram, ALaterRunStartsFreshAgain) {
    QString typed = "not read";
    QTimer::singleShot(0, [&] {
        TForm1* form = ShownForm();
        if (form == nullptr) {
            QApplication::exit(99);
            return;
        }
        typed = Find<TEdit>(*form, "Edit1")->text();
        form->close();
    });
    EXPECT_EQ(RunMainWindow(), 0);
    EXPECT_EQ(typed, "");
}

}  // namespace
}  // namespace skorvik
