#pragma once

namespace skorvik {

// Creates the window, shows it (in a frame of the program's own where the
// desktop draws none, app/desktop/window_frame_choice.h) and runs the event
// loop until the window is closed; returns the loop's exit code (0). Needs a
// QApplication; the window is gone when it returns.
int RunMainWindow();

// The whole program: the application object, then RunMainWindow.
int RunProgram(int& argc, char** argv);

}  // namespace skorvik
