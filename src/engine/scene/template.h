#pragma once

#include <functional>
#include <string>

namespace cog {

class SceneObject;

/// Builds a subtree under a fresh object and wires its fields. It may run again long after, for a copy, so it
/// captures by value only.
using Recipe = std::function<void(SceneObject&)>;

/// What objects and scenes are made from: a recipe, and the name its root gets.
struct Template {
    std::string name;
    Recipe recipe;

    explicit operator bool() const { return recipe != nullptr; }
};

} // namespace cog
