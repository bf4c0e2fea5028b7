/*
 * Decides whether a tracker's tick reaches its derived step: a tracker at rest does nothing, and
 * one that is waiting only counts down. Move_Start opens the way and makes the fade tween run from
 * 0 to 1; Move_Stop closes it and rearms the fade for the next start.
 */
#include "kits/motion/do_matt.h"

#include "kits/motion/do_matt_manager.h"

namespace cog {

void DoMatt_tween::Init(DoMattManager& manager) {
    doMattManager = manager;
    isNeedMove = isFade = isDelay = false;
}

void DoMatt_tween::Dispose() {
    if (doMattManager)
        doMattManager->Remove(*this);
}

void DoMatt_tween::Update(float deltaTime) {
    if (!isNeedMove)
        return;
    if (isDelayNow) {
        delayNow_durring -= deltaTime;
        // The frame that ends the wait moves by its whole time: with 0.05 s left and a 0.1 s
        // frame, the step gets 0.1 s.
        if (delayNow_durring > 0)
            return;
        isDelayNow = false;
    }
    DoUpdate(deltaTime);
}

void DoMatt_tween::Move_Start() {
    // A new target given during the wait does not restart the countdown.
    if (isDelay && !isNeedMove) {
        isDelayNow = true;
        delayNow_durring = delayTime;
    }
    isNeedMove = true;
    Fade_Start();
}

void DoMatt_tween::Move_Stop() {
    isNeedMove = false;
    Fade_Stop();
}

void DoMatt_tween::Set_Fade(float fadeTime1) {
    isFade = fadeTime1 != 0;
    if (!isFade)
        return;
    fadeTime = fadeTime1;
    fade_speed01 = 0;
    isNeedDoFade = true;
}

void DoMatt_tween::Fade_Start() {
    // Once begun, a fade is not due again until a stop, so changing the target in mid-movement
    // keeps the speed.
    if (!isFade || !isNeedDoFade)
        return;
    isNeedDoFade = false;
    speedFadeTween.Kill();
    speedFadeTween = tween::Field(*this, fade_speed01, 1, fadeTime).From(0);
}

void DoMatt_tween::Fade_Stop() {
    if (!isFade)
        return;
    speedFadeTween.Kill();
    isNeedDoFade = true;
    fade_speed01 = 0;
}

void DoMatt_tween::Set_Delay(float delayTime1) {
    isDelay = delayTime1 != 0;
    if (!isDelay)
        return;
    delayTime = delayTime1;
    isDelayNow = false;
    delayNow_durring = 0;
}

} // namespace cog
