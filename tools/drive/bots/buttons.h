#pragma once

#include <initializer_list>
#include <string_view>

namespace cog {

class SceneObject;
class Session;

/// Taps the first of the buttons with these names that is enabled and within reach; false when none is.
bool TapFirstOf(Session& session, std::initializer_list<std::string_view> names);
/// The same for the button on this object.
bool TapIfReachable(Session& session, const SceneObject& object);

} // namespace cog
