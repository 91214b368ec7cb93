#pragma once

#include <QByteArray>
#include <QString>

namespace skorvik {

// What the toolkit was asked to start on, and what the environment offers,
// read before the application object is made.
struct PlatformStartFacts {
    // The -platform argument, else QT_QPA_PLATFORM; empty for the toolkit's
    // own choice. It may list fallbacks ("wayland;xcb") and options
    // ("xcb:nograb").
    QByteArray requested;
    // Where `requested` came from: "-platform" or "QT_QPA_PLATFORM".
    QByteArray requestedBy;
    // Whether the toolkit has a platform plugin of the first name asked for;
    // true when nothing is asked for or the plugins cannot be listed (a
    // static build carries them inside the program).
    bool requestedExists = true;
    QByteArray display;
    QByteArray waylandDisplay;
};

// The one line that says why the window could not be opened, and how to
// start the program instead.
QString PlatformFailureLine(const PlatformStartFacts& facts);

// While it lives, around the making of the application object: a toolkit
// that cannot start its platform (no display, a display that does not
// answer, a platform that does not exist) ends the program with
// PlatformFailureLine on stderr and exit code 1, instead of the toolkit's
// own advice and an abort. The toolkit's messages of that time are held
// back and passed on when it has started.
class PlatformStartWatch {
public:
    PlatformStartWatch(int argc, char** argv);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

}  // namespace skorvik
