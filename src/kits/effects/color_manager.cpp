/*
 * Draws one variant number and applies it to every registered slot that has it, so the scene
 * changes as a set.
 */
#include "kits/effects/color_manager.h"

#include "foundation/helpers/rand.h"

namespace cog {
namespace {

/// The renderer's other slots become copies of its own.
void Recolor(MeshRenderer& renderer, int slot, const SharedMaterial& material) {
    for (int other = 0; other < std::ssize(renderer.Materials()); ++other)
        if (other != slot && renderer.Materials()[other])
            renderer.OwnMaterial(other);
    renderer.SetMaterial(material, slot);
}

} // namespace

void ColorManager::Set_RandomMaterial() {
    if (objColorS.empty())
        return;
    // The first slot alone sets the range, so a slot with fewer variants may be passed over below.
    const int index = Rand::Int(static_cast<int>(objColorS.front().otherMaterials.size()));
    // Entries whose renderer reference is empty are skipped.
    for (const auto& [renderer, slot, variants] : objColorS)
        if (renderer && index < std::ssize(variants))
            Recolor(*renderer, slot, variants[index]);
}

} // namespace cog
