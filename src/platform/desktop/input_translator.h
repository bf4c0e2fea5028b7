#pragma once

#include "engine/runtime/input.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace cog {

/// Turns the window's events into the engine's input. The left mouse button or the first finger down is the
/// pointer until it lifts; whatever else touches meanwhile is ignored.
class InputTranslator {
public:
    explicit InputTranslator(Input& input) : input(input) {}

    /// `screen` is the logical screen, and `window` the window's size in the units of its events.
    void Translate(const SDL_Event& event, Vector2Int screen, Vector2Int window);

private:
    /// A finger of a touch device, or the mouse.
    struct Contact {
        std::int64_t device;
        std::int64_t finger;
        bool operator==(const Contact&) const = default;
    };
    static constexpr Contact mouse{-1, -1};

    void Press(Contact contact, Vector2 position);
    void Move(Contact contact, Vector2 position);
    void Release(Contact contact);
    void ChangeKey(const SDL_Event& event);

    Input& input;
    std::optional<Contact> holder;
};

} // namespace cog
