#pragma once

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

/// Shows the player's level, as it is at the start, within its block of five: a row of circles.
class UI_LineLevels : public AbstractBehaviour {
public:
    void OnStart() override;

    /// The numbers of the first four circles, the five circles, and the four links between them.
    std::vector<Text*> levelText;
    std::vector<Image*> cirkl;
    std::vector<Image*> mesh;
    /// Of a passed circle, the current one, and the link after a passed one.
    Color colorBack;
    Color colorNow;
    Color colorGrey;
    /// One picture for each block; the last also serves all later blocks.
    std::vector<Sprite> targetSprite;
    Image* ImageTarget = nullptr;

private:
    Injected<IDataMainManager> dataMainManager{this};
};

/// Writes the player's level, as it is at the start, into its object's text.
class UI_nLevel : public AbstractBehaviour {
public:
    void OnWake() override { tmpText = &Object().Get<Text>(); }
    void OnStart() override;

private:
    Injected<IDataMainManager> dataMainManager{this};
    Text* tmpText = nullptr;
};

/// Keeps the first text at or below its object showing one key of the store.
class UI_tmp : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnWake() override { textCoin = &Object().GetInChildren<Text>(); }
    void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
    void OnStart() override;
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& oldValue,
            const DataValue& newValue) override;

    DataMainPeremen dataMainPeremen{};

private:
    Injected<IDataMainManager> dataMainManager{this};
    Text* textCoin = nullptr;
};

} // namespace cog
