#pragma once

namespace cog {

class SceneObject;

/// Where the end of a match is laid out, in canvas units above the screen's centre: the verdict's ribbon, the
/// window's frame under it, and under that the way out.
struct ResultLayout {
    float verdict;
    float frameHeight;

    constexpr float FrameCentre() const { return verdict - 32 - frameHeight / 2; }
    constexpr float WayOut() const { return FrameCentre() - frameHeight / 2 - 41; }
};

inline constexpr ResultLayout victoryLayout{120, 261};
inline constexpr ResultLayout defeatLayout{70, 115};

/// The recipes of the windows that close a match. They take no taps, since the way out is a notice and lies
/// under them.
void VictoryWindow(SceneObject& window);
void DefeatWindow(SceneObject& window);

} // namespace cog
