/*
 * Starts the program in a fixed order: platform, scale-factor and plugin preparations run before
 * the QApplication is constructed, translations and the desktop file name follow it, then the
 * window and its event loop run until exec returns.
 */
#include "app/window/run_program.h"

#include <memory>

#include <QApplication>

#include "app/desktop/own_window_frame.h"
#include "app/desktop/platform_start_failure.h"
#include "app/desktop/plugin_folders.h"
#include "app/desktop/scale_factor_setting.h"
#include "app/desktop/session_platform.h"
#include "app/desktop/toolkit_translations.h"
#include "app/desktop/window_destroyed_elsewhere.h"
#include "app/desktop/window_frame_choice.h"
#include "app/window/uMain.h"

namespace skorvik {

int RunMainWindow() {
    TForm1 form;
    if (!DrawsOwnWindowFrame()) {
        form.show();
        // Declared after the form, so it is destroyed before the form it was given.
        const EndWhenDestroyedElsewhere ending(form);
        return QApplication::exec();
    }
    OwnWindowFrame frame(form);
    frame.show();
    const EndWhenDestroyedElsewhere ending(frame);
    return QApplication::exec();
}

int RunProgram(int& argc, char** argv) {
    PreferSessionPlatform();
    IgnoreUnusableScaleFactor();
    LoadPluginsOnlyFromToolkitFolders();
    // The watch spans the QApplication constructor alone; reset ends it as soon as that returns.
    auto watch = std::make_unique<PlatformStartWatch>(argc, argv);
    QApplication application(argc, argv);
    watch.reset();
    LoadToolkitTranslations(application);
    // Lets desktops (Wayland in particular) match the window to the menu
    // entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Skorvik"));
    return RunMainWindow();
}

}  // namespace skorvik
