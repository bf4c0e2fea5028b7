#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"
#include "foundation/store/data_main_manager.h"

#include <vector>

namespace cog {

class ICombatManager;
class Image;
class Text;

/// One cell of the avatar picker: an owned avatar, the one that is for sale, or a locked one.
class M_AvatarOne : public Component {
public:
    void Init(int indexAvatar1);
    void UpdateAvatarOne(int indexActiv, int countOpen);
    void Set_Lock();
    void Set_Price();
    void Set_OK(int indexActiv);
    /// Chooses an owned avatar, or buys the one for sale without choosing it.
    void ClickThis();

    /// The mark of the chosen avatar.
    SceneObject* gob_Activ = nullptr;
    /// The cell's faces, of which one shows at a time.
    SceneObject* gob_Avatar = nullptr;
    SceneObject* gob_Price = nullptr;
    SceneObject* gob_Lock = nullptr;
    Image* image_Avatar = nullptr;
    /// The recipe writes it; the cell only colours it.
    Text* tmpPrice = nullptr;
    /// In gems.
    int priceUnLock = 10;

private:
    void ShowOnly(const SceneObject* face);
    int Gems() const { return dataMainManager->GetInt(DataMainPeremen::META_Gem); }

    Injected<IDataMainManager> dataMainManager{this};
    Injected<ICombatManager> combatManager{this};
    int indexAvatar = 0;
    bool isPrice = false;
    bool isOK = false;
};

/// The grid of all avatars. They are owned in order: the first so many, and the next is for sale.
class M_SetAvatar : public AbstractBehaviour, public IOnStateActivate, public IOnChangeDataMain {
public:
    void OnEnable() override;
    void Do(IOnStateActivate::Tag) override { Refresh(); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) override;

    /// Builds the cells, the first time.
    void Init();
    void UpdateAvatarALL();

    Template prefab_avatarOne;

private:
    void Refresh();

    Injected<ISceneState> sceneState{this};
    Injected<Container> diContainer{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ICombatManager> combatManager{this};
    std::vector<M_AvatarOne*> list_M_AvatarOne;
    bool isInit = false;
};

} // namespace cog
