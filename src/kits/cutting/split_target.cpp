/*
 * Binds a cut target for its context and picks the material that a cut shows inside.
 */
#include "kits/cutting/split_target.h"

namespace cog {

void SplitTarget::Install(Container& container) {
    const auto* bound = container.TryResolve<ISplitTarget>();
    // A target bound in another context does not count.
    if (!bound || &bound->Get_Object().Context() != &container)
        AbstractService::Install(container);
}

SharedMaterial SplitTarget::Get_MaterialSplit(float valueSplit) const {
    // With a width of 0.1, a cut at -0.05 is central and one at 0.1 is not.
    return isCenter_otherMat && std::abs(valueSplit) < Center_width ? Center_otherMat : MaterialSplit;
}

} // namespace cog
