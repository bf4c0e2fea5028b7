#pragma once

#include "engine/core/random.h"
#include "engine/runtime/system.h"
#include "engine/tween/tween_state.h"

#include <memory_resource>
#include <vector>

namespace cog {

/// Owns every tween and plays them in the order they were made. One made by another's callback takes its
/// first step in the next frame.
class TweenRunner : public System {
public:
    TweenRunner();
    ~TweenRunner() override;

    void OnStage(Stage stage) override;

    TweenState& Create();
    std::uint64_t NextShakeSeed() { return random.Next(); }

    /// Visits the live tweens that are not steps, leaving out any that the visits make.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
            if (!tweens[i]->isEnded && !tweens[i]->isStep)
                visit(*tweens[i]);
    }

private:
    void Sweep();
    void Free(TweenState* tween);

    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::polymorphic_allocator<> allocator{&pool};
    std::vector<TweenState*> tweens;
    std::vector<TweenState*> ended;
    /// Not the game's generator: a shake is only for show.
    Random random;
};

} // namespace cog
