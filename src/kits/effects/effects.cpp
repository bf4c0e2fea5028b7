#include "kits/effects/effects.h"

namespace cog {

void Effect_std::Show(Vector3 pos) {
    AbstractEffect::Show(pos);
    tween::After(ThisUse(), 10, [this] { Hide(); });
}

void Effect_balloonUp::Show(Vector3 pos) {
    constexpr float seconds = 2;
    AbstractEffect::Show(pos);
    tween::MoveY(Object(), 10, seconds);
    tween::After(ThisUse(), seconds, [this] { Hide(); });
}

void Effect_balloonUp::Hide() {
    tween::Kill(Object());
    AbstractEffect::Hide();
}

void Effect_CanEat::Go_NewScale(float scale) {
    tween::Scale(Object(), scale, 1).From(0);

    const auto turnTo = [this](float degrees) {
        return tween::RotateLocal(Object(), {0, degrees, 0}, speedTwist).Ease(Ease::Linear);
    };
    // Every pass begins where the first did, so from an earlier use's angle it would jump once a turn.
    mySequence = tween::NewSequence(ThisUse())
                     .Then(turnTo(90).From(Vector3(0)))
                     .Then(turnTo(180))
                     .Then(turnTo(270))
                     .Then(turnTo(0))
                     .Loop();
}

void Effect_CanEat::Hide() {
    mySequence.Kill();
    AbstractEffect::Hide();
}

void Effect_CanEat::OnSpawned(ObjectPool& from) {
    AbstractEffect::OnSpawned(from);
    // The last use's growth runs on in the pool, but not into this use.
    tween::Complete(Object());
}

void Effect_magic::Go_NewScale(float scale) {
    Object().SetLocalScale(scale);
    _particleSystem->Play();
    tween::AfterReal(ThisUse(), 3, [this] { Hide(); });
}

void Effect_Pulj::Show(Vector3 pos) {
    AbstractEffect::Show(pos);
    tween::Move(Object(), pos - Vector3(0, 0, 200), 5)
        .Ease(Ease::Linear)
        .OwnedBy(ThisUse())
        .OnComplete([this] { Hide(); });
}

} // namespace cog
