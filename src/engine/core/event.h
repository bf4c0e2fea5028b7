#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <list>

namespace cog {

/// A list of callbacks, such as a button's click. Each has an owner and lapses with it. A listener added
/// while the event is being raised hears the next one.
template <class... Args>
class Event {
public:
    void Add(const Tracked& owner, std::function<void(Args...)> callback) {
        listeners.push_back({owner, std::move(callback)});
    }

    /// Drops every listener of `owner`.
    void Remove(const Tracked& owner) {
        for (Listener& listener : listeners)
            if (listener.owner.Get() == &owner)
                listener.owner = nullptr;
    }

    void Clear() {
        for (Listener& listener : listeners)
            listener.owner = nullptr;
    }

    void Raise(Args... args) {
        // Lapsed listeners are swept only from outside, since one of them may be the caller.
        if (depth == 0)
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        const Nesting nesting(depth);
        auto listener = listeners.begin();
        for (std::size_t left = listeners.size(); left > 0; --left, ++listener)
            if (listener->owner)
                listener->callback(args...);
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> callback;
    };

    struct Nesting {
        explicit Nesting(int& depth) : depth(++depth) {}
        ~Nesting() { --depth; }
        int& depth;
    };

    std::list<Listener> listeners;
    int depth = 0;
};

} // namespace cog
