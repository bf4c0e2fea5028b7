#pragma once

#include "feedback/binding/ui_elem_extension.h"

namespace cog {

/// A screen element that its service copies and pools.
class IPooledElem : public virtual IUIElemExtension {
public:
    /// How many copies to make at the start.
    virtual int countPool() const = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual SceneObject& GetObject() const = 0;
};

/// The plain implementation of such an `Interface`: it binds values, and does nothing when shown or hidden.
template <class Interface>
class PooledElem : public UIElemExtension, public Interface {
public:
    int countPool() const override { return _countPool; }
    void OnShow() override {}
    void OnHide() override {}
    SceneObject& GetObject() const override { return Object(); }

    int _countPool = 10;
};

} // namespace cog
