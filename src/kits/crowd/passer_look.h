#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cog {

class Passer;

/// Sits beside a renderer below a pedestrian, and returns the pedestrian to its pool if it is out of view at
/// the end of a wait. One wait begins with its spawn, another whenever it leaves the view while none runs.
class Passer_look : public Component {
public:
    static constexpr float SEC_FOR_DEL = 10;

    /// Returns the pedestrian if its first wait is over and it is out of view.
    void TryDel();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }

private:
    void Reset();
    void OnLeftView();

    Ref<Passer> passer;
    bool isVisible = false;
    bool isCanDel = false;
    Tween mySequence;
};

} // namespace cog
