#pragma once

#include "engine/ui/button.h"
#include "feedback/windows/wind_manager.h"

namespace cog {

/// Makes the first button at or below its object open a window.
template <class Manager, class Kind>
class WindOpenButton : public Component {
public:
    void OnStart() override {
        Object().template GetInChildren<Button>().onClick.Add(*this,
                                                              [this] { windManager->OpenWind(typeWind); });
    }

    Kind typeWind{};

private:
    Injected<Manager> windManager{this};
};

/// Makes the first button at or below its object close the window that it sits in.
template <class Window>
class WindCloseButton : public Component {
public:
    void OnStart() override {
        abstractWind = &Object().template GetInParents<Window>();
        Object().template GetInChildren<Button>().onClick.Add(*this, [this] { abstractWind->DoCloseWind(); });
    }

private:
    Window* abstractWind = nullptr;
};

using ButtonWindOpen = WindOpenButton<IWindManager, TypeWind>;
using ButtonWindClose = WindCloseButton<AbstractWind>;
using ButtonWindMetaOpen = WindOpenButton<WindMetaMM, TypeWindMeta>;
using ButtonWindMetaClose = WindCloseButton<WindMetaOne>;

} // namespace cog
