/*
 * Checks the tables of arenas, chests, leagues, tabs, nicknames and avatars, and throws a
 * TableError through Subject at the first rule that an entry breaks. CheckMenu hands each table to
 * its own helper. The arena and league checks carry running totals from entry to entry and index
 * by position, so they need complete lists in the order of their kinds, which ValidateTables
 * establishes before it calls CheckMenu.
 */
#include "progress/tables/rules.h"

namespace cog::rules {
namespace {

constexpr std::size_t minAvatars = 24;
constexpr std::size_t nicknameCount = 674;
/// The tutorial's win and two losses.
constexpr int leastExperienceAfterThreeMatches = 40;
/// The last league lies within this many arenas of the end.
constexpr std::size_t lastArenas = 4;

// An empty span gives 0, so a caller can pass the arenas before the first one and get a limit of
// no cups.
int CupsToComplete(std::span<const ArenaTable> arenas) {
    int cups = 0;
    for (const ArenaTable& arena : arenas)
        cups += arena.countCup_max;
    return cups;
}

void CheckArenas(std::span<const ArenaTable> arenas, int chestLevels) {
    int cupsToOpen = 0;
    for (const ArenaTable& arena : arenas) {
        const Subject require{"arenas.json", EnumName(arena.typeArena)};
        // Numbers count from 1: arena 3 stands at index 2, and first(number - 1) holds the two
        // arenas before it.
        const int number = static_cast<int>(arena.typeArena);
        require(arena.numberArena == number && arena.ArenaSaveBegin.numberArena == number,
                "it and its record bear the number of its kind");
        require(!arena.nameArena.empty() && arena.sprite, "it has a name and a picture");
        require(arena.countCup_win > 0 && arena.countCup_max > 0, "it can be completed");
        require(std::min({arena.countCup_loss, arena.plusCup_forOpenArena, arena.Enter_Gem, arena.Win_Key,
                          arena.Win_Gem}) >= 0,
                "no amount is negative");
        // The running total includes this arena's own step. If the first two arenas complete at
        // 100 and 150 cups, the third may open at 250 at most. The first has nothing before it, so
        // its step must be 0.
        cupsToOpen += arena.plusCup_forOpenArena;
        require(cupsToOpen <= CupsToComplete(arenas.first(number - 1)),
                "it opens with no more cups than complete the arenas before it");
        // The gate is the number of an earlier arena, or 0 for none; the first arena can therefore
        // have only 0.
        const int gate = arena.viewArena_whenOpenArena;
        require(gate >= 0 && gate < number, "only an earlier arena decides when it is listed");
        // Index number - 2 is the arena just before this one. The test for 1 comes first, as it
        // keeps the index from falling below zero.
        require(number == 1 || gate >= arenas[number - 2].viewArena_whenOpenArena,
                "it is listed no sooner than the arena before it");
        // With five chest levels the highest allowed here is 4, because level 5 would have no next
        // chest to open.
        require(arena.Win_lvlChest >= 1 && arena.Win_lvlChest < chestLevels,
                "its chest exists, and so does the next, which completing it opens");
    }
}

void CheckChest(const ChestTable& chest) {
    const Subject require{"chests.json", EnumName(chest.typeChest)};
    require(chest.lvlChest == static_cast<int>(chest.typeChest) && chest.sprite,
            "it has the level of its kind, and a picture");
    for (const Vector2Int& range : {chest.countGem, chest.countCard})
        require(0 <= range.x && range.x <= range.y, "a range keeps 0 <= x <= y");
    require(chest.countMinutForOpen >= 0 && chest.keyForOpen >= 0, "no amount is negative");
}

// Each league stores only its upper limit, so the cups needed to enter one are the maxCup of the
// league before it, and 0 for the first.
void CheckLeagues(std::span<const LigaTable> leagues, std::span<const ArenaTable> arenas) {
    int cupsToEnter = 0;
    for (const LigaTable& league : leagues) {
        const Subject require{"leagues.json", EnumName(league.typeLiga)};
        require(league.lvlLiga == static_cast<int>(league.typeLiga), "it has the level of its kind");
        require(!league.nameLiga.empty() && !league.fullNameLiga.empty() && league.sprite,
                "it has both names and a badge");
        require(league.maxCup > cupsToEnter, "the cups rise from league to league");
        // Comparing addresses finds the last league, which works because the loop variable is a
        // reference into the span. With ten arenas of 100 cups each, that league must be entered
        // above 600 and at no more than 1000 cups. The subtraction is unsigned, so at least four
        // arenas are needed.
        if (&league == &leagues.back())
            require(cupsToEnter > CupsToComplete(arenas.first(arenas.size() - lastArenas)) &&
                        cupsToEnter <= CupsToComplete(arenas),
                    "the last league is reached in the last arenas");
        // Moved on only after the checks, which need the limit of the previous league.
        cupsToEnter = league.maxCup;
    }
}

void CheckTab(const MenuTable& tab) {
    const Subject require{"tabs.json", EnumName(tab.typeMenu)};
    require(!tab.title.empty() && tab.icon, "it has a title and an icon");
    const bool isOpen = tab.MenuSaveBegin.isOpenMenu;
    // A tab has a window when both enums give it the same number, so their numbering has to stay
    // in step.
    const bool hasWindow = static_cast<int>(tab.typeWindMeta) == static_cast<int>(tab.typeMenu);
    if (tab.typeMenu == TypeMenu::Cards || tab.typeMenu == TypeMenu::Battle)
        require(hasWindow && isOpen, "it shows its window from the start");
    else if (tab.typeMenu == TypeMenu::Rank)
        require(hasWindow && tab.experienceForOpen <= leastExperienceAfterThreeMatches,
                "it shows its window within three matches");
    else
        require(!isOpen && tab.experienceForOpen == neverOpens, "it has no content, and so never opens");
}

void CheckNickname(const std::string& name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values. The bound
    // of 0x80 turns away every byte of a multibyte UTF-8 letter, whatever the locale.
    const auto isAllowed = [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || std::string_view(" '-_").find(c) != std::string_view::npos;
    };
    Subject{"nicknames.json",
            name}(name.size() >= 5 && name.size() <= 42 && std::ranges::all_of(name, isAllowed),
                  "it is 5 to 42 Latin letters, digits, spaces, apostrophes, hyphens and underscores");
}

} // namespace

void CheckMenu(const GameTables& tables) {
    // The number of chests serves as the highest chest level, since each chest's level equals the
    // number of its kind.
    CheckArenas(tables.arenas, static_cast<int>(tables.chests.size()));
    std::ranges::for_each(tables.chests, CheckChest);
    CheckLeagues(tables.leagues, tables.arenas);
    std::ranges::for_each(tables.tabs, CheckTab);
    std::ranges::for_each(tables.nicknames, CheckNickname);
    Subject{"nicknames.json", "the list"}(tables.nicknames.size() == nicknameCount,
                                          fmt::format("there are {} nicknames", nicknameCount));
    Subject{"avatars.json", "the list"}(tables.avatars.size() >= minAvatars,
                                        fmt::format("there are at least {} avatars", minAvatars));
}

} // namespace cog::rules
