#pragma once

#include "kits/effects/fire.h"
#include "kits/kit_test.h"

namespace cog {

/// A scene with the fire bursts in it, for the kits that set them off.
class FireKitTest : public KitTest {
protected:
    void AddFireBursts(SceneObject& scene) {
        scene.Add<VibroManager>();
        fire = &scene.Add<FireBoomManager>();
        burstHome = &scene.AddChild("Bursts");
        burstHome->Add<FireBoomFactory>().prefab = {"Burst", [](SceneObject& object) {
                                                        object.Add<ParticleEmitter>(
                                                            ParticleStyle{.rate = 10});
                                                        object.Add<FireBoom>();
                                                    }};
    }

    /// Where the bursts that are showing stand.
    std::vector<Vector3> Bursts() const {
        std::vector<Vector3> positions;
        for (const FireBoom* burst : burstHome->FindAllInChildren<FireBoom>())
            positions.push_back(burst->Object().Position());
        return positions;
    }

    FireBoomManager* fire = nullptr;
    SceneObject* burstHome = nullptr;
};

} // namespace cog
