/*
 * Turns a toolkit start that cannot open its platform into one explaining line on stderr and exit
 * code 1. The watch's constructor reads the arguments and environment into a shared state and
 * installs a message handler. That handler holds ordinary messages and, on a fatal one, builds the
 * line from the facts and ends the process. If the start succeeds, the destructor puts the earlier
 * handler back and replays the held messages in order. The state hangs on one global pointer, so
 * only one watch may live at a time.
 */
#include "app/desktop/platform_start_failure.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

namespace skorvik {
namespace {

// Cuts at the first ';' and then at the first ':', so "xcb:nograb;wayland" gives "xcb"; an empty
// request gives an empty name.
QByteArray FirstPlatformName(const QByteArray& requested) {
    return requested.split(';').value(0).split(':').value(0).trimmed();
}

QString Quoted(const QByteArray& text) { return u'"' + QString::fromLocal8Bit(text) + u'"'; }

// The platform plugins in the toolkit's folders, by file name: "libqxcb.so"
// is "xcb", and "libqwayland-generic.so" and "libqwayland-egl.so" are
// variants of "wayland".
bool PlatformPluginExists(const QByteArray& name, bool* anyFound) {
    *anyFound = false;
    const QString wanted = QString::fromLatin1(name);
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (QString file : platforms.entryList(QDir::Files)) {
            *anyFound = true;
            if (file.startsWith(QStringLiteral("lib"))) file.remove(0, 3);
            if (!file.startsWith(u'q')) continue;
            const QString stem = file.mid(1).section(u'.', 0, 0);
            // "libqwayland-egl.so" has the stem "wayland-egl", which "wayland" matches through the
            // added '-'; the dash keeps "xc" from matching "xcb".
            if (stem == wanted || stem.startsWith(wanted + u'-')) return true;
        }
    }
    return false;
}

PlatformStartFacts ReadFacts(int argc, char** argv) {
    PlatformStartFacts facts;
    // Stops one short of the end, so a last argument -platform without a value is passed over; of
    // several, the last wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
            facts.requested = argv[i + 1];
            facts.requestedBy = "-platform";
        }
    }
    if (facts.requested.isEmpty()) {
        facts.requested = qgetenv("QT_QPA_PLATFORM");
        facts.requestedBy = "QT_QPA_PLATFORM";
    }
    if (!facts.requested.isEmpty()) {
        bool anyFound = false;
        const bool exists = PlatformPluginExists(FirstPlatformName(facts.requested), &anyFound);
        // A search that found no files proves nothing about the name, so it counts as existing;
        // only a listing without it gives false.
        facts.requestedExists = exists || !anyFound;
    }
    facts.display = qgetenv("DISPLAY");
    facts.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    return facts;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct WatchState {
    PlatformStartFacts facts;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};
WatchState* watching = nullptr;

void HoldOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray line = PlatformFailureLine(watching->facts).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        // _Exit runs no destructors and need not flush streams, so the line is flushed first; the
        // held messages are lost with the process.
        std::fflush(stderr);
        // The toolkit would abort next; this is no crash but a start that
        // could not be made.
        std::_Exit(1);
    }
    // The context's pointers need not outlive this call, so the category is copied.
    watching->held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

// The order of the checks matters: a name without a plugin is reported before the displays are
// looked at, and past the second check at least one display is set.
QString PlatformFailureLine(const PlatformStartFacts& facts) {
    const QByteArray name = FirstPlatformName(facts.requested);
    const QString unsetHint = facts.requestedBy == "-platform"
                                  ? QStringLiteral("leave out -platform")
                                  : QStringLiteral("unset QT_QPA_PLATFORM");
    if (!name.isEmpty() && !facts.requestedExists) {
        return QStringLiteral(
                   "skorvik: there is no toolkit platform %1 (asked for by %2); %3 "
                   "to start on the desktop")
            .arg(Quoted(name), QString::fromLatin1(facts.requestedBy), unsetHint);
    }
    const bool wayland = name.startsWith("wayland");
    if (facts.display.isEmpty() && facts.waylandDisplay.isEmpty()) {
        return QStringLiteral(
            "skorvik: there is no display to show the window on (DISPLAY and "
            "WAYLAND_DISPLAY are not set); start skorvik in a desktop session, "
            "or name an X display, as in DISPLAY=:0 skorvik");
    }
    if (wayland) {
        // Without WAYLAND_DISPLAY the toolkit tries the usual first display.
        const QByteArray display =
            facts.waylandDisplay.isEmpty() ? QByteArrayLiteral("wayland-0") : facts.waylandDisplay;
        return QStringLiteral(
                   "skorvik: the Wayland display %1 (WAYLAND_DISPLAY) cannot be "
                   "opened: no compositor answers there; start skorvik in a desktop "
                   "session, or %2")
            .arg(Quoted(display), unsetHint);
    }
    // No name is treated like "xcb": with nothing asked for and only WAYLAND_DISPLAY set, the line
    // reports the missing DISPLAY.
    if (name.isEmpty() || name == "xcb") {
        if (facts.display.isEmpty()) {
            return QStringLiteral(
                "skorvik: there is no X display to show the window on (DISPLAY "
                "is not set); start skorvik in a desktop session, or name one, "
                "as in DISPLAY=:0 skorvik");
        }
        return QStringLiteral(
                   "skorvik: the X display %1 (DISPLAY) cannot be opened: no X server "
                   "answers there, or it does not let this user in; start skorvik in "
                   "a desktop session, or set DISPLAY to a display that runs")
            .arg(Quoted(facts.display));
    }
    return QStringLiteral(
               "skorvik: the toolkit platform %1 (asked for by %2) could not start "
               "here; %3 to start on the desktop")
        .arg(Quoted(name), QString::fromLatin1(facts.requestedBy), unsetHint);
}

PlatformStartWatch::PlatformStartWatch(int argc, char** argv) {
    // The state must exist before the handler is installed, as the handler dereferences it.
    watching = new WatchState{ReadFacts(argc, argv), nullptr, {}};
    watching->previous = qInstallMessageHandler(HoldOrExplain);
}

PlatformStartWatch::~PlatformStartWatch() {
    // Restored before the replay, so that no new message is added to the list while it is walked.
    qInstallMessageHandler(watching->previous);
    WatchState* state = std::exchange(watching, nullptr);
    for (const HeldMessage& message : state->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (state->previous != nullptr)
            state->previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    delete state;
}

}  // namespace skorvik
