#pragma once

#include "foundation/subjects/subject_parts.h"

#include <optional>

namespace cog {

/// Gives its object the 2D physics parts that its flags choose. It is initialised once, and its parts exist
/// from then on.
class GameSubject : public AbstractBehaviour {
public:
    void Init();
    /// Disposes the parts and stops the mover for good.
    void UnInit();
    void Dispose();

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnDestroy() override { Dispose(); }

    bool isInitAwake = false;
    /// These two need a `Body2D` and a `Collider2D` on the object; the mover needs the first.
    bool isRigidbody2D = false;
    bool isCollider2D = false;
    bool isRot = false;
    bool isMove = false;
    bool isTouch = false;
    /// World units per second; 0 leaves the mover idle.
    float speedMove = 1;

    std::optional<CS_Rigidbody2D> cs_Rigidbody2D;
    std::optional<CS_Collider2D> cs_Collider2D;
    std::optional<CS_Rot> cs_Rot;
    std::optional<CS_Move> cs_Move;
    CS_Touch* cs_Touch = nullptr;

private:
    bool isInit = false;
    bool isDel = false;
    bool isDispose = false;
};

} // namespace cog
