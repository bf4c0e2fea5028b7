#pragma once

#include "engine/scene/component.h"

namespace cog {

enum class TypePool : std::int32_t {
    not_ = 0,
    PX_attak = 21,
    PX_openCell = 23,
    FX_StarBoom = 24,
    PX_BigBoom = 25,
    PX_BoomArea = 26,
    FX_StarBoom2 = 27,
    FX_BoomForBuild = 30,
    PX_Upgrade = 51,
    arrow1 = 201,
    arrow2 = 202,
    arrow3 = 203,
    Game_Root = 501,
    Game_ShporMy = 502,
    Game_ShporEnemy = 503,
};

/// What makes a child of the pool service a template, and hears what happens to each copy.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;

    virtual TypePool typePool() const = 0;
    /// How many copies are made in advance.
    virtual int countPool() const = 0;
    /// Once, when the copy has been made.
    virtual void Init() = 0;
    /// Each time it is handed out, and given back.
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void Do1() = 0;
};

/// A pooled object that does nothing of its own, and the base of those that do.
class OnePoolElem : public Component, public IPoolElement {
public:
    TypePool typePool() const override { return _typePool; }
    int countPool() const override { return _countPool; }
    void Init() override {}
    void OnShow() override {}
    void OnHide() override {}
    void Do1() override {}

    TypePool _typePool = TypePool::not_;
    int _countPool = 10;
};

} // namespace cog
