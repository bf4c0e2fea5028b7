#pragma once

#include "engine/injection/pool.h"
#include "foundation/base/abstract_behaviour.h"

#include <optional>
#include <stdexcept>

namespace cog {

/// Base of a kit's short-lived objects, which a pool hands out and takes back. `Base` is the kit's own base
/// class and `Record`, if there is one, the arguments of a spawn. eee.h shows a whole kit.
///
/// An override of any of the three hooks calls the one here: `Dispose` last, the others first.
template <class Base, class... Record>
class Pooled : public AbstractBehaviour {
public:
    using Factory = PooledFactory<Base, Record...>;

    /// The object has just been activated and handed out.
    virtual void OnSpawned(const Record&..., ObjectPool& from) {
        pool = &from;
        use_.emplace();
    }

    /// The object is about to be deactivated and to wait in its pool.
    virtual void OnDespawned() {
        pool = nullptr;
        use_.reset();
    }

    /// Undoes what this use changed and returns the object. Throws when it is not handed out.
    virtual void Dispose() {
        if (!pool)
            throw std::logic_error(Describe() + " was returned to a pool that had not handed it out");
        pool->Despawn(*this);
    }

    /// Lives from the spawn to the return, so a timer or tween that it owns never reaches a later use. For an
    /// object that is not out of a pool it is the component itself.
    const Tracked& ThisUse() const { return use_ ? *use_ : static_cast<const Tracked&>(*this); }

    /// The pool that handed this out; null while it waits.
    ObjectPool* pool = nullptr;

private:
    std::optional<Tracked> use_;
};

} // namespace cog
