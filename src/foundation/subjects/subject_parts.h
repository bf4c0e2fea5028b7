#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

class GameSubject;

/// A part that lives inside its `GameSubject`.
class ComponentSubject {
public:
    explicit ComponentSubject(GameSubject& owner) : gameSubject(owner) {}
    virtual ~ComponentSubject() = default;

    virtual void Dispose() {}

protected:
    GameSubject& gameSubject;
};

/// A part that is a component of its own, beside the subject.
class ComponentSubjectScene : public AbstractBehaviour {
public:
    virtual void Init(GameSubject& gameSubject1) { gameSubject = &gameSubject1; }
    virtual void Dispose() {}

protected:
    GameSubject* gameSubject = nullptr;
};

/// Switches the body between being pushed about and standing firm.
class CS_Rigidbody2D : public ComponentSubject {
public:
    explicit CS_Rigidbody2D(GameSubject& owner);

    void Set_Rigidbody2D_Dynamic();
    /// Stops the body, too.
    void Set_Rigidbody2D_Kinematic();

    Body2D* const myRigidbody2D;
};

/// Switches the collider between solid and trigger.
class CS_Collider2D : public ComponentSubject {
public:
    explicit CS_Collider2D(GameSubject& owner);

    void Set_BodyPhysical_YES() { myCollider2D->SetTrigger(false); }
    void Set_BodyPhysical_NO() { myCollider2D->SetTrigger(true); }

    Collider2D* const myCollider2D;
};

/// Drives the body towards a point at the subject's speed. It never arrives: the caller stops it or aims
/// anew.
class CS_Move : public ComponentSubject {
public:
    explicit CS_Move(GameSubject& owner);

    void MoveToTarget(Vector2 pos2);
    /// Lets the body coast to rest.
    void StopMove() { isMove = false; }
    /// The subject calls this on each physics step.
    void Step();

private:
    Body2D& body;
    bool isMove = false;
    Vector2 targetPos2;
};

/// Turns the object so that its +y faces a point.
class CS_Rot : public ComponentSubject {
public:
    using ComponentSubject::ComponentSubject;

    /// Ignores a direction within a degree of the last one.
    void LookToTarget(Vector2 pos2Look, float dur);
    /// Kills every tween of the object, whoever started it.
    void Stop_LookToTarget();
    void Dispose() override { Stop_LookToTarget(); }

private:
    float lastCorner = 0;
};

/// Remembers which objects touch the body on its object.
class CS_Touch : public ComponentSubjectScene {
public:
    bool IS_touch(const SceneObject& gob) const;

    void OnWake() override;

private:
    std::vector<Ref<const SceneObject>> listGOB_Touch;
};

} // namespace cog
