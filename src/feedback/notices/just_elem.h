#pragma once

#include "feedback/notices/just_manager.h"

namespace cog {

/// How a notice comes and goes. `fade` needs a canvas group on its object; `FromToUI` is only a way to go.
enum class TypeOneJustElem_show { not_ = 0, scale = 1, fade = 2, FromToUI = 3 };
using TypeOneJustMetaElem_show = TypeOneJustElem_show;

/// The coming and going of a notice, in game time.
class AnimatedNotice : public UIElemExtension {
public:
    /// Leaves the notice hidden.
    void Init() override;

    TypeOneJustElem_show typeOneJustElem_show{};
    float duringShow = 1;
    Ease EaseShow = Ease::OutBounce;
    TypeOneJustElem_show typeOneJustElem_hide{};
    float duringHide = 1;
    /// Where `FromToUI` flies to.
    SceneObject* ToTFM = nullptr;

protected:
    void Appear();
    void Disappear();

    bool isShow = false;

private:
    Tween FlyAway();
    /// Ends the exit, at its end or ahead of it: the notice is inactive and as it was before.
    void PutAway();

    Tween exit;
    Tween exitFlight;
};

/// The notice that scenes place, which may hide itself after a span of real time.
template <class Kind>
class OneNotice : public AnimatedNotice, public INotice<Kind> {
public:
    Kind typeUIJust() const override { return _typeUIJust; }
    bool IsShow() const override { return isShow; }

    void DoShow() override {
        if (isShow)
            return;
        Appear();
        if (isAutoHide)
            tween::AfterReal(*this, timeShow, [this] { uiJustManager->HideUIJust(_typeUIJust); });
    }

    void DoHide() override {
        if (isShow)
            Disappear();
    }

    Kind _typeUIJust{};
    bool isAutoHide = false;
    float timeShow = 2;

private:
    Injected<INoticeService<Kind>> uiJustManager{this};
};

using OneJustElem = OneNotice<TypeUIJust>;
using OneJustMetaElem = OneNotice<TypeUIJustMeta>;

} // namespace cog
