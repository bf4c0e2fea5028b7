#pragma once

#include "engine/core/math.h"

#include <bitset>
#include <string>
#include <vector>

namespace cog {

/// A keyboard key. Letters and digits have the value of their capital in ASCII: `Key{'W'}`.
enum class Key : unsigned char { Enter = '\n', Escape = 27, Space = ' ', Left = 128, Right, Up, Down };

/// The first finger, or the mouse, as one frame sees it.
struct Pointer {
    /// In screen pixels, with y up.
    Vector2 position;
    bool isHeld = false;
    /// True only in the frame in which the touch begins, or ends.
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What the player does. The platform reports it as it happens; the game reads it frame by frame.
class Input {
public:
    const Pointer& GetPointer() const { return pointer; }
    /// This frame's typing in UTF-8, with '\b' for a backspace and '\n' for the enter key.
    const std::string& TypedText() const { return typed; }
    bool IsKeyHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
    bool WasKeyPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }

    void PressPointer(Vector2 position) { queue.push_back({position, true}); }
    void MovePointer(Vector2 position) { queue.push_back({position, Latest().isDown}); }
    void ReleasePointer() { queue.push_back({Latest().position, false}); }
    void Type(std::string_view text) { nextTyped += text; }
    void SetKey(Key key, bool isDown);

    /// Takes in the reports up to the first press or release, so that even the quickest tap or flick is
    /// seen as a press in one frame, its movement in the next, and a release after that.
    void BeginFrame();

private:
    struct Report {
        Vector2 position;
        bool isDown;
    };

    Report Latest() const { return queue.empty() ? Report{pointer.position, pointer.isHeld} : queue.back(); }
    void AdvancePointer();

    Pointer pointer;
    std::vector<Report> queue;
    std::string typed;
    std::string nextTyped;
    std::bitset<256> held;
    std::bitset<256> pressed;
    std::bitset<256> nextPressed;
};

} // namespace cog
