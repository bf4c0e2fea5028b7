#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

class Canvas;
class CanvasGroup;

/// Where one is bound, canvas controllers show and hide their canvases through it.
class ICanvasAnimator {
public:
    virtual ~ICanvasAnimator() = default;

    virtual void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;
    virtual void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) = 0;
};

/// Fades canvases in and out. A fade takes over from one that is still running.
class FadeCanvasAnimator : public AbstractService<ICanvasAnimator>, public ICanvasAnimator {
public:
    void AnimateAppear(Canvas& canvas, CanvasGroup& canvasGroup) override;
    void AnimateDisappear(Canvas& canvas, CanvasGroup& canvasGroup) override;

    float AppearDuration = 1;
    float DisappearDuration = 1;
};

} // namespace cog
