// The question to the compositor, asked of a compositor of the test's own: a
// Wayland server whose registry lists the globals each case names.

#include "app/desktop/compositor_decorations.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wayland-server.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace skorvik {
namespace {

// Globals no client binds here: the registry lists only their names.
const wl_interface kDecorationManager{"zxdg_decoration_manager_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface kKdeDecorationManager{
    "org_kde_kwin_server_decoration_manager", 1, 0, nullptr, 0, nullptr};
const wl_interface kShell{"xdg_wm_base", 3, 0, nullptr, 0, nullptr};
const wl_interface kCompositor{"wl_compositor", 4, 0, nullptr, 0, nullptr};

void Unbound(wl_client*, void*, std::uint32_t, std::uint32_t) {}

// A compositor on a socket of its own, answering on a thread of its own
// until it goes.
class FakeCompositor {
public:
    explicit FakeCompositor(const std::vector<const wl_interface*>& globals)
        : display_(wl_display_create()) {
        for (const wl_interface* global : globals)
            wl_global_create(display_, global, global->version, nullptr, &Unbound);
        const char* socket = wl_display_add_socket_auto(display_);
        if (socket != nullptr) socket_ = socket;
        loop_ = std::thread([this] {
            wl_event_loop* events = wl_display_get_event_loop(display_);
            while (running_) {
                wl_event_loop_dispatch(events, 20);
                wl_display_flush_clients(display_);
            }
        });
    }

    ~FakeCompositor() {
        running_ = false;
        loop_.join();
        // A client whose leaving the loop had no turn to see is still
        // connected; the display would keep it.
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
    }

    const std::string& Socket() const { return socket_; }

private:
    wl_display* display_;
    std::string socket_;
    std::atomic<bool> running_{true};
    std::thread loop_;
};

class CompositorDecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }

    QTemporaryDir runtime_;
};

struct GlobalsCase {
    const char* name;
    std::vector<const wl_interface*> globals;
    bool expected;
};

TEST_F(CompositorDecorationsTest, OnlyTheDecorationManagerCounts) {
    const GlobalsCase cases[] = {
        {"KWin: the decoration manager among others",
         {&kCompositor, &kShell, &kKdeDecorationManager, &kDecorationManager},
         true},
        {"weston, mutter: shell and compositor alone", {&kCompositor, &kShell}, false},
        {"KDE's older manager alone, which the toolkit does not use",
         {&kCompositor, &kShell, &kKdeDecorationManager},
         false},
    };
    for (const GlobalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCompositor compositor(c.globals);
        ASSERT_FALSE(compositor.Socket().empty()) << "the test's compositor has no socket";
        EXPECT_EQ(CompositorDrawsFrames(compositor.Socket().c_str()), c.expected);
    }
}

TEST_F(CompositorDecorationsTest, NoCompositorThereDrawsNothing) {
    EXPECT_FALSE(CompositorDrawsFrames("skorvik-no-such-compositor"));
}

}  // namespace
}  // namespace skorvik
