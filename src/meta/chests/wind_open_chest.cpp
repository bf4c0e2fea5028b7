/*
 * Grants a chest's contents as soon as the window is given its level, then reveals them tap by
 * tap. UpdateParam draws the prizes, adds them to the stores and saves, so the taps only show what
 * the player already has. Each tap hides the last prize and flies in the next granted one; after
 * these all show together, and a later tap closes the window. The step in nEtap drives this order.
 */
#include "meta/chests/wind_open_chest.h"

#include "engine/runtime/time.h"
#include "engine/text/text.h"
#include "engine/tween/renderer_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/store/data_main_manager.h"
#include "meta/cards/card_tiles.h"
#include "meta/chests/chest_roll.h"
#include "meta/chests/chest_time.h"
#include "meta/entry/meta_mm.h"
#include "progress/savers/chest_saver.h"

namespace cog {
namespace {

constexpr float dropSeconds = 1.5f;
constexpr float revealSeconds = 0.5f;
/// So that the taps of the reveal do not close the window before the prizes were seen.
constexpr int secondsBeforeClosing = 2;

// Cards are taken from the front of the shuffled list, so one entry of the table cannot be drawn
// twice for a chest.
std::vector<TypeCardMeta> ShuffledUpgradableCards(const IMetaAdapterMM& adapter) {
    std::vector<TypeCardMeta> cards;
    for (const CardMetaTable& card : adapter.Get_list_CardMetaTable())
        if (card.isOpenCard && card.isCanProkachka)
            cards.push_back(card.typeCardMeta);
    ListExtensions::Randomizer(cards);
    return cards;
}

void Hide(CanvasGroup& group) {
    // A fade still running would raise the alpha again after it is set to 0.
    tween::Complete(group);
    group.alpha = 0;
}

} // namespace

void Wind_OpenChest::OnStart() {
    butonMain->onClick.Add(*this, [this] { ClickbutonMain(); });
    // The resting places are noted before any flight moves the prizes, and ShowAll puts them back
    // there.
    const auto prize = [](CanvasGroup* group, Text* text) {
        return Prize{group, text, group->Object().LocalPosition()};
    };
    prizes = {prize(group_Gem, text_Gem), prize(group_Hamer, text_Hamer), prize(group_Card1, text_Card1),
              prize(group_Card2, text_Card2), prize(group_Card3, text_Card3)};
}

void Wind_OpenChest::UpdateParam(int have_lvlChest, int) {
    const ChestTable& chest = chestSaver->Get_ChestTable(have_lvlChest);
    imageMainChest->sprite = chest.sprite;
    DropChestIn();
    nEtap = 0;
    for (Prize& prize : prizes) {
        Hide(*prize.group);
        // Grant only ever sets this flag, so one left from an earlier chest would reveal a prize
        // that this chest does not hold.
        prize.isGranted = false;
    }
    Grant(ChestRoll::Draw(chest, metaMM->X_gemToHamer));
}

void Wind_OpenChest::DropChestIn() {
    // A drop still under way would leave its place in mid-air as the one to land on.
    tween::Complete(imageMainChest->Object());
    UiRect& rect = imageMainChest->GetRect();
    tween::MoveAnchored(rect, rect.AnchoredPosition(), dropSeconds)
        .From(Vector2(0, 300))
        .Ease(Ease::OutBounce);
    tween::Fade(*imageMainChest, 1, dropSeconds).From(0);
}

void Wind_OpenChest::Grant(const ChestRoll& roll) {
    Announce(gemPrize, roll.gems);
    dataMainManager->PlusDataMain(DataMainPeremen::META_Gem, roll.gems, false);
    Announce(hamerPrize, roll.hammers);
    dataMainManager->PlusDataMain(DataMainPeremen::META_Hamer, roll.hammers, false);

    const std::vector<TypeCardMeta> cards = ShuffledUpgradableCards(*metaAdapterMM);
    // With fewer than three cards to upgrade, the remaining shares are not given and their prizes
    // stay ungranted.
    for (int i = 0; i < ChestRoll::mostCards && i < std::ssize(cards); ++i) {
        Announce(firstCardPrize + i, roll.points[i]);
        metaAdapterMM->Get_CardMetaSave(cards[i])->upgradePoints += roll.points[i];
        prizes[firstCardPrize + i].group->Object().GetInChildren<Card_v1>().Init(cards[i]);
    }
    // The store first, since it holds the note that makes the contents count as paid.
    dataMainManager->Save();
    metaAdapterMM->Save();
}

void Wind_OpenChest::Announce(int prize, int amount) {
    prizes[prize].text->SetText(fmt::format("+{}", amount));
    prizes[prize].isGranted = true;
}

void Wind_OpenChest::ClickbutonMain() {
    if (nEtap < 0)
        return;
    if (nEtap > prizeCount) {
        // SecondsSince rounds, so about a second and a half already counts as two.
        if (SecondsSince(date_nEtap5) >= secondsBeforeClosing) {
            DoCloseWind();
            nEtap = 0;
        }
        return;
    }
    // The step was moved on after the last reveal, so the prize on show is the one before it.
    if (nEtap > 0)
        Hide(*prizes[nEtap - 1].group);
    // With only two cards, the fifth tap comes with nEtap at 4, skips that ungranted prize and
    // shows all; the step then passes prizeCount, and further taps can only close.
    while (nEtap < prizeCount && !prizes[nEtap].isGranted)
        ++nEtap;
    if (nEtap < prizeCount)
        FlyIn(prizes[nEtap]);
    else
        ShowAll();
    ++nEtap;
}

void Wind_OpenChest::FlyIn(const Prize& prize) {
    SceneObject& object = prize.group->Object();
    tween::MoveAnchored(UiRect::Of(object), RT_FINISH->AnchoredPosition(), revealSeconds)
        .From(RT_START->AnchoredPosition());
    tween::Fade(*prize.group, 1, revealSeconds).From(0);
    tween::Scale(object, 1, revealSeconds).From(0);
    MainChest_shake();
}

void Wind_OpenChest::ShowAll() {
    for (const Prize& prize : prizes) {
        SceneObject& object = prize.group->Object();
        // Flights are finished first, so that none carries a prize off after it is put back in its
        // place.
        tween::Complete(object);
        object.SetLocalPosition(prize.pos);
        if (prize.isGranted) {
            prize.group->alpha = 1;
            tween::Scale(object, 1, revealSeconds).From(0);
        }
    }
    // Starts the pause that ClickbutonMain waits out before it closes the window.
    date_nEtap5 = Time::UtcTicks();
}

void Wind_OpenChest::MainChest_shake() {
    SceneObject& chest = imageMainChest->Object();
    // A quick second tap would otherwise start its shake from a tilted, stretched chest and take
    // that pose as the one to return to.
    tween::Complete(chest);
    tween::ShakeRotation(chest, 0.5f, {.strength = Vector3(10)});
    tween::ShakeScale(chest, 0.5f, {.strength = Vector3(0.2f)});
}

} // namespace cog
