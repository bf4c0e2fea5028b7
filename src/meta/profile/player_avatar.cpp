/*
 * Copies the chosen avatar's sprite to the image on the same object, on enabling and after a
 * change of the stored index.
 */
#include "meta/profile/player_avatar.h"

#include "engine/ui/image.h"
#include "progress/combat/combat_manager.h"

namespace cog {

void PlayerAvatar::OnEnable() {
    Observe(dataMainManager->OnChangeDataMain);
    // Draws the present choice at once, without waiting for a change.
    Show();
}

void PlayerAvatar::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    if (key == DataMainPeremen::COMBAT_AvatarIndexMy)
        Show();
}

void PlayerAvatar::Show() {
    const int index = dataMainManager->GetInt(DataMainPeremen::COMBAT_AvatarIndexMy);
    Object().Get<Image>().sprite = combatManager->Get_Avatar(index);
}

} // namespace cog
