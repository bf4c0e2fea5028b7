#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "kits/pooling/element_manager.h"

namespace cog {

/// An element with no behaviour.
class OneElement : public AbstractElement {
public:
    void OnShow() override {}
    void OnHide() override {}
    void Do1() override {}
};

/// An element whose particles play while it is shown.
class ElementPartic8 : public OneElement {
public:
    void OnShow() override { myParticleSystem->Play(); }
    void OnHide() override { myParticleSystem->Stop(); }

    void OnWake() override { myParticleSystem = Object().FindInChildren<ParticleEmitter>(); }

private:
    Ref<ParticleEmitter> myParticleSystem;
};

/// An element whose material its user chooses.
class MaterialElement : public OneElement {
public:
    void Set_Material(SharedMaterial newMaterial) { myRenderer->SetMaterial(std::move(newMaterial)); }

    void OnWake() override { myRenderer = Object().FindInChildren<MeshRenderer>(); }

private:
    Ref<MeshRenderer> myRenderer;
};

} // namespace cog
