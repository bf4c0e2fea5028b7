#pragma once

#include "feedback/common/pooled_elem.h"
#include "feedback/fly/fly_kinds.h"

namespace cog {

/// An icon or a text that flies across the screen.
template <class Kind>
class IFlyer : public IPooledElem {
public:
    virtual Kind typeUIFly() const = 0;
    /// The menu's name for it.
    TypeUIFlyMeta typeUIFlyMeta() const
        requires std::same_as<Kind, TypeUIFlyMeta>
    {
        return typeUIFly();
    }
};

/// A flying element that keeps its look. Give its object a recipe of its own, since it is copied.
template <class Kind>
class OneFlyer : public PooledElem<IFlyer<Kind>> {
public:
    Kind typeUIFly() const override { return _typeUIFly; }

    Kind _typeUIFly{};
};

/// A flying element whose pictures fade out on the way.
template <class Kind>
class FadingFlyer : public OneFlyer<Kind> {
public:
    void Init() override;
    void OnShow() override;

    float delay = 0.5f;
    float time = 0.5f;

private:
    std::vector<Image*> imgS;
    std::vector<Color> colors;
};

using IFlyElem = IFlyer<TypeUIFly>;
using OneFlyElem = OneFlyer<TypeUIFly>;
using FadeFlyElem = FadingFlyer<TypeUIFly>;

using IFlyMetaElem = IFlyer<TypeUIFlyMeta>;
using OneFlyMetaElem = OneFlyer<TypeUIFlyMeta>;
using FadeFlyMetaElem = FadingFlyer<TypeUIFlyMeta>;

} // namespace cog
