/*
 * Copies one leaderboard row into the texts and images of its view.
 */
#include "meta/rank/rank_one.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/rank/lider_table.h"

namespace cog {

void RankOne::Show(const BufLiderTable& row, int place, Sprite avatar) {
    text_Lvl->SetText(std::to_string(place));
    // The place must be at least 1: place 1 takes medals[0], while place 4 gets an empty sprite.
    imageMedal->sprite = place <= std::ssize(medals) ? medals[place - 1] : Sprite();
    imageIcon->sprite = avatar;
    text_name->SetText(row.nameUser);
    text_cup->SetText(std::to_string(row.countCup));
}

void RankOne::Set_MyActive(bool isActive) {
    for (SceneObject* highlight : GOB_My)
        highlight->SetActive(isActive);
}

} // namespace cog
