/*
 * Draws both sides' avatars and hearts from the match's values in the store. The base class passes
 * on each write to the one key that a widget names, and the widget then redraws itself. The heart
 * widgets also draw as soon as they are enabled, so that values written earlier are shown too.
 */
#include "match/hud/combat_hud.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "progress/combat/combat_manager.h"

namespace cog {

using enum DataMainPeremen;

void CombatAvatarUI::OnWake() {
    imageAvatar = &Object().GetInChildren<Image>();
}

DataMainPeremen CombatAvatarUI::Key() const {
    return isMy ? COMBAT_AvatarIndexMy : COMBAT_AvatarIndexEnemy;
}

void CombatAvatarUI::UPDATE_UI() {
    imageAvatar->sprite = combatManager->Get_Avatar(dataMainManager->GetInt(Key()));
}

void CombatLifeMaxUI::OnEnable() {
    CombatKeyUI::OnEnable();
    UPDATE_UI();
}

void CombatLifeMaxUI::UPDATE_UI() {
    const int lives = dataMainManager->GetInt(Key());
    if (lives >= std::ssize(Object().Children()))
        return;
    for (SceneObject* slot : Object().Children())
        slot->SetActive(slot->SiblingIndex() < lives);
}

void CombatLifeUI::OnEnable() {
    CombatKeyUI::OnEnable();
    UPDATE_UI();
}

DataMainPeremen CombatLifeUI::Key() const {
    return isMy ? COMBAT_LifeMy : COMBAT_LifeEnemy;
}

void CombatLifeUI::UPDATE_UI() {
    const int lives = dataMainManager->GetInt(Key());
    if (lives == last_countGameHeart)
        return;
    last_countGameHeart = lives;

    // Surplus hearts go before the loop, so that it runs over the hearts that are left, with all
    // flags set to full.
    if (const int most = dataMainManager->GetInt(COMBAT_LifeMax); most < std::ssize(GOB_HeartS))
        KeepHearts(most);

    // Only hearts whose state changes are animated. Falling from 3 lives to 2 touches index 2
    // alone, which shrinks from 1 to 0.
    for (int i = 0; i < std::ssize(GOB_HeartS); ++i) {
        const bool isFull = i < lives;
        if (isFull == bool_HeartS[i])
            continue;
        bool_HeartS[i] = isFull;
        const float size = isFull ? 1 : 0;
        // An earlier animation of this heart must end first, or both would write its scale.
        tween::Kill(*GOB_HeartS[i]);
        tween::Scale(*GOB_HeartS[i], size, 1.5f).From(1 - size).Ease(Ease::InBack);
    }
}

void CombatLifeUI::KeepHearts(std::ptrdiff_t count) {
    GOB_HeartS.clear();
    for (SceneObject* heart : Object().Children()) {
        if (heart->SiblingIndex() < count) {
            GOB_HeartS.push_back(heart);
            heart->SetLocalScale(1);
        } else {
            heart->SetActive(false);
        }
    }
    bool_HeartS.assign(GOB_HeartS.size(), true);
}

} // namespace cog
