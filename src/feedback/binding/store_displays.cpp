/*
 * Reads the player's level once, when each component starts, and shows it as a row of circles or
 * as a caption.
 */
#include "feedback/binding/store_displays.h"

#include <fmt/format.h>

#include <algorithm>

namespace cog {

void UI_LineLevels::OnStart() {
    constexpr int blockSize = 5;
    const int level = dataMainManager->GetInt(DataMainPeremen::nLevel);
    // Levels count from 1: level 7 gives block 1 and current 1, so circle 0 is passed, circle 1 is
    // current and the labels read 6 to 9.
    const int block = (level - 1) / blockSize;
    const int current = (level - 1) % blockSize;

    for (int i = 0; i < current; ++i) {
        cirkl.at(i)->color = colorBack;
        mesh.at(i)->color = colorGrey;
    }
    cirkl.at(current)->color = colorNow;
    for (int i = 0; i < blockSize - 1; ++i)
        levelText.at(i)->SetText(fmt::to_string(block * blockSize + 1 + i));
    ImageTarget->sprite = targetSprite.at(std::min<std::size_t>(block, targetSprite.size() - 1));
}

void UI_nLevel::OnStart() {
    tmpText->SetText(fmt::format("{} Level", dataMainManager->GetInt(DataMainPeremen::nLevel)));
}

} // namespace cog
