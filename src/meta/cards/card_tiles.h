#pragma once

#include "feedback/windows/wind_manager.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"
#include "progress/adapter/meta_adapter_mm.h"

namespace cog {

class Image;
class Slider;
class Text;
struct CardEntry;

/// What both tiles have: a card kind, and its colour and picture.
class CardTile : public AbstractBehaviour {
public:
    void OnStart() override;
    /// Draws `typeCardMeta`.
    virtual void SetVizual() = 0;

    Image* image_BG = nullptr;
    Image* image_icon = nullptr;
    /// Whether the tile starts by showing `init_TypeCardMeta`.
    bool isNeedInit = false;
    TypeCardMeta init_TypeCardMeta = TypeCardMeta::not_;
    TypeCardMeta typeCardMeta = TypeCardMeta::not_;

protected:
    /// Draws the colour and the picture, and hands back the card for the rest.
    CardEntry ShowPicture();

    Injected<IMetaAdapterMM> metaAdapterMM{this};
};

/// The simple tile: a card's picture and title.
class Card_v1 : public CardTile {
public:
    void Init(TypeCardMeta typeCardMeta1);
    void SetVizual() override;

    Text* title = nullptr;
};

/// The full tile, with the card's level, its progress to the next and its lock. A tap opens the card's
/// window.
class Card_v2 : public CardTile, public IOnChangeMetaAdapter, public IOnStateActivate {
public:
    void OnWake() override;
    void OnEnable() override;
    void Do(IOnChangeMetaAdapter::Tag) override { SetVizual(); }
    void Do(IOnStateActivate::Tag) override { SetVizual(); }

    void Init(TypeCardMeta TypeCardMeta1, bool isCanClick1);
    void SetVizual() override;
    void ClickButton();

    /// The title stands at the top while the level shows, and otherwise at the bottom.
    Text* title_top = nullptr;
    Text* title_bottom = nullptr;
    SceneObject* GOB_Lvl = nullptr;
    Text* text_LvL = nullptr;
    SceneObject* GOB_Progress = nullptr;
    Slider* Slider_Progress = nullptr;
    Text* Text_Progress = nullptr;
    /// The mark of a card that has the points for its next level.
    SceneObject* GOB_array_Progress = nullptr;
    /// Hidden by the recipe; a card cannot close again, or open while the menu shows.
    SceneObject* GOB_Lock = nullptr;
    /// Never shows the top title.
    bool isHideDopInfo = false;
    bool isCanClick = false;

private:
    void ShowProgress(const CardEntry& card);

    Injected<WindMetaMM> windMetaMM{this};
    Injected<ISceneState> sceneState{this};
};

} // namespace cog
