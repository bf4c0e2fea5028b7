#pragma once

#include "engine/core/enum_names.h"
#include "feedback/windows/wind_buttons.h"
#include "scenes/theme/theme.h"

namespace cog {

namespace menu {
/// What the main layer covers of every tab, in canvas units.
inline constexpr float topBarHeight = 42;
inline constexpr float tabBarHeight = 53;
} // namespace menu

/// A window's component, and the canvas that shows while it is open.
template <class Wind>
struct MenuWindowParts {
    Wind& wind;
    Canvas& canvas;
};

/// Adds a window of the menu, named after its kind, with a scene state of its own.
template <class Wind = WindMetaOne_Std>
MenuWindowParts<Wind> MenuWindow(SceneObject& parent, TypeWindMeta kind) {
    SceneObject& object = parent.AddChild(std::string(EnumName(kind)));
    Canvas& canvas = theme::MakeLayer(object).canvas;
    auto& wind = object.Add<Wind>();
    wind.typeWindMeta = kind;
    return {wind, canvas};
}

/// Has the button close the window that it sits in.
inline void CloseWindowWith(Button& button) {
    button.Object().Add<ButtonWindMetaClose>();
}

} // namespace cog
