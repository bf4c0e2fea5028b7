#pragma once

#include "foundation/store/data_main_manager.h"
#include "progress/combat/combat_manager.h"
#include "scenes/surviving/surviving_context.h"
#include "support/engine_test.h"

namespace cog {

/// The engine with the game's own surviving context and tables, for the tests of all that stands on those.
class ProgressTest : public EngineTest {
protected:
    /// Starts the game anew on the same data folder, with this one scene, as if the start scene had run.
    SceneObject& BootWithProgress(Recipe scene = {}, UnitTemplates unitTemplates = {}) {
        SceneObject& root = Boot(std::move(scene), SurvivingContext(std::move(unitTemplates)));
        Service<ICombatManager>().COMBAT_isInit = true;
        return root;
    }

    /// A service of the scene or of the surviving context.
    template <class T>
    T& Service() {
        return engine->Scene().Context().Resolve<T>();
    }

    IDataMainManager& Store() { return Service<IDataMainManager>(); }
    void Set(DataMainPeremen key, DataValue value) { Store().SetDataMain(key, std::move(value), false); }
};

} // namespace cog
