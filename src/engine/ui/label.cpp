/*
 * Measures a label's text for layouts: unbounded for its width, wrapped at its present width for
 * its height.
 */
#include "engine/ui/label.h"

#include <limits>

namespace cog {

float Label::PreferredSize(int axis) const {
    const float width = axis == 0 ? std::numeric_limits<float>::infinity() : rect->Size().x;
    return TextLayout::Measure(GetText(), Style(), width)[axis];
}

} // namespace cog
