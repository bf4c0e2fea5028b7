/*
 * Shows and hides one notice through its UIJustManager with various entry and exit motions, and
 * follows both the notice and the "Notices" state. StageNotice builds the scene afresh with the
 * chosen pair of motions. Tests address the notice by `kind` through the manager and read the
 * result from the object itself. Exits run on game time but the state is released in real time, so
 * pausing the game tells the two apart.
 */
#include "feedback/feedback_test.h"
#include "feedback/notices/just_elem.h"

namespace cog {
namespace {

using namespace theme;
using Motion = TypeOneJustElem_show;
// Ties the calls to the notice: the staged element carries this kind and the manager is asked for
// the same one.
constexpr TypeUIJust kind = TypeUIJust::Notion_Red;

class NoticesTest : public FeedbackTest {
protected:
    void StageNotice(Motion show, Motion hide) {
        Stage([&](SceneObject& scene) {
            manager = &scene.AddChild("Notices").Add<UIJustManager>();
            Canvas& canvas = MakeLayer(manager->Object().AddChild("State")).canvas;
            const Sign sign = Ribbon(canvas, "Notice", "", Hue::Red, Sized({202, 49}));
            sign.plate.Object().Add<CanvasGroup>();
            notice = &sign.plate.Object().Add<OneJustElem>();
            notice->_typeUIJust = kind;
            notice->typeOneJustElem_show = show;
            notice->typeOneJustElem_hide = hide;
            notice->ToTFM = &canvas.Object().AddChild("Corner");
            notice->ToTFM->SetLocalPosition({100, 200, 0});
            notice->BindText(sign.label);
        });
    }

    // Looks at activity, scale, opacity and place together, so a notice that an interrupted exit
    // left shrunken, faded or moved away is caught. Half a pixel of tolerance absorbs rounding in
    // the position.
    bool IsFullyShown() {
        const SceneObject& object = notice->Object();
        return object.IsActive() && object.LocalScale() == Vector3(1) &&
               object.Get<CanvasGroup>().alpha == 1 &&
               glm::distance(Vector2(object.Position()), ScreenSize() / 2.0f) < 0.5f;
    }

    UIJustManager* manager = nullptr;
    OneJustElem* notice = nullptr;
};

TEST_F(NoticesTest, EveryExitEndsInactiveAndAShowInTheMiddleOfOneWins) {
    for (const Motion show : {Motion::not_, Motion::scale, Motion::fade}) {
        for (const Motion hide : {Motion::not_, Motion::scale, Motion::fade, Motion::FromToUI}) {
            SCOPED_TRACE(testing::Message() << int(show) << ' ' << int(hide));
            StageNotice(show, hide);
            // The first hide gets 0.5 s, so the next round's show arrives while the exit may still
            // be running and must restore everything. The second gets 1.1 s, enough for any of
            // these exits to finish.
            for (const float secondsHidden : {0.5f, 1.1f}) {
                manager->ShowUIJust(kind);
                RunSeconds(1.1f);
                EXPECT_TRUE(IsFullyShown());
                manager->HideUIJust(kind);
                RunSeconds(secondsHidden);
            }
            EXPECT_FALSE(notice->Object().IsActive());
        }
    }
}

TEST_F(NoticesTest, ItHidesItselfAndTheStateLeavesInRealTimeWhileTheExitIsPaused) {
    StageNotice(Motion::scale, Motion::scale);
    notice->isAutoHide = true;
    manager->ShowUIJust(kind);
    manager->UpdateParam(kind, "FIGHT", 0);
    RunSeconds(1.1f);
    SaveScreenshot("feedback_notice");

    Time::SetScale(0);
    // At 4.9 s in all the notice has hidden itself, but its exit stands still at time scale 0, so
    // it still looks complete. The state is held a little longer and is gone by 5.1 s.
    RunSeconds(3.8f);
    EXPECT_FALSE(notice->IsShow());
    EXPECT_TRUE(IsFullyShown());
    EXPECT_TRUE(IsPushed("Notices"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsPushed("Notices"));
}

TEST_F(NoticesTest, ANoticeShownAgainKeepsTheStateAndPendingChecksDieWithTheScene) {
    StageNotice(Motion::fade, Motion::FromToUI);
    // Hiding comes before any show. Whatever check this leaves pending must find the notice shown
    // again and keep the state, even 4 s later.
    manager->HideUIJust(kind);
    manager->ShowUIJust(kind);
    RunSeconds(4);
    EXPECT_TRUE(IsPushed("Notices"));
    manager->HideUIJust(kind);
    // The scene goes right after a hide, and the following 4 s give the pending check time to run
    // if it had survived.
    UnloadScene();
    RunSeconds(4);
}

} // namespace
} // namespace cog
