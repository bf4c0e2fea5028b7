/*
 * Gives each tracked object a slot in a shared table and moves the slot's number on when the
 * object ends, so older references stop matching.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace cog {

constinit std::vector<std::uint32_t> Tracked::generations;

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    generation = generations[slot];
}

Tracked::~Tracked() {
    Expire();
    freeSlots.push_back(slot);
}

void Tracked::Expire() {
    // Counts from the object's own number, so the destructor changes nothing after an early call.
    generations[slot] = generation + 1;
}

void Tracked::ThrowGone() {
    throw std::logic_error("followed a reference whose target is gone or was never set");
}

} // namespace cog
