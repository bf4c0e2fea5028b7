/*
 * Builds a grid of avatar cells once and paints them from two stored numbers, how many avatars are
 * owned and which one is chosen. A click changes no cell directly: it writes to the data store,
 * and the store's notice comes back through the grid's Do, which repaints the cells.
 */
#include "meta/profile/avatar_picker.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/common/children.h"
#include "meta/common/price_color.h"
#include "progress/combat/combat_manager.h"

namespace cog {

void M_AvatarOne::Init(int indexAvatar1) {
    indexAvatar = indexAvatar1;
    image_Avatar->sprite = combatManager->Get_Avatar(indexAvatar);
    Object().GetInChildren<Button>().onClick.Add(*this, [this] { ClickThis(); });
}

// With 3 avatars owned, cells 0 to 2 can be chosen, cell 3 is for sale and cells from 4 on are
// locked.
void M_AvatarOne::UpdateAvatarOne(int indexActiv, int countOpen) {
    if (indexAvatar > countOpen)
        Set_Lock();
    else if (indexAvatar == countOpen)
        Set_Price();
    else
        Set_OK(indexActiv);
}

void M_AvatarOne::Set_Lock() {
    ShowOnly(gob_Lock);
}

void M_AvatarOne::Set_Price() {
    ShowOnly(gob_Price);
    tmpPrice->color = PriceColor(priceUnLock, Gems());
}

void M_AvatarOne::Set_OK(int indexActiv) {
    ShowOnly(gob_Avatar);
    // Must follow ShowOnly, which has just switched the mark off along with the other faces.
    gob_Activ->SetActive(indexActiv == indexAvatar);
}

void M_AvatarOne::ShowOnly(const SceneObject* face) {
    for (SceneObject* each : {gob_Activ, gob_Avatar, gob_Price, gob_Lock})
        each->SetActive(each == face);
    // ClickThis goes by these two flags. A locked cell has both false, so a click on it does
    // nothing.
    isPrice = face == gob_Price;
    isOK = face == gob_Avatar;
}

void M_AvatarOne::ClickThis() {
    using enum DataMainPeremen;
    if (isOK) {
        dataMainManager->SetDataMain(COMBAT_AvatarIndexMy, indexAvatar, true);
    } else if (isPrice && Gems() >= priceUnLock) {
        // Raising the count by one makes this cell owned and puts the next one up for sale. With a
        // price of 10, exactly 10 gems are enough.
        dataMainManager->MinusDataMain(META_Gem, priceUnLock, false);
        dataMainManager->PlusDataMain(META_AvataCountOpen, 1, true);
    }
}

void M_SetAvatar::OnEnable() {
    Observe(sceneState->OnActivate);
    Observe(dataMainManager->OnChangeDataMain);
}

void M_SetAvatar::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    using enum DataMainPeremen;
    // Gems matter here too, because they decide the colour of the price.
    if (key == COMBAT_AvatarIndexMy || key == META_AvataCountOpen || key == META_Gem)
        Refresh();
}

void M_SetAvatar::Refresh() {
    Init();
    UpdateAvatarALL();
}

void M_SetAvatar::Init() {
    // The exchange sets the flag and returns its old value, so later refreshes keep the cells and
    // the pointers to them.
    if (std::exchange(isInit, true))
        return;
    DestroyChildren(Object());
    for (int index = 0; index < combatManager->Get_AvatarCaunt(); ++index) {
        auto& cell = diContainer->Instantiate(prefab_avatarOne, &Object()).Get<M_AvatarOne>();
        cell.Object().name = fmt::format("{}_{}", prefab_avatarOne.name, index + 1);
        cell.Init(index);
        list_M_AvatarOne.push_back(&cell);
    }
}

void M_SetAvatar::UpdateAvatarALL() {
    const int countOpen = dataMainManager->GetInt(DataMainPeremen::META_AvataCountOpen);
    const int indexActiv = dataMainManager->GetInt(DataMainPeremen::COMBAT_AvatarIndexMy);
    for (M_AvatarOne* cell : list_M_AvatarOne)
        cell->UpdateAvatarOne(indexActiv, countOpen);
}

} // namespace cog
