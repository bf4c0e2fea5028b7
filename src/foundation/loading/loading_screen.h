#pragma once

#include "engine/tween/tween.h"
#include "foundation/base/abstract_behaviour.h"
#include "foundation/loading/scene_manager.h"

namespace cog {

class Image;

/// Covers the screen while one scene gives way to another. It belongs in the surviving context.
class LoadingScreen : public AbstractBehaviour, public IOnBeginSceneLoad, public IOnEndSceneLoad {
public:
    void OnEnable() override;
    Task Do(IOnBeginSceneLoad::Tag) override;
    Task Do(IOnEndSceneLoad::Tag) override;

    Image* image = nullptr;

private:
    Tween FadeTo(float alpha);

    Injected<ISceneManager> manager{this};
    Tween fadeIn;
};

} // namespace cog
