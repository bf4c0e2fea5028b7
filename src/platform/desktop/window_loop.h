#pragma once

namespace cog {

class Engine;
class Window;

/// Runs a booted engine in the window, frame after frame, until the window is closed or the program is
/// interrupted or told to terminate. The game stands still while the window is minimised.
void RunInWindow(Engine& engine, Window& window);

} // namespace cog
