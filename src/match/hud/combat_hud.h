#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

class ICombatManager;
class Image;

/// Base of the widgets that redraw themselves when one key of the store is written.
class CombatKeyUI : public AbstractBehaviour, public IOnChangeDataMain {
public:
    void OnEnable() override { Observe(dataMainManager->OnChangeDataMain); }
    void Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue& /*oldValue*/,
            const DataValue& /*newValue*/) override {
        if (key == Key())
            UPDATE_UI();
    }

protected:
    virtual DataMainPeremen Key() const = 0;
    virtual void UPDATE_UI() = 0;

    Injected<IDataMainManager> dataMainManager{this};
};

/// Shows one side's avatar in the first image at or below its object.
class CombatAvatarUI : public CombatKeyUI {
public:
    void OnWake() override;
    void OnStart() override { UPDATE_UI(); }

    bool isMy = true;

private:
    DataMainPeremen Key() const override;
    void UPDATE_UI() override;

    Injected<ICombatManager> combatManager{this};
    Image* imageAvatar = nullptr;
};

/// Shows one of its children for each life that a side begins the match with.
class CombatLifeMaxUI : public CombatKeyUI {
public:
    void OnEnable() override;

private:
    DataMainPeremen Key() const override { return DataMainPeremen::COMBAT_LifeMax; }
    void UPDATE_UI() override;
};

/// One side's hearts, which are its children. Those beyond the most lives it has seen in the store are hidden
/// for good, so it must not run before the match has set its lives.
class CombatLifeUI : public CombatKeyUI {
public:
    void OnWake() override { KeepHearts(std::ssize(Object().Children())); }
    void OnEnable() override;

    bool isMy = true;

private:
    DataMainPeremen Key() const override;
    void UPDATE_UI() override;
    /// Starts afresh with the first `count` children as full hearts.
    void KeepHearts(std::ptrdiff_t count);

    std::vector<SceneObject*> GOB_HeartS;
    /// Whether each is full.
    std::vector<bool> bool_HeartS;
    /// The lives last drawn; at first more than any match has.
    int last_countGameHeart = 100;
};

} // namespace cog
