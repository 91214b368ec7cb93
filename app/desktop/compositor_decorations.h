#pragma once

namespace skorvik {

// Whether the Wayland compositor at `display` (a socket name as in
// WAYLAND_DISPLAY; null for the one the toolkit connects to: WAYLAND_DISPLAY,
// or "wayland-0") draws frames and title bars for its clients: whether its
// registry lists zxdg_decoration_manager_v1, through which the toolkit asks
// for the compositor's frame (KWin offers it; weston 10 and mutter 43 do
// not, and leave every frame to the client). Asked on a short connection of
// its own. False where no compositor answers there, and in a build without
// Wayland (Windows).
bool CompositorDrawsFrames(const char* display = nullptr);

}  // namespace skorvik
