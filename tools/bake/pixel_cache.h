#pragma once

#include "drawing.h"

namespace cog::bake {

/// Keeps the compressed pixels of each drawing from one build to the next, so that only what has changed is
/// rendered again. They do not depend on the layout.
class PixelCache {
public:
    /// Renders, on every core, the drawings that `folder` lacks, and removes from it all that is out of date.
    PixelCache(std::filesystem::path folder, const std::vector<Drawing>& drawings);

    /// The drawing's copies with their margins, as they are stored on a page of this size.
    std::vector<std::string> Images(const Drawing& drawing, int pageSide) const;

private:
    std::filesystem::path FileOf(const Drawing& drawing, int pageSide) const;
    void Render(const Drawing& drawing) const;
    void RemoveAllBut(const std::vector<Drawing>& drawings) const;

    std::filesystem::path folder;
    /// Another baker may make other pixels of the same drawing.
    std::size_t bakerHash;
};

/// A length on the largest pages as it is on one of this size.
int Scaled(int length, int pageSide);

} // namespace cog::bake
