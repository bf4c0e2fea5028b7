#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace cog {

struct BufLiderTable;
class Image;
class Text;

/// The view of one row of the leaderboard.
class RankOne : public Component {
public:
    void OnWake() override { Set_MyActive(false); }

    /// Shows a row at a place, counted from 1. It leaves the highlight alone.
    void Show(const BufLiderTable& row, int place, Sprite avatar);
    void Set_MyActive(bool isActive);

    /// The place.
    Text* text_Lvl = nullptr;
    /// The avatar.
    Image* imageIcon = nullptr;
    Text* text_name = nullptr;
    Text* text_cup = nullptr;
    /// What highlights the player's row.
    std::vector<SceneObject*> GOB_My;
    /// Behind the place; blank below the first three.
    Image* imageMedal = nullptr;
    std::array<Sprite, 3> medals;
};

} // namespace cog
