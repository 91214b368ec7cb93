/*
 * Runs the window inside a QApplication that is created before it and outlives it.
 */
#include "app/run_program.h"

#include "app/uMain.h"

#include <QApplication>

int RunMainWindow() {
    TForm1 form;
    form.show();
    return QApplication::exec();
}

int RunProgram(int& argc, char** argv) {
    QApplication application(argc, argv);
    return RunMainWindow();
}
