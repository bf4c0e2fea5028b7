/*
 * Turns the formations laid out in the scene into lists of places, and answers how a line of a
 * given size should stand. Reading happens at install; later requests take a stored list or, for a
 * line too large, extend the largest one with random places and store the result.
 */
#include "match/army/pos_battle_unit_mm.h"

#include "engine/scene/scene_object.h"
#include "foundation/helpers/rand.h"

#include <algorithm>
#include <stdexcept>

namespace cog {

namespace {

constexpr float markerJitter = 0.02f;
/// How far from the line's centre a random place may lie.
constexpr Vector2 overflowReach{13, 3};

} // namespace

void PosBattleUnitMM::Install(Container& container) {
    AbstractService::Install(container);
    for (SceneObject* formation : Object().Children()) {
        ReadFormation(*formation);
        formation->Destroy();
    }
}

const std::vector<Vector2>& PosBattleUnitMM::GetListPos(int countUnit) {
    // The largest formation's size is a key of the map, so the search finds an entry. With
    // formations of 3, 5 and 8, a line of 4 gets the list of 5.
    if (countUnit <= std::ssize(listVector2Last) && !listVector2Last.empty())
        return dictionary_countUnit_PosOne.lower_bound(countUnit)->second;

    // A size asked for before finds its full list here, and the loop adds nothing.
    std::vector<Vector2>& slots =
        dictionary_countUnit_PosOne.try_emplace(countUnit, listVector2Last).first->second;
    while (std::ssize(slots) < countUnit) {
        const float x = Rand::Float(-overflowReach.x, overflowReach.x);
        slots.emplace_back(x, Rand::Float(-overflowReach.y, overflowReach.y));
    }
    return slots;
}

void PosBattleUnitMM::ReadFormation(const SceneObject& formation) {
    std::vector<Vector2> slots;
    for (const SceneObject* marker : formation.Children())
        slots.push_back(Vector2(marker->LocalPosition()) + Rand::Vector2Rounnd(markerJitter));
    if (slots.size() > listVector2Last.size())
        listVector2Last = slots;

    std::ranges::sort(slots, {}, [](Vector2 slot) { return std::abs(slot.x); });
    const int count = static_cast<int>(slots.size());
    if (!dictionary_countUnit_PosOne.try_emplace(count, std::move(slots)).second)
        throw std::logic_error(formation.Path() + " is a second formation of its size");
}

} // namespace cog
