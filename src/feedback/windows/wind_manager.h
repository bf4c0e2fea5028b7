#pragma once

#include "engine/tween/tween.h"
#include "feedback/common/kind_map.h"
#include "feedback/windows/wind.h"

#include <algorithm>

namespace cog {

/// Opens and closes a scene's windows by kind. A kind that no window has throws.
template <class Kind>
class IWindService {
public:
    virtual ~IWindService() = default;

    virtual void OpenWind(Kind typeWind) = 0;
    /// At once when `time` is 0, else after that much real time, whatever the window did meanwhile.
    virtual void CloseWind(Kind typeWind, float time) = 0;
    virtual bool IsOpenWind(Kind typeWind) const = 0;
    virtual bool IsOpenAnyWind() const = 0;

    /// Hands the window, open or not, a float, int, string, sprite or colour.
    void UpdateParam(Kind typeWind, const auto& value, int indexParam) {
        Wind(typeWind).UpdateParam(value, indexParam);
    }

protected:
    virtual WindBase& Wind(Kind typeWind) const = 0;
};

/// The windows of one scene by kind, bound as `BoundAs`.
template <class Kind, class Interface, class BoundAs>
class WindService : public AbstractService<BoundAs>, public Interface {
public:
    void OpenWind(Kind typeWind) override { Wind(typeWind).DoOpenWind(); }

    void CloseWind(Kind typeWind, float time) override {
        if (time == 0)
            Wind(typeWind).DoCloseWind();
        else
            tween::AfterReal(*this, time, [this, typeWind] { CloseWind(typeWind, 0); });
    }

    bool IsOpenWind(Kind typeWind) const override { return Wind(typeWind).IsOpenWind(); }

    bool IsOpenAnyWind() const override {
        return std::ranges::any_of(Dictionary_Type_Wind,
                                   [](const auto& entry) { return entry.second->IsOpenWind(); });
    }

protected:
    WindBase& Wind(Kind typeWind) const override { return *Dictionary_Type_Wind.At(typeWind); }

    /// Registers the active windows at and below `root`, each under its field `kind`.
    template <class Window>
    void RegisterAll(const SceneObject& root, Kind Window::* kind) {
        for (Window* wind : root.FindAllInChildren<Window>())
            Dictionary_Type_Wind.Add(wind->*kind, wind)->Init();
    }

private:
    KindMap<Kind, WindBase*> Dictionary_Type_Wind;
};

/// The battle scene's windows.
class IWindManager : public IWindService<TypeWind> {};

/// Registers the windows below it when it wakes.
class WindManager : public WindService<TypeWind, IWindManager, IWindManager> {
public:
    void OnWake() override { RegisterAll(Object(), &AbstractWind::typeWind); }
};

/// The menu scene's windows, which may stand anywhere in the scene.
class WindMetaMM : public WindService<TypeWindMeta, IWindService<TypeWindMeta>, WindMetaMM> {
public:
    /// Registers them. The scene's entry calls this once, before any is opened.
    void Init() { RegisterAll(Object().SceneRoot(), &WindMetaOne::typeWindMeta); }
};

} // namespace cog
