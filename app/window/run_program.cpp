#include "app/window/run_program.h"

#include <QApplication>

#include "app/desktop/own_window_frame.h"
#include "app/desktop/session_platform.h"
#include "app/desktop/toolkit_translations.h"
#include "app/desktop/window_frame_choice.h"
#include "app/window/uMain.h"

namespace skorvik {

int RunMainWindow() {
    TForm1 form;
    if (!DrawsOwnWindowFrame()) {
        form.show();
        return QApplication::exec();
    }
    OwnWindowFrame frame(form);
    frame.show();
    return QApplication::exec();
}

int RunProgram(int& argc, char** argv) {
    PreferSessionPlatform();
    QApplication application(argc, argv);
    LoadToolkitTranslations(application);
    // Lets desktops (Wayland in particular) match the window to the menu
    // entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Skorvik"));
    return RunMainWindow();
}

}  // namespace skorvik
