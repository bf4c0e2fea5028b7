#pragma once

#include "feedback/fly/fly_elem.h"
#include "feedback/fly/fly_step.h"

#include <functional>
#include <memory>

namespace cog {

template <class Kind, class Target>
class FlyService;

/// The plan of a flight: append steps, then play it.
///
///     auto fly = uiFlyManager->CreateFly(TypeUIFly::Res_Coin);
///     fly->DoShow__mir(cell).DoDelay(0.1f).DoFlyTarget_pixel(0.5f, counter).Play_andDestroy();
template <class Kind, class Target>
class BasicFlyScript : public std::enable_shared_from_this<BasicFlyScript<Kind, Target>> {
public:
    BasicFlyScript(FlyService<Kind, Target>& uiFlyManager, Kind typeUIFly)
        : uiFlyManager(uiFlyManager), typeUIFly(typeUIFly) {}

    BasicFlyScript& DoShow__mir(Vector3 posMir);
    BasicFlyScript& DoShow__pixel(Vector2 posPixel);
    /// Grows the element from nothing while the next steps go on.
    BasicFlyScript& DoShowScale__mir(Vector3 posMir, float during);
    BasicFlyScript& DoShowScale__pixel(Vector2 posPixel, float during);
    BasicFlyScript& DoDelay(float during);
    BasicFlyScript& SetScale(Vector2 scale);
    /// The distances of these two are shares of the screen's height.
    BasicFlyScript& DoFlyVectorUP(float during, float kofHieght);
    BasicFlyScript& DoFlyRandom(float during, float kofHieght_min, float kofHieght_max);
    /// Flies to where the anchor is now.
    BasicFlyScript& DoFlyTarget_pixel(float during, Target typeUIFly_target);
    BasicFlyScript& DoFly_pixel(float during, Vector2 posPixel);

    /// These two start at the first step's position; after the second, the script is not played again.
    void Play();
    void Play_andDestroy();
    void Play_posMirStart(Vector3 posMirStart);
    void Play_posPixelStart(Vector2 posPixelStart);

    /// Stops the copies in flight where they are, without the callback.
    void Destroy() { cts.Cancel(); }
    /// Makes the script playable again after `Destroy`.
    void InitPlay() { cts.Renew(); }

    IFlyer<Kind>* Get_IFlyElem() const { return iFlyElemACTIV; }

    /// Runs once, when every copy of a play has arrived.
    std::function<void()> callback = [] {};
    int countFly = 1;
    /// The element of the copy started last, to write into right after playing; null once a copy has ended.
    IFlyer<Kind>* iFlyElemACTIV = nullptr;

private:
    BasicFlyScript& Append(FlyScriptStep step);
    void Start(Vector2 from, bool thenDestroy);
    /// `self` keeps the script alive for as long as the flight lasts.
    Task FlyAll(std::shared_ptr<BasicFlyScript> self, Vector2 from, bool thenDestroy);
    Task FlyOne(Vector2 from);

    Ref<FlyService<Kind, Target>> uiFlyManager;
    Kind typeUIFly;
    std::vector<FlyScriptStep> list_FlyscriptStep;
    CancelSource cts;
};

using FlyScript = BasicFlyScript<TypeUIFly, TypeUIFly_target>;
using FlyMetaScript = BasicFlyScript<TypeUIFlyMeta, TypeUIFlyMeta_target>;

} // namespace cog
