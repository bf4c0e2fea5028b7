/*
 * Declares a tab that holds its kind and whether it is big, and derives its size, font and
 * background from that one flag. Init has to come before any resizing, since it finds the
 * rectangle. The three observed events do nothing but refresh the badge.
 */
#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"
#include "foundation/store/data_main_manager.h"
#include "progress/adapter/meta_adapter_mm.h"

namespace cog {

class Image;
class MenuSaver;
class MetaMM;
class Text;
class UiRect;

/// One button of the tab bar. That of the cards wears a badge while a card can be upgraded.
class MenuOne : public AbstractBehaviour,
                public IOnChangeMetaAdapter,
                public IOnStateActivate,
                public IOnChangeDataMain {
public:
    void OnEnable() override;
    void Do(IOnChangeMetaAdapter::Tag) override { Set_Cirkl(); }
    void Do(IOnStateActivate::Tag) override { Set_Cirkl(); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& oldValue,
            const DataValue& newValue) override;

    void Init(TypeMenu typeMenu1, bool isBig1);
    // Like Set_Big, does nothing when the tab already has that size.
    void Set_Small(float time) { Resize(false, time); }
    void Set_Big(float time) { Resize(true, time); }
    /// Refreshes the badge.
    void Set_Cirkl();
    // Doesn't hide the badge when no card is ready. Call Set_Cirkl, which hides it first.
    void Set_Cirkl_Cards();
    void ClickButton();

    /// Shows behind the selected tab.
    Image* bg_red = nullptr;
    Image* icon = nullptr;
    Text* tmpText = nullptr;
    /// The badge.
    SceneObject* gob_cirkl = nullptr;
    Vector2 sizeBig{81.4f, 81.4f};
    Vector2 sizeSmall{55.9f, 64.36f};

private:
    void Resize(bool toBig, float time);
    // This and the two below read isBig, so the flag must change before they are asked for a
    // target.
    Vector2 WantedSize() const { return isBig ? sizeBig : sizeSmall; }
    float WantedFontSize() const { return isBig ? 18 : 10; }
    float WantedBackgroundAlpha() const { return isBig ? 1 : 0; }
    bool IsOpen() const;

    Injected<IMetaAdapterMM> metaAdapterMM{this};
    Injected<MenuSaver> menuSaver{this};
    Injected<MetaMM> mataMM{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ISceneState> sceneState{this};

    TypeMenu typeMenu{};
    bool isBig = false;
    // Null until Init.
    UiRect* myRect = nullptr;
    // Kept so that Resize can stop the font's tween by itself, apart from those of the object and
    // the background.
    Tween fontTween;
};

} // namespace cog
