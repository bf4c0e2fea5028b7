#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/behaviours/space.h"

// Each of these varies its object once, at its first frame.

namespace cog {

/// Gives its object a random even scale, then removes itself.
class RandomScale : public Component {
public:
    void OnStart() override;

    /// When false, the scale is left alone.
    bool isStoronRavni = false;
    Vector2 randMinMax{1, 2};
};

/// Turns its object by a random angle about each chosen axis, then removes itself.
class RandomRot : public AbstractBehaviour {
public:
    void OnStart() override;

    bool rotX = false;
    bool rotY = false;
    bool rotZ = false;
    Space space = Space::World;
};

/// Flips the first sprite on or below its object, or not, along each chosen axis, then removes itself.
class RandomSpritFlip : public AbstractBehaviour {
public:
    void OnStart() override;

    bool isX = false;
    bool isY = false;
};

/// Leaves at most one of some objects active.
class GOBRandom : public AbstractBehaviour {
public:
    void OnStart() override;

    /// Whether the candidates are the object's children, in place of `GOBs`.
    bool isAllChild = false;
    std::vector<SceneObject*> GOBs;
    /// The chance that one of them shows.
    float procentShow_0_1 = 1;
};

} // namespace cog
