/*
 * Tests the row of cards from the random draw to the finished building. Rows and draws are checked
 * on the store itself, while drags go through the pointer and are judged by the board, the purse
 * and the cell lights. SetUp gives each test a board of grass and a full purse, and Offer replaces
 * the random row with one known card. Changes to the open cards take effect through
 * Store().Init(), which OpenOnly calls.
 */
#include "engine/core/enum_names.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/states/scene_state_manager.h"
#include "match/board/build_phase_test.h"
#include "match/drag/user_action_card.h"
#include "match/phases/hod_battle.h"
#include "match/resources/res_mm.h"
#include "match/resources/res_one.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"

#include <set>

namespace cog {
namespace {

using enum TypeCard;

class StoreTest : public BuildPhaseTest {
protected:
    void SetUp() override {
        // The base has to set up the match first, because the board and the purse do not exist
        // before it.
        BuildPhaseTest::SetUp();
        Fill(TypeCell::Empty_Grass);
        SetPurse(plenty);
    }

    CardStoreMM& Store() { return Service<CardStoreMM>(); }
    int PriceOf(TypeCard card, TypeRes resource) {
        return Service<CardSaver>().Get_CardTable(card).Price(resource);
    }

    /// Shows this card alone, and waits until it has risen.
    CardUI& Offer(TypeCard kind) {
        CardUI& card = Store().TUTORIAL_CreateNewCard(kind);
        session.Wait(0.6);
        return card;
    }
    // The position is read from the screen on each call, so it follows a card that has been
    // replaced or moved. With no card in view, at() throws instead of returning a wrong place.
    Vector2 CardPixel() { return See().battle->cards.at(0).at; }
    /// Where the finger is while it carries a card over a cell.
    Vector2 Below(Vector2Int index) {
        // A carried card floats above the finger, so the finger must be 9 percent of the screen
        // height below the cell it aims at. On a screen 960 high that is 86.4 pixels.
        return PixelOf(index) + Vector2(0, 0.09f * session.platform.screenSize.y);
    }
    float Light(Vector2Int index) { return Cell(index).sellect_SpriteRenderer->color.a; }

    /// How often each kind comes in a thousand draws for an empty row.
    std::map<TypeCard, int> Draws(int times = 1000) {
        Store().ShowStore();
        std::map<TypeCard, int> counts;
        for (int i = 0; i < times; ++i)
            ++counts[Store().Get_Random_CardTable().typeCard];
        return counts;
    }
    void OpenOnly(const std::set<TypeCard>& kinds) {
        for (CardSave& card : Service<CardSaver>().Get_CardSaveS())
            card.isOpenCard = kinds.contains(card.typeCard);
        Store().Init();
    }

    static constexpr int plenty = 99;
};

TEST_F(StoreTest, ARowIsThreeDifferentCards) {
    // The row is dealt at random, so a single one without duplicates would prove little.
    for (int row = 0; row < 50; ++row) {
        Store().ShowThreeCard();
        std::set<TypeCard> kinds;
        for (const CardUI* card : Store().listCardUI_activ)
            kinds.insert(card->typeCard);
        EXPECT_EQ(kinds.size(), 3u);
    }
}

TEST_F(StoreTest, TheDrawFollowsWhatTheBoardLacks) {
    std::map<TypeCard, int> bare = Draws();
    // The maps are not const because operator[] inserts a zero for a kind that was never drawn,
    // which makes the missing ones readable here.
    EXPECT_EQ(bare[Do_Expand] + bare[Sea], 0);

    Put(TypeCell::Lock, {0, 0});
    Put(TypeCell::Unit_Sword, {1, 0});
    Put(TypeCell::Res_Mill, {2, 0});
    std::map<TypeCard, int> built = Draws();
    EXPECT_GT(built[Do_Expand], 0);
    // The bounds of double and half leave room for chance. A unit on the board calls for upgrades,
    // and a mill makes another mill less likely.
    EXPECT_GT(built[UnitUpgrade_Steel], 2 * bare[UnitUpgrade_Steel]);
    EXPECT_LT(built[Res_Mill], bare[Res_Mill] / 2);
}

TEST_F(StoreTest, SmallAndEmptyPoolsStillDeal) {
    OpenOnly({Res_Tree});
    ASSERT_TRUE(Store().cardTableS_ForBattle.empty());
    // With one kind open, all the draws must yield it, and the row still gets three cards although
    // they can no longer differ.
    EXPECT_EQ(Draws()[Res_Tree], 1000);
    Store().ShowThreeCard();
    EXPECT_EQ(Store().listCardUI_activ.size(), 3u);

    // With nothing open the draw falls back on Do_Expand.
    OpenOnly({});
    EXPECT_EQ(Draws()[Do_Expand], 1000);
}

TEST_F(StoreTest, ADroppedCardIsPaidBuiltAndReplacedInItsSlot) {
    Offer(Unit_Sword);
    // The position is kept from before the drag, because the replacement must end up in exactly
    // the same place.
    const Vector2 slot = CardPixel();
    session.Drag(slot, Below({1, 0}));
    EXPECT_EQ(Cell({1, 0}).typeCell, TypeCell::Unit_Sword);
    for (const TypeRes resource : allResources)
        EXPECT_EQ(Purse(resource), plenty - PriceOf(Unit_Sword, resource));
    session.Wait(0.6);
    EXPECT_EQ(See().battle->cards.size(), 1u);
    EXPECT_EQ(CardPixel(), slot);
}

TEST_F(StoreTest, EveryCardIsDealtAndCanBeDraggedOntoSomeCell) {
    for (const CardTable& card : Service<CardSaver>().Get_CardTableALL()) {
        SCOPED_TRACE(EnumName(card.typeCard));
        // Playing a card changes the board and the purse, so each card gets a fresh match.
        NewMatch();
        LayOutGroundForEveryCard(true);
        SetPurse(plenty);
        // Ten times the usual number of draws gives the rare kinds a fair chance to appear.
        EXPECT_GT(Draws(10000)[card.typeCard], 0);

        const std::vector<CellOne*>& cells = Boards().Board(true).cellOneS;
        // The cell itself is asked whether it takes the card, so the test needs no table of its
        // own for what fits where.
        const auto target = std::ranges::find_if(
            cells, [&](const CellOne* cell) { return cell->isCanUseCard(card.typeCard); });
        ASSERT_NE(target, cells.end());
        const TypeCell before = (*target)->typeCell;
        // The card is destroyed when it is used. A Ref can report that, where a plain reference
        // would dangle.
        const Ref<CardUI> offered = Offer(card.typeCard);
        // The price must be read now, while the card still exists.
        const int wood = offered->Price(TypeRes::Res_Wood);
        session.Drag(CardPixel(), Below((*target)->posIndex));
        EXPECT_TRUE(offered.IsGone());
        EXPECT_NE((*target)->typeCell, before);
        EXPECT_EQ(Purse(TypeRes::Res_Wood), plenty - wood);
    }
}

TEST_F(StoreTest, ACardThatReachesNoFittingCellCostsNothing) {
    Put(TypeCell::Sea, {0, 0});
    const Ref<CardUI> card = Offer(Unit_Sword);
    // The card's rectangle is flipped into the coordinates of the pointer. The tap lands one pixel
    // inside its edge and must not use the card.
    const Vector2 top = session.Flipped(UiRect::Of(card->Object()).WorldRect()).min + Vector2(40, 1);
    session.Tap(top);
    // The goals are a cell that does not fit, two points away from the cells, and the card's own
    // place.
    for (const Vector2& goal : {Below({0, 0}), Vector2(3, 500), Vector2(270, 100), CardPixel()})
        session.Drag(CardPixel(), goal);
    EXPECT_TRUE(card);
    EXPECT_EQ(Boards().COUNT_TypeCell(true, TypeCell::Unit_Sword), 0);
    EXPECT_EQ(Purse(TypeRes::Res_Food), plenty);

    // Each of those drags pushed the state; none may be left on the stack.
    session.Wait(1);
    EXPECT_FALSE(First<UserAction_Card>().Object().GetInChildren<SceneState>().IsVisible());
    EXPECT_NE(Service<ISceneStateManager>().CurrentState(),
              &First<UserAction_Card>().Object().GetInChildren<SceneState>());
}

TEST_F(StoreTest, FittingCellsLightUpAndTheSameOneCanBeSelectedInTheNextDrag) {
    Put(TypeCell::Sea, {0, 0});
    Offer(Unit_Sword);
    // The second pass selects the same cell again. It would fail if the store still remembered
    // that cell as selected from the first drag.
    for (int drag = 0; drag < 2; ++drag) {
        session.Press(CardPixel());
        session.Move(Below({2, 2}));
        // The selected cell is fully lit, other fitting cells stand at 0.66, and the sea cell
        // stays dark.
        EXPECT_EQ(Light({2, 2}), 1);
        EXPECT_EQ(Light({3, 3}), 0.66f);
        EXPECT_EQ(Light({0, 0}), 0);
        session.Move(CardPixel());
        session.Release();
        EXPECT_EQ(Light({2, 2}), 0);
    }
}

TEST_F(StoreTest, TheAimFramesTheSelectedCellOnlyIfItWouldTakeTheCard) {
    const SceneObject& aim = *Boards().aim;
    Put(TypeCell::Sea, {0, 0});
    Offer(Unit_Sword);
    session.Press(CardPixel());
    session.Move(Below({0, 0}));
    EXPECT_FALSE(aim.IsActive());

    // The finger is a few pixels off the centre on purpose: the aim must sit exactly on the cell
    // and not follow the finger.
    session.Move(Below({1, 2}) + Vector2(12, 9));
    session.Wait(0.2);
    Shot("drag");
    EXPECT_TRUE(aim.IsActive());
    EXPECT_EQ(aim.Position(), Cell({1, 2}).Get_pos3());
    session.Release();
    EXPECT_FALSE(aim.IsActive());
}

TEST_F(StoreTest, TheEndOfThePhaseCancelsADrag) {
    Offer(Unit_Sword);
    session.Press(CardPixel());
    session.Move(Below({2, 2}));
    // The phase changes while the finger is still down. The release that follows must neither
    // build nor leave a light on.
    Service<IHodManager>().TrySwichHod<Hod_Battle>();
    session.Release();
    EXPECT_EQ(Cell({2, 2}).typeCell, TypeCell::Empty_Grass);
    EXPECT_EQ(Light({2, 2}), 0);
}

TEST_F(StoreTest, ACardCanBePickedUpOnlyOnceThePurseCoversIt) {
    Offer(Tower_1);
    const int price = PriceOf(Tower_1, TypeRes::Res_Wood);
    // One below the price nothing is built, and at exactly the price the tower stands. The failing
    // case comes first, so the cell is still grass for the second.
    for (const auto& [wood, outcome] :
         {std::pair{price - 1, TypeCell::Empty_Grass}, {price, TypeCell::Tower_1}}) {
        SetPurse(wood);
        session.Drag(CardPixel(), Below({2, 2}));
        EXPECT_EQ(Cell({2, 2}).typeCell, outcome);
    }
}

TEST_F(StoreTest, OpeningLandCostsEverMoreCoinsOnceThereAreCoins) {
    // This is a reference into the saver, so the assignments below switch the resource for the
    // running game.
    bool& hasCoins = Service<ResSaver>().Get_ResSave(TypeRes::Res_Coin).isOpenRes;
    hasCoins = false;
    Offer(Do_Expand).UseCard();
    EXPECT_EQ(Purse(TypeRes::Res_Coin), plenty);

    hasCoins = true;
    Offer(Sea).UseCard();
    Offer(Do_Expand).UseCard();
    // The two cards share one rising price: Sea costs 2 and the Do_Expand after it 3, which leaves
    // 99 - 5 = 94. The use before coins were open did not raise it.
    EXPECT_EQ(Purse(TypeRes::Res_Coin), plenty - 2 - 3);
    EXPECT_EQ(Purse(TypeRes::Res_Wood), plenty - PriceOf(Do_Expand, TypeRes::Res_Wood));
}

TEST_F(StoreTest, RerollDealsAfreshAndThenRestsTenSeconds) {
    const auto deals = [this] {
        // The reroll is recognised by the old first card being gone. Comparing kinds would not do,
        // since the same kind may be dealt again.
        const Ref<CardUI> old = Store().listCardUI_activ.front();
        session.Tap(See().FindButton("Reroll")->rect.Centre());
        return old.IsGone();
    };
    session.RunFrames();
    EXPECT_TRUE(deals());
    session.Wait(9.5);
    // Half a second of the ten is left, which the countdown shows rounded up as 01. The further
    // 0.6 seconds bring the total to 10.1, just past the rest.
    EXPECT_TRUE(Shows("01"));
    EXPECT_FALSE(deals());
    session.Wait(0.6);
    EXPECT_TRUE(deals());
}

TEST_F(StoreTest, CountersPopOnARiseAndCatchUpAfterBeingHidden) {
    const ResOne& counter = First<ResOne>();
    session.Wait(1);
    SetPurse(7);
    // Going from 99 to 7 is a fall and leaves the icon at its full size. The step from 7 to 8 is a
    // rise and starts the pop.
    EXPECT_EQ(counter.TFM_icon->LocalScale().x, 1);
    SetPurse(8);
    EXPECT_LT(counter.TFM_icon->LocalScale().x, 1);

    Service<ResMM>().HiedRes();
    SetPurse(9);
    Service<ResMM>().ShowRes();
    // No frame runs after ShowRes, so showing the counter must itself refresh the text.
    EXPECT_EQ(counter.myText->GetText(), "9");
}

} // namespace
} // namespace cog
