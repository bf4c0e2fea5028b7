/*
 * Feeds text commands to `RunScript` and checks the JSON answers, mostly against the widget scene,
 * whose positions the expected numbers rely on. `Run` turns each line of output into one element
 * of an array, so a test picks an answer by the position of its command. Some tests start a small
 * catalog of their own in place of the widgets.
 */
#include "drive/script.h"
#include "drive/support/game_test.h"
#include "drive/widget_scene.h"
#include "engine/core/log.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/loading/scene_manager.h"
#include "foundation/store/data_main_manager.h"
#include "scenes/surviving/surviving_context.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace cog {
namespace {

using nlohmann::json;

class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        // Set before the scene starts, so that one script unit is one unit of the layout in
        // `WidgetCatalog`.
        session.platform.screenSize = {360, 640};
        Start(WidgetCatalog());
    }

    /// The answers to the script.
    json Run(const std::string& script, bool shouldSucceed = true) {
        // Remarks and blank lines get no answer and must not be counted when indexing. An output
        // line that is not valid JSON makes `json::parse` throw, which fails the test.
        std::istringstream in(script);
        std::stringstream out;
        EXPECT_EQ(RunScript(session, in, out), shouldSucceed) << out.str();
        json answers = json::array();
        for (std::string line; std::getline(out, line);)
            answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(ScriptTest, LookTellsWhatIsWhereFromTheTopLeft) {
    const json look = Run("wait 0.1\nlook").at(1);
    // Rects are left, top, width and height: a button centred at (180, 100) and 200 x 60 in size
    // starts at (80, 70).
    EXPECT_EQ(look["buttons"], json::parse(R"([
        {"name": "Open", "text": "Tap me", "rect": [80, 70, 200, 60], "enabled": true},
        {"name": "Locked", "text": "", "rect": [80, 370, 200, 60], "enabled": false}])"));
    // "Tap me" and the witness's "started"; the input field's empty label is not listed.
    ASSERT_EQ(look["texts"].size(), 2u);
    EXPECT_EQ(look["texts"][1]["text"], "started");
    EXPECT_NEAR(look["texts"][1]["rect"][1].get<int>(), 500, 30);
}

TEST_F(ScriptTest, LookNamesTheOpenWindowsAndSeesTheLoadingCover) {
    const auto scene = [](SceneObject& root) {
        root.Add<SceneStateManager>();
        root.Add<WindMetaMM>();
        // Two windows exist but one is opened, so the answer must name the open one and leave out
        // the other.
        for (const TypeWindMeta kind : {TypeWindMeta::Wind_Chest, TypeWindMeta::NoInter}) {
            SceneObject& window = root.AddChild("Window");
            window.MakeContext();
            window.Add<SceneState>();
            window.Add<WindMetaOne_Std>().typeWindMeta = kind;
        }
    };
    Start({SurvivingContext(), {{"Windows", scene}, {"Next"}}});
    Service<WindMetaMM>().Init();
    Service<WindMetaMM>().OpenWind(TypeWindMeta::NoInter);
    EXPECT_EQ(Run("look").at(0)["windows"], json::array({"NoInter"}));

    Service<ISceneManager>().LoadSceneAsync(1);
    // The first look falls while the cover is up, the second 2 seconds later, when it has gone and
    // scene 1 is there.
    const json answers = Run("wait 0.5\nlook\nwait 2\nlook");
    EXPECT_EQ(answers[1]["loading"], true);
    EXPECT_EQ(answers[3]["loading"], false);
    EXPECT_EQ(answers[3]["scene"], 1);
}

TEST_F(ScriptTest, StoreListsEveryKeyAndOutlastsARestart) {
    const SceneCatalog catalog{SurvivingContext(), {{"Empty"}}};
    Start(catalog);
    session.RunFrames();
    Service<IDataMainManager>().SetDataMain(DataMainPeremen::nLevel, 7, true);
    Start(catalog);
    const json store = Run("store").at(0)["store"];
    // Just one key was set, yet the answer must list as many as the dictionary holds.
    EXPECT_EQ(store.size(), DataMain::dictionary().size());
    EXPECT_EQ(store["nLevel"], 7);
}

TEST_F(ScriptTest, TheFingerAndTheKeyboardReachTheWidgets) {
    Run("wait 0.1\ntap 180 100");
    EXPECT_TRUE(Shows("clicked"));
    // The slider spans x = 80 to 280, so letting go at 240 gives (240 - 80) / 200 = 0.8.
    Run("press 100 200\nmove 150 200\nmove 240 210\nrelease");
    EXPECT_TRUE(Shows("slid to 0.8"));
    Run("tap 180 300\ntype Zoë  the 1st!\r\nbackspace");
    // Compared in full, as `Shows` would accept a part and miss a stray carriage return. The
    // double space stays, and the backspace has removed the "!". The witness's label is the last
    // text in the scene.
    EXPECT_EQ(See().texts.back().text, "typed Zoë  the 1st");
    TapButton("Tap me");
    EXPECT_TRUE(Shows("clicked"));
}

TEST_F(ScriptTest, TimePassesOnlyByCommands) {
    const std::int64_t before = Time::UtcTicks();
    // The four answers are for `wait`, `clock`, `net` and `look`. Waiting 2 seconds runs 120
    // frames, while `clock` moves the UTC time without running any, hence 3602 seconds in all.
    EXPECT_EQ(Run("# a remark\n\n \t\nwait 2\nclock 3600\nnet off\nlook").size(), 4u);
    EXPECT_EQ(Time::Frame(), 120);
    EXPECT_EQ((Time::UtcTicks() - before) / ticksPerSecond, 3602);
    EXPECT_EQ(session.platform.Reachability(), NetworkReachability::NotReachable);
}

TEST_F(ScriptTest, ABadCommandIsRefusedWithoutEffectAndTheScriptGoesOn) {
    // The bytes that are not UTF-8 also check that the refusal itself is still valid JSON, since
    // `Run` parses it.
    for (const std::string bad : {"dance", "\xff\xfe", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1s",
                                  "wait 1 2", "tap 1", "tap 1 inf", "release now", "type", "clock -5",
                                  "net maybe", "button Nothing", "shot", "shot /no/such/x.png"}) {
        const json answers = Run(bad + "\nlook", false);
        EXPECT_EQ(answers.at(0)["ok"], false) << bad;
        EXPECT_NE(answers.at(0).at("error"), "") << bad;
        EXPECT_EQ(answers.at(1)["ok"], true) << bad;
    }
    // Neither the refused waits nor the looks may have advanced the game by a frame.
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(ScriptTest, AnswersCountTheLoggedErrors) {
    // Compared with an earlier count, so errors logged before this point do not matter.
    const int before = Run("look").at(0)["errors"];
    Log::Error("on purpose");
    EXPECT_EQ(Run("look").at(0)["errors"], before + 1);
    TakeErrors();
}

TEST_F(ScriptTest, ShotAndBenchDraw) {
    // The space in the name checks that `shot` takes the rest of its line as the path.
    const auto file = dataFolder.Path() / "a picture.png";
    const json bench = Run(fmt::format("shot {}\nbench 0.5", file.string())).at(1);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    EXPECT_EQ(bench["frames"], 30);
    EXPECT_EQ(bench["draw_calls"], 1);
#if !__has_feature(address_sanitizer) // Which counts the graphics driver's too.
    EXPECT_EQ(bench["allocations"], 0);
#endif
    EXPECT_GT(bench["draw_ms"]["median"], 0);
}

} // namespace
} // namespace cog
