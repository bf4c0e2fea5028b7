/*
 * Keeps a renderer's materials by slot and enrols it in the engine's `MeshScene` while it is
 * enabled. Materials stay shared until `OwnMaterial` swaps one for a copy.
 */
#include "engine/mesh/mesh_renderer.h"

#include "engine/mesh/mesh_scene.h"
#include "engine/runtime/engine.h"

#include <stdexcept>

namespace cog {

void MeshRenderer::SetMaterial(SharedMaterial material, int slot) {
    if (slot >= std::ssize(materials))
        materials.resize(slot + 1);
    materials.at(slot) = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    SharedMaterial& material = materials.at(slot);
    if (!material)
        throw std::logic_error(Describe() + " has no material in that slot");
    copies.resize(materials.size());
    // Compared by identity, so a slot that has since been given another material is copied afresh.
    if (copies[slot].Get() != material.get()) {
        material = MakeMaterial(*material);
        copies[slot] = *material;
    }
    return *material;
}

void MeshRenderer::OnEnable() {
    Engine::Current().Get<MeshScene>().Add(*this);
}

void MeshRenderer::OnDisable() {
    isVisible = false;
    Engine::Current().Get<MeshScene>().Remove(*this);
}

void MeshRenderer::SetVisible(bool visible) {
    // The new state is stored before the event is raised, so handlers already read it; an
    // unchanged state raises nothing.
    if (std::exchange(isVisible, visible) != visible)
        (visible ? onBecameVisible : onBecameInvisible).Raise();
}

MeshRenderer& AddMesh(SceneObject& object, Mesh mesh, SharedMaterial material) {
    // The holder goes first because the renderer looks it up in `OnWake`.
    object.Add<MeshHolder>().sharedMesh = std::make_shared<const Mesh>(std::move(mesh));
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

} // namespace cog
