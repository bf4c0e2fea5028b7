#pragma once

namespace cog {

/// Gives a hook interface its one operation, `Do`. Many hooks share a signature, so each takes its own tag
/// first; otherwise one override would silently serve them all.
template <class Self, class Result, class... Args>
class BasicHook {
public:
    struct Tag {};

    virtual Result Do(Tag, Args... args) = 0;

protected:
    ~BasicHook() = default;
};

/// Base of a hook that returns nothing:
///
///     struct IOnUpdate : Hook<IOnUpdate, float> {};
///     void Do(IOnUpdate::Tag, float timeDelta) override;
template <class Self, class... Args>
using Hook = BasicHook<Self, void, Args...>;

} // namespace cog
