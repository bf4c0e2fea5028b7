#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace cog {

/// Base of whatever a `Ref` can point at. Each instance holds a slot whose generation moves on when the
/// instance ends, which is how its references find out.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Turns every reference to this false, ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void ThrowGone();

    static std::vector<std::uint32_t> generations;
    std::uint32_t slot;
    std::uint32_t generation;
};

/// A weak pointer that tests false once its target is gone. Following one that does throws, so a mistake
/// ends one callback with a logged error instead of the game with a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(T& target) : Ref(&target) {}

    /// Points at `part`, such as an interface or a member, for as long as `whole` lives.
    Ref(T* part, const Tracked* whole) {
        if (part && whole) {
            target = part;
            slot = whole->slot;
            generation = whole->generation;
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), slot(other.slot), generation(other.generation) {}

    /// The target, or null when there is none any more.
    T* Get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
    /// Whether there was a target and it has ended.
    bool IsGone() const { return target && !Get(); }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive)
            Tracked::ThrowGone();
        return alive;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace cog
