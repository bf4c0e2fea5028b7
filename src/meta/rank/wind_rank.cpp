/*
 * Keeps a set of generated opponents for one league and shows the player inserted among them.
 * Waking loads the set from the file; TryUpdateAll then makes and saves a new one if it is empty
 * or belongs to another league, and builds the rows. The static list is shared with
 * WindMetaOne_RankMini, which cuts its slice from it. Scrolling relies on the player's row, so it
 * comes after TryUpdateAll.
 */
#include "meta/rank/wind_rank.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/rand.h"
#include "meta/rank/rank_one.h"
#include "progress/combat/combat_manager.h"
#include "progress/savers/liga_saver.h"

namespace cog {
namespace {

/// A league's opponents reach this far below its lower end.
constexpr int cupOverlap = 5;

/// The lowest two leagues are smaller.
int DrawBotCount(int lvlLiga) {
    // A draw of 240 gives 80 opponents in league 1, 120 in league 2 and 240 from league 3 on.
    return Rand::Int(200, 300) / std::max(1, 4 - lvlLiga);
}

/// The lowest four leagues wear only the first avatars.
int AvatarRange(int lvlLiga, int avatarCount) {
    // Of 30 avatars, league 1 uses the first 6, league 4 the first 15, and league 5 and above the
    // full 30.
    return avatarCount / std::max(1, 6 - lvlLiga);
}

std::optional<BufLiderTableList> ReadTable(const std::filesystem::path& file) {
    FileSystem& files = Engine::Current().platform.Files();
    // An absent file is no error and gives no table. A failed read throws instead, and Load turns
    // that into a warning.
    if (!files.Exists(file))
        return std::nullopt;
    const std::optional<std::string> text = files.Read(file);
    if (!text)
        throw std::runtime_error("the file cannot be read");
    return BufLiderTableList::FromJson(*text);
}

} // namespace

std::filesystem::path WindMetaOne_Rank::FilePath() {
    return Engine::Current().platform.DataFolder() / "liderRank_table.json";
}

void WindMetaOne_Rank::OnWake() {
    scrollRect = &Object().GetInChildren<ScrollView>();
    Load();
}

void WindMetaOne_Rank::OnOpenWind() {
    TryUpdateAll();
    SetPosVisual();
}

void WindMetaOne_Rank::Load() {
    // Cleared before reading, so that a failure leaves an empty list, for which TryUpdateAll
    // generates new opponents.
    list_BufLiderTable.clear();
    try {
        if (std::optional<BufLiderTableList> table = ReadTable(FilePath())) {
            list_BufLiderTable = std::move(table->items);
            lvlLiga_Current = table->lvlLiga_Current11;
        }
    } catch (const std::exception& error) {
        Log::Warning("Failed to load LiderTable: {}", error.what());
    }
}

void WindMetaOne_Rank::Save() const {
    try {
        const BufLiderTableList table{lvlLiga_Current, list_BufLiderTable};
        Engine::Current().platform.Files().Replace(FilePath(), table.ToJson());
    } catch (const std::system_error& error) {
        Log::Error("Failed to save LiderTable: {}", error.what());
    }
}

void WindMetaOne_Rank::Set_BufLiderTable(int lvlLiga) {
    list_BufLiderTable.clear();
    lvlLiga_Current = lvlLiga;
    const int maxCup = ligaSaver->Get_LigaTable(lvlLiga).maxCup;
    // If the league below ends at 100 cups and this one at 200, the opponents' cups are drawn from
    // 95 to 200.
    const int minCup = lvlLiga == 1 ? 0 : ligaSaver->Get_LigaTable(lvlLiga - 1).maxCup - cupOverlap;
    const std::vector<std::string>& names = combatManager->Get_NickS();
    const int nameCount = static_cast<int>(names.size());
    // Each opponent takes a name that was not drawn before, so there cannot be more opponents than
    // names.
    const int botCount = std::min(DrawBotCount(lvlLiga), nameCount);
    const int avatarRange = AvatarRange(lvlLiga, combatManager->Get_AvatarCaunt());

    std::vector<int> drawn;
    for (int bot = 0; bot < botCount; ++bot) {
        drawn.push_back(Rand::Int_without(nameCount, drawn));
        list_BufLiderTable.push_back({.indexImg = Rand::Int(avatarRange),
                                      .nameUser = names[drawn.back()],
                                      .countCup = Rand::Int(minCup, maxCup)});
    }
    SortByCups(list_BufLiderTable);
    Save();
}

void WindMetaOne_Rank::TryUpdateAll() {
    const int cups = PlayerCups();
    // The rows can stay, but the player's name or avatar may have changed. GOB_PL is set by then:
    // currentThisCup starts at -100, so the first call with zero or more cups goes on to build.
    if (cups == currentThisCup)
        return Show(GOB_PL->Get<RankOne>(), PlayerRow(cups), FirstRowBeaten(list_BufLiderTable, cups) + 1);
    currentThisCup = cups;

    const LigaTable& liga = ligaSaver->Get_LigaTable_fromCup(cups);
    textTitle->SetText(liga.fullNameLiga);
    imageIcon1->sprite = liga.sprite;
    if (list_BufLiderTable.empty() || lvlLiga_Current != liga.lvlLiga)
        Set_BufLiderTable(liga.lvlLiga);
    BuildRows();
}

void WindMetaOne_Rank::BuildRows() {
    // A copy, so that the player's row gets neither into the shared list nor into the file.
    std::vector<BufLiderTable> rows = list_BufLiderTable;
    const int indexPL = FirstRowBeaten(rows, currentThisCup);
    rows.insert(rows.begin() + indexPL, PlayerRow(currentThisCup));
    // Fill returns views in row order, so the index of the inserted row is also that of its view.
    RankOne& playersRow = *Fill(scrollRect->content->Object(), rows, 1)[indexPL];
    playersRow.Set_MyActive(true);
    GOB_PL = &playersRow.Object();
}

void WindMetaOne_Rank::SetPosVisual() {
    // New rows have their final positions only after the layout is rebuilt, and the scroll reads
    // one of them.
    RebuildLayout(scrollRect->Viewport());
    ScrollTo(Vector2(GOB_PL->LocalPosition()));
}

} // namespace cog
