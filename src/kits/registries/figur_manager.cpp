/*
 * Strikes figures off the registry, disposing of each before the new count is told, and scans the
 * members for the nearest one of a given level.
 */
#include "kits/registries/figur_manager.h"

#include "kits/registries/nearest_point.h"

namespace cog {

void FigurManager::FigurDie(IFigur& figur) {
    figurS.Remove(figur, [&] { figur.Dispose(); });
}

Vector3 FigurManager::FindByFigur(Vector3 fromPos, int LevelFigur) const {
    NearestPoint nearest(fromPos);
    for (const IFigur* figur : figurS.Members())
        if (figur->LevelFigur() == LevelFigur)
            nearest.Offer(figur->GetPos());
    return nearest.Result();
}

} // namespace cog
