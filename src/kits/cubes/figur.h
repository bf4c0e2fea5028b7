#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "kits/cubes/cube_manager.h"

namespace cog {

/// A target figure, which wears the material of the cubes that can destroy it.
class Figur : public AbstractBehaviour, public IFigur {
public:
    int LevelFigur() const override { return levelFigur; }
    void RegistationFigur() override { figurManager->FigurAdd(*this); }
    Vector3 GetPos() const override { return Object().Position(); }
    void Dispose() override { Object().Destroy(); }

    void ChangeMaterial() {
        _renderer->SetMaterial(cubeManager->cubeConfig().LevelMaterialS.at(levelFigur), nomerMaterial);
    }

    void OnWake() override { RegistationFigur(); }
    void OnStart() override { ChangeMaterial(); }

    int levelFigur = 0;
    /// The renderer, and its slot, that show the level.
    MeshRenderer* _renderer = nullptr;
    int nomerMaterial = 0;

private:
    Injected<IFigurManager> figurManager{this};
    Injected<ICubeManager> cubeManager{this};
};

} // namespace cog
