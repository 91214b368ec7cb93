// The program's window start-up for the start-up measurement: the program's
// own window start-up code (RunMainWindow), closed at the window's first
// paint. Links nothing the program does not, so it loads as the program does.
#include <QApplication>
#include <QWidget>

#include "app/window/run_program.h"

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    skorvik::WatchFirstPaint([](QWidget& window) { window.close(); });
    return skorvik::RunMainWindow();
}
