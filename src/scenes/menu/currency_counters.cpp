/*
 * Builds the counters for gems, hammers and keys, ties each to its stored value by key, and
 * returns the icons of the first two as targets to fly to. The targets point at scene objects and
 * do not own them.
 */
#include "scenes/menu/currency_counters.h"

#include "meta/counters/res_cc.h"
#include "meta/counters/res_one.h"
#include "scenes/theme/theme.h"

namespace cog {
namespace {

using namespace theme;

/// Returns the counter's icon.
SceneObject* Currency(Parent row, std::string name, Art icon, DataMainPeremen key) {
    const Amount counter = Counter(row, std::move(name), icon, Sized({56, 19}));
    counter.object.Add<META::ResOne>().dataMainPeremen = key;
    return &counter.icon.Object();
}

} // namespace

std::vector<FlyMetaTarget> AddCurrencyCounters(Parent topBar) {
    LineLayout& row = Row(topBar, "Counters", TopRight({6, 0}, {190, 41}), 11);
    row.Object().Add<ResCC>();
    SceneObject* gems = Currency(row, "Gems", "icons/gem", DataMainPeremen::META_Gem);
    SceneObject* hammers = Currency(row, "Hammers", "icons/hammer", DataMainPeremen::META_Hamer);
    Currency(row, "Keys", "icons/key", DataMainPeremen::META_Key);
    // Keys have no target, as AddMenuFlies makes no flyer for them.
    return {{TypeUIFlyMeta_target::target_Gem, gems}, {TypeUIFlyMeta_target::target_Hamer, hammers}};
}

} // namespace cog
