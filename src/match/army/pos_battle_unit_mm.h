#pragma once

#include "engine/core/math.h"
#include "foundation/base/abstract_service.h"

#include <map>
#include <vector>

namespace cog {

/// Knows where the units of a line stand. Each of its children is a formation, with one child per place; it
/// reads them when it is installed and then destroys them. No two may have as many places.
class PosBattleUnitMM : public AbstractService<PosBattleUnitMM> {
public:
    void Install(Container& container) override;

    /// At least that many offsets from the line's centre, of which the caller takes the first. A line that
    /// outnumbers every formation gets random places for the rest, the same each time.
    const std::vector<Vector2>& GetListPos(int countUnit);

private:
    void ReadFormation(const SceneObject& formation);

    /// Each list begins with the places nearest the middle, so that it serves smaller lines too.
    std::map<int, std::vector<Vector2>> dictionary_countUnit_PosOne;
    /// The largest formation, as it was laid out.
    std::vector<Vector2> listVector2Last;
};

} // namespace cog
