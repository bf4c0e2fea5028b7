#pragma once

#include <cstddef>

namespace cog {

/// Counts what this thread allocates from the moment it is made.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t atStart;
};

} // namespace cog
