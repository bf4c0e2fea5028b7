/*
 * Gathers pointer reports, typing and key presses as they arrive, and hands them over once a frame
 * in BeginFrame. Held keys alone change at once.
 */
#include "engine/runtime/input.h"

#include <utility>

namespace cog {

void Input::SetKey(Key key, bool isDown) {
    const auto index = static_cast<std::size_t>(key);
    // A repeated report of a key that is already down is no new press.
    if (isDown && !held[index])
        nextPressed.set(index);
    held[index] = isDown;
}

void Input::BeginFrame() {
    AdvancePointer();
    typed.swap(nextTyped);
    nextTyped.clear();
    pressed = std::exchange(nextPressed, {});
}

void Input::AdvancePointer() {
    const Report before{pointer.position, pointer.isHeld};
    auto report = queue.begin();
    for (; report != queue.end() && pointer.isHeld == before.isDown; ++report) {
        // Held at x 10, then moved to 50 and released: this frame stops at 50, and the release
        // stays queued for the next.
        const bool endsAMovement = before.isDown && !report->isDown && pointer.position != before.position;
        if (endsAMovement)
            break;
        pointer.position = report->position;
        pointer.isHeld = report->isDown;
    }
    queue.erase(queue.begin(), report);
    pointer.wasPressed = pointer.isHeld && !before.isDown;
    pointer.wasReleased = !pointer.isHeld && before.isDown;
}

} // namespace cog
