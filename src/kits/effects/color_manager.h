#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "foundation/base/abstract_service.h"

namespace cog {

/// One material slot that takes part in the scene's colour variants.
struct ObjColor {
    Ref<MeshRenderer> myRenderer;
    int nMaterial = 0;
    /// The slot's material in each variant.
    MaterialList otherMaterials;
};

/// Gives a whole scene one random colour variant.
class IColorManager {
public:
    virtual ~IColorManager() = default;

    /// The slot keeps its material until the next draw.
    virtual void Reg_ObjColor(ObjColor objColor) = 0;
    /// Draws one of the first slot's variants for all of them. A slot that lacks it stays as it is.
    virtual void Set_RandomMaterial() = 0;
};

/// Draws when it starts, by when everything that the scene was loaded with has registered.
class ColorManager : public AbstractService<IColorManager>, public IColorManager {
public:
    using ObjColor = cog::ObjColor;

    void Reg_ObjColor(ObjColor objColor) override { objColorS.push_back(std::move(objColor)); }
    void Set_RandomMaterial() override;

    void OnStart() override { Set_RandomMaterial(); }

    std::vector<ObjColor> objColorS;
};

/// Registers one slot of its object's renderer for the colour variants.
class AddColor : public Component {
public:
    void OnWake() override {
        colorManager->Reg_ObjColor({Object().Get<MeshRenderer>(), nMaterial, otherMaterials});
    }

    int nMaterial = 0;
    MaterialList otherMaterials;

private:
    Injected<IColorManager> colorManager{this};
};

} // namespace cog
