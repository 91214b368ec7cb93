/*
 * Gathers the compositor's globals in one blocking round trip, during which the listener callbacks
 * write their finding into the caller's local flag.
 */
#include "app/desktop/compositor_decorations.h"

#ifdef SKORVIK_HAVE_WAYLAND
#include <cstdint>
#include <cstring>

#include <wayland-client.h>
#endif

namespace skorvik {

#ifdef SKORVIK_HAVE_WAYLAND
namespace {

void NoteGlobal(void* offered, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

// libwayland aborts when an event meets a null listener slot, so even an ignored event needs a
// function.
void IgnoreRemovedGlobal(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{NoteGlobal, IgnoreRemovedGlobal};

}  // namespace

bool CompositorDrawsFrames(const char* display) {
    wl_display* connection = wl_display_connect(display);
    if (connection == nullptr) return false;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(connection);
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    // The registry lists every global before it answers the round trip.
    const bool answered = wl_display_roundtrip(connection) >= 0;
    // The registry proxy belongs to the connection, so it goes first.
    wl_registry_destroy(registry);
    wl_display_disconnect(connection);
    // A failed round trip gives false even if the flag was already set.
    return answered && offered;
}

#else

bool CompositorDrawsFrames(const char*) { return false; }

#endif

}  // namespace skorvik
