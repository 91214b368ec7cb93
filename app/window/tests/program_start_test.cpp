// The installed program as a person starts it from a terminal: faults of
// the start end with one line and exit code 1; on a display with a window
// manager, nonsense scale factors open the window at its normal size, the
// toolkit's plugins come from its own folders only, and a window destroyed
// by another X client ends the program with exit code 0. The program's path
// is SKORVIK_PROGRAM; the cases on a display run under
// run_with_window_manager.sh.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace skorvik {
namespace {

// Gives an empty string when the variable is unset; the tests assert on that before they start
// anything.
QString Program() { return qEnvironmentVariable("SKORVIK_PROGRAM"); }

// Waits, up to `seconds`, until `done` holds; false if it never did.
bool WaitFor(const std::function<bool()>& done, int seconds = 30) {
    const QDeadlineTimer deadline(seconds * 1000);
    // The condition is tested before the deadline, so it is tried at least once. Between tries the
    // thread just sleeps for 20 ms and handles no Qt events, so a condition must not rely on the
    // event loop.
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

QStringList Lines(const QByteArray& output) {
    // Empty parts are dropped, so the newline that ends the output adds no entry: one line with
    // its newline counts as 1. Blank lines are not counted either.
    return QString::fromLocal8Bit(output).split(u'\n', Qt::SkipEmptyParts);
}

// The defaults describe a failed run, so a result that was not filled in cannot pass for a normal
// end with exit code 0.
struct Ended {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QStringList errorLines;
};

// The environment a terminal gives, with `changes` applied ("NAME=value",
// or "NAME" alone to unset it).
QProcessEnvironment Environment(const QStringList& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes apply in order and a later one wins. The cases below use this: DISPLAY is first
    // unset, then set to the unused number.
    for (const QString& change : changes) {
        // Only the first equals sign splits, so a value may contain more of them.
        // QT_SCALE_FACTOR=2 gives the name QT_SCALE_FACTOR and the value 2, and NAME= sets an
        // empty value, which is not the same as unsetting it.
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0)
            environment.remove(change);
        else
            environment.insert(change.left(equals), change.mid(equals + 1));
    }
    return environment;
}

struct FaultCase {
    const char* what;
    QStringList environment;
    QStringList arguments;
    QString named;  // what the one line must name
};

// A display number no X server listens on.
QString UnusedDisplay() {
    // A local X server has its socket under this path, so a number without a file there is taken
    // as free. If X90 exists and X91 does not, the result is :91.
    for (int number = 90;; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

TEST(ProgramStart, FaultsEndWithOneLineNamingTheCauseAndExitCodeOne) {
    ASSERT_FALSE(Program().isEmpty()) << "SKORVIK_PROGRAM names the program";
    // None of these has an equals sign, so each is unset. The cases build on this list so that the
    // display of whoever runs the test does not leak in.
    const QStringList noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                   "XDG_SESSION_TYPE"};
    const QString unused = UnusedDisplay();
    // A fresh, empty runtime folder holds no compositor socket. It is deleted when this object
    // goes out of scope, so it has to outlive the loop.
    const QTemporaryDir runtime;
    const FaultCase cases[] = {
        {"no display", noDisplay, {}, "DISPLAY"},
        {"a display no server answers on",
         noDisplay + QStringList{"DISPLAY=" + unused},
         {},
         '"' + unused + '"'},
        {"a platform that does not exist",
         noDisplay + QStringList{"QT_QPA_PLATFORM=nonsense"},
         {},
         "\"nonsense\""},
        {"a platform argument that does not exist",
         noDisplay,
         {"-platform", "nonsense"},
         "\"nonsense\""},
        {"a Wayland display no compositor answers on",
         noDisplay + QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=skorvik-none",
                                 "XDG_RUNTIME_DIR=" + runtime.path()},
         {},
         "\"skorvik-none\""},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess process;
        process.setProcessEnvironment(Environment(c.environment));
        process.start(Program(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        // Qt itself aborts when it cannot load a platform plugin, which would be reported as
        // CrashExit. NormalExit shows that the program ended by returning or exiting.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(process.exitCode(), 1);
        const QStringList lines = Lines(process.readAllStandardError());
        // This has to be an ASSERT, because the checks after it read lines[0].
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith("skorvik: ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.named)) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains("Reinstalling")) << lines[0].toStdString();
    }
}

// The X display the test runs on, and the program's window there.
class ProgramOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Program().isEmpty()) << "SKORVIK_PROGRAM names the program";
        connection_ = xcb_connect(nullptr, nullptr);
        // xcb_connect reports failure through the connection's error state and not by a null
        // pointer, so the state has to be checked before the setup data is read.
        ASSERT_EQ(xcb_connection_has_error(connection_), 0) << "an X display (DISPLAY)";
        // Only the first screen is searched for windows.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Looked up once here because Pid needs it for each window that the search visits.
        pidAtom_ = Atom("_NET_WM_PID");
    }
    void TearDown() override {
        // A test that stopped at a failed ASSERT may leave the program running. It is killed and
        // waited for, so that it does not stay on the display for the next test.
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        xcb_disconnect(connection_);
    }

    // The same QProcess serves each run, so a test that starts the program again must first see
    // the earlier run end through WaitForEnd.
    void Start(const QStringList& environment) {
        program_.setProcessEnvironment(Environment(environment));
        program_.start(Program(), QStringList{});
        ASSERT_TRUE(program_.waitForStarted());
    }

    // The program's shown top-level window: one of its windows whose
    // _NET_WM_PID is the program's and that is mapped on the screen.
    std::optional<xcb_window_t> ShownWindow() {
        return FindShown(root_, static_cast<std::uint32_t>(program_.processId()));
    }
    xcb_window_t WaitForShownWindow() {
        std::optional<xcb_window_t> window;
        // The condition stores the window it finds, so the value is still there after the wait. On
        // a timeout the result is XCB_WINDOW_NONE, which callers must check before they use it.
        EXPECT_TRUE(WaitFor([&] { return (window = ShownWindow()).has_value(); }))
            << "the window never showed";
        return window.value_or(XCB_WINDOW_NONE);
    }

    QSize Size(xcb_window_t window) {
        // XCB allocates replies with malloc and leaves them to the caller, hence the free deleter
        // here and in the helpers below. The reply is null if the request failed, for example
        // because the window is gone, and the size is then invalid.
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        return geometry ? QSize(geometry->width, geometry->height) : QSize();
    }

    // What the window manager's close does: WM_DELETE_WINDOW to the window.
    void AskToClose(xcb_window_t window) {
        // With an empty event mask the server delivers the event to the client that created the
        // window, which is the program. Format 32 means that the data is read as 32-bit values:
        // the protocol's atom, then a timestamp.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("WM_PROTOCOLS");
        message.data.data32[0] = Atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        // XCB buffers requests, and no reply is awaited here that would push them out. Without the
        // flush the message might not be sent while the test waits for the program to end.
        xcb_flush(connection_);
    }

    void Destroy(xcb_window_t window) {
        // X allows one client to destroy another's window. The program gets no close request
        // first; it only learns that the window no longer exists.
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

    Ended WaitForEnd() {
        Ended run;
        EXPECT_TRUE(program_.waitForFinished(30000)) << "the program did not end";
        run.status = program_.exitStatus();
        run.exitCode = program_.exitCode();
        // Read after the process has ended, so the lines are all that this run wrote to its error
        // output.
        run.errorLines = Lines(program_.readAllStandardError());
        return run;
    }

private:
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes
    // back only when the request itself fails.
    xcb_atom_t Atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)),
                                name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    bool Viewable(xcb_window_t window) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr),
            &std::free);
        // Viewable is stricter than mapped: all the window's ancestors must be mapped too. A
        // window inside a frame that is still hidden does not count as shown.
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::optional<std::uint32_t> Pid(xcb_window_t window) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        // The request asks for one 32-bit unit, so a proper value is 4 bytes long. A window
        // without the property, or with one of another type, gives length 0 and so no pid.
        if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    // Searches depth first, because a window manager usually puts a program's window inside a
    // frame of its own, so it need not be a direct child of the root.
    std::optional<xcb_window_t> FindShown(xcb_window_t parent, std::uint32_t pid) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr),
            &std::free);
        // Windows of other programs can vanish during the walk. The query then gives no reply, and
        // the branch counts as having no match.
        if (!tree) return std::nullopt;
        // The array lies inside the reply, so tree must stay alive until the loop is done.
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            // An empty optional is not equal to any pid, so windows without the property are
            // passed over. The pid is compared first, which saves the second query for other
            // programs' windows.
            if (Pid(children[i]) == pid && Viewable(children[i])) return children[i];
            if (auto found = FindShown(children[i], pid)) return found;
        }
        return std::nullopt;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    QProcess program_;
};

TEST_F(ProgramOnDisplay, NonsenseScaleFactorsAreIgnoredWithOneLineOfWarning) {
    const QSize normal(737, 463);
    // Zero, a negative number, a number far too large and something that is not a number.
    for (const char* factor : {"0", "-1", "1000", "abc"}) {
        SCOPED_TRACE(factor);
        Start({QStringLiteral("QT_SCALE_FACTOR=%1").arg(factor)});
        const xcb_window_t window = WaitForShownWindow();
        ASSERT_NE(window, XCB_WINDOW_NONE);
        EXPECT_EQ(Size(window), normal);
        AskToClose(window);
        const Ended run = WaitForEnd();
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0);
        // Exactly one line is allowed: the program's own warning, which repeats the factor as it
        // was given, and nothing further from the toolkit.
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].startsWith(
            QStringLiteral("skorvik: QT_SCALE_FACTOR=%1 is ignored").arg(factor)))
            << run.errorLines[0].toStdString();
    }
    // A usable factor is the user's own and stays.
    Start({"QT_SCALE_FACTOR=2"});
    const xcb_window_t window = WaitForShownWindow();
    ASSERT_NE(window, XCB_WINDOW_NONE);
    // X reports sizes in device pixels, so a factor of 2 turns 737 x 463 into 1474 x 926.
    EXPECT_EQ(Size(window), normal * 2);
    AskToClose(window);
    const Ended run = WaitForEnd();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join(u'\n').toStdString();
}

TEST_F(ProgramOnDisplay, AWindowDestroyedByAnotherClientEndsTheProgramWithExitCodeZero) {
    Start({});
    const xcb_window_t window = WaitForShownWindow();
    ASSERT_NE(window, XCB_WINDOW_NONE);
    // Unlike AskToClose, this goes around the program's normal closing, and the run must still end
    // by itself, normally and with code 0.
    Destroy(window);
    const Ended run = WaitForEnd();
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(ProgramOnDisplay, PluginsAreLookedForOnlyInTheToolkitsFolders) {
    // The toolkit names every folder it looks into for plugins.
    Start({"QT_DEBUG_PLUGINS=1"});
    const xcb_window_t window = WaitForShownWindow();
    ASSERT_NE(window, XCB_WINDOW_NONE);
    AskToClose(window);
    const Ended run = WaitForEnd();
    EXPECT_EQ(run.exitCode, 0);
    // canonicalPath gives the folder that holds the program, with symbolic links resolved, so a
    // program started through a link is judged by where it really lies.
    const QString programFolder = QFileInfo(Program()).canonicalPath();
    QStringList folders;
    for (const QString& line : run.errorLines) {
        // The folder stands between the first two quotes after the match. A line with checking
        // directory path "/a/platforms" gives /a/platforms; lines without this phrase are skipped.
        const qsizetype at = line.indexOf("checking directory path \"");
        if (at >= 0) folders << line.mid(at).section(u'"', 1, 1);
    }
    // Makes sure that folders were found at all; with an empty list the loop below would pass
    // without checking anything.
    EXPECT_TRUE(std::any_of(folders.cbegin(), folders.cend(),
                            [](const QString& folder) { return folder.endsWith("/platforms"); }))
        << "the platform plugin was looked for: " << folders.join(u' ').toStdString();
    // Qt by default also adds the program's own folder to its plugin paths, and this would show
    // it. The slash keeps a neighbour apart: /opt/app/ is not a prefix of /opt/app-data/platforms.
    for (const QString& folder : folders)
        EXPECT_FALSE(folder.startsWith(programFolder + u'/')) << folder.toStdString();
}

}  // namespace
}  // namespace skorvik

int main(int argc, char** argv) {
    // A core application needs no display, so the tests can start without one. The processes are
    // waited for with blocking calls, so no event loop is run.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit code, which is nonzero if a test failed.
    return RUN_ALL_TESTS();
}
