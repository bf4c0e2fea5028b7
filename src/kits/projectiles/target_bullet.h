#pragma once

#include "engine/physics3d/body3d.h"
#include "kits/projectiles/abstract_bullet.h"

namespace cog {

/// Makes its object, and everything below it, a target for projectiles.
class ITargetBullet {
public:
    virtual ~ITargetBullet() = default;

    virtual WhereTargetBullet GetWhereTargetBullet() const = 0;
    /// It was hit at `posBullet`. The projectile may be back in its pool by now.
    virtual void BulletGoal(Vector3 posBullet, AbstractBullet& bullet) = 0;
};

/// A target that only says what it is.
class TargetBullet : public AbstractBehaviour, public ITargetBullet {
public:
    WhereTargetBullet GetWhereTargetBullet() const override { return whereTargetBullet; }
    void BulletGoal(Vector3, AbstractBullet&) override {}

    WhereTargetBullet whereTargetBullet = WhereTargetBullet::not_;
};

/// A target that a hit knocks away.
class TargetBullet_fly : public TargetBullet {
public:
    void BulletGoal(Vector3 posBullet, AbstractBullet&) override {
        _rigidbody->SetKinematic(false);
        _rigidbody->AddImpulse(Normalized(Object().Position() - posBullet) * SilaFly);
    }

    void OnWake() override { _rigidbody = Object().Get<Body3D>(); }

    /// The strength of the impulse.
    float SilaFly = 10;

private:
    Ref<Body3D> _rigidbody;
};

} // namespace cog
