#pragma once

#include "drive/battle_look.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace cog {

class Session;

/// What a player sees at one moment. Rectangles are in a screenshot's pixels: `min` is the top left.
struct Look {
    struct Text {
        /// Markup included.
        std::string text;
        Rect rect;
    };

    struct Button {
        /// Its object's name.
        std::string name;
        std::string text;
        Rect rect;
        bool enabled = false;
    };

    /// The build index.
    int scene = 0;
    /// Whether the loading cover shows.
    bool loading = false;
    /// The kinds of the open windows, by name.
    std::vector<std::string> windows;
    std::vector<Text> texts;
    /// Those that a tap at their centre would reach.
    std::vector<Button> buttons;
    /// Only in the battle scene.
    std::optional<BattleLook> battle;

    bool HasWindow(std::string_view kind) const;
    /// The first text that contains `part`, or null.
    const Text* FindText(std::string_view part) const;
    /// The first button of this name, else the first with this text, else null.
    const Button* FindButton(std::string_view nameOrText) const;
};

Look LookAt(Session& session);
/// Whether the loading cover shows.
bool IsLoading(Session& session);

} // namespace cog
