#pragma once

#include "foundation/observers/hook.h"
#include "foundation/observers/observer_handle.h"

#include <vector>

namespace cog {

/// The observers that one enumeration walks, whatever happens to their list meanwhile. All snapshots share
/// one stack, so taking one allocates nothing, but it must end within the call that took it: copy what has
/// to last across a `co_await`.
class ObserverSnapshot {
public:
    explicit ObserverSnapshot(const std::vector<void*>& observers) : first(stack.size()) {
        stack.insert(stack.end(), observers.begin(), observers.end());
        last = stack.size();
    }
    ObserverSnapshot(const ObserverSnapshot&) = delete;
    ObserverSnapshot& operator=(const ObserverSnapshot&) = delete;
    ~ObserverSnapshot() { stack.resize(first); }

protected:
    static inline std::vector<void*> stack;

    std::size_t first;
    std::size_t last;
};

/// A snapshot as a range of `T*`.
template <class T>
class ObserverRange : ObserverSnapshot {
public:
    /// Holds an index, since a nested snapshot may move the stack.
    struct Iterator {
        std::size_t index;

        T* operator*() const { return static_cast<T*>(stack[index]); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    using ObserverSnapshot::ObserverSnapshot;

    Iterator begin() const { return {first}; }
    Iterator end() const { return {last}; }
};

/// An observer list of any hook. The order is that of subscription, except that a removal moves the last
/// observer into the freed place.
class IObserverList : public Tracked {
public:
    int ObserverCount() const { return static_cast<int>(observers.size()); }

    /// Appends `observer` if it implements the list's hook, and otherwise changes nothing.
    virtual void Add(ObserverHandle& handle, Tracked* observer) = 0;
    /// Does nothing for a handle that this list does not hold.
    void Remove(const ObserverHandle& handle);

    ObserverRange<void> Enumerate() const { return ObserverRange<void>(observers); }

protected:
    void Append(ObserverHandle& handle, void* observer);

    std::vector<void*> observers;

private:
    friend class ObserverHandle;

    /// What a handle points at: it stays put while its observer moves about the list.
    struct Slot {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    bool Holds(const ObserverHandle& handle) const;

    std::vector<Slot> slots;
    /// The slot of each observer, followed by the free ones.
    std::vector<std::uint32_t> slotOrder;
};

/// An event: the observers of the hook `T`. A dispatch reaches exactly those that the list held when it
/// began, also when it is nested in another.
template <class T>
class ObserverList final : public IObserverList {
public:
    void Add(ObserverHandle& handle, T& observer) { Append(handle, &observer); }
    void Add(ObserverHandle& handle, Tracked* observer) override {
        if (T* hook = dynamic_cast<T*>(observer))
            Append(handle, hook);
    }

    ObserverRange<T> Enumerate() const { return ObserverRange<T>(observers); }

    /// Calls every observer's `Do`.
    template <class... Args>
    void Dispatch(Args&&... args) const {
        if (observers.empty())
            return;
        for (T* observer : Enumerate())
            observer->Do(typename T::Tag{}, args...);
    }
};

} // namespace cog
