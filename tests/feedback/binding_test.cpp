/*
 * Checks that values reach the widgets bound to them. One path is direct: UpdateParam picks a slot
 * by the value's type and an index. The other goes through DataMainManager, whose stored values
 * the level line and the store texts display.
 */
#include "feedback/binding/store_displays.h"
#include "feedback/binding/ui_elem_extension.h"
#include "feedback/feedback_test.h"

namespace cog {
namespace {

using namespace theme;
using BindingTest = FeedbackTest;
using In = UIElemExtension::TypeParamIn;
using Shablon = UIElemExtension::Shablon;

TEST_F(BindingTest, IndexesCountWithinEachTypeAndMisfitsThrow) {
    SceneObject& scene = Boot();
    Label& text = Caption(scene, "Text", "", font::body);
    Slider& bar = ProgressBar(scene, "Bar", Hue::Green, Stretch());
    Image& image = Picture(scene, "Image", {}, Stretch(), {1, 0.5f, 0, 1});
    auto& element = scene.Add<UIElemExtension>();
    // Indexes are counted separately for each type: the float slots are text 0, bar 1 and image 2,
    // while the only int slot is text 0. The last slot pairs a sprite with a text, which fails
    // only when it is used.
    element.shablonS = {Shablon::ForText(In::Float, text), Shablon::ForText(In::Int, text),
                        Shablon::ForSlider(In::Float, bar),
                        Shablon::ForImage(In::Float, image, UIElemExtension::TypeChangeImage::color),
                        Shablon::ForText(In::Sprite_img, text)};
    element.Init();

    element.UpdateParam(3.5f, 0);
    EXPECT_EQ(text.GetText(), "3.50");
    element.UpdateParam(0.75f, 1);
    EXPECT_EQ(bar.Value(), 0.75f);
    element.UpdateParam(0.25f, 2);
    // A float sent to a colour slot changes only the alpha and keeps the image's red, green and
    // blue.
    EXPECT_EQ(image.color, (Color{1, 0.5f, 0, 0.25f}));

    element.UpdateParam(7, 0);
    // There is no second int slot and no string slot, so these two calls are ignored without an
    // error. A slot that cannot take its value, or a negative index, throws instead.
    element.UpdateParam(8, 1);
    element.UpdateParam("unbound", 0);
    EXPECT_THROW(element.UpdateParam(Sprite::White(), 0), std::out_of_range);
    EXPECT_THROW(element.UpdateParam(9, -1), std::out_of_range);
    EXPECT_EQ(text.GetText(), "7");
}

TEST_F(BindingTest, TheLevelLineShowsTheLevelWithinItsBlockOfFive) {
    const struct {
        int level;
        std::size_t current;
        const char* firstText;
        // Level 23 is in the block 21 to 25, so the first number is 21 and the current index is
        // (23 - 1) % 5 = 2. It is the fifth block but there are just two pictures, so the last one
        // is used.
        const char* picture;
    } cases[] = {
        {1, 0, "1", "hand/up"}, {5, 4, "1", "hand/up"}, {6, 0, "6", "hand/ring"}, {23, 2, "21", "hand/ring"}};

    for (const auto& [level, current, firstText, picture] : cases) {
        SCOPED_TRACE(level);
        // Each case boots a new scene, and the level is stored before the line is added, so the
        // line reads it when it first runs.
        SceneObject& scene = Boot([](SceneObject& root) { root.Add<DataMainManager>(); });
        scene.Get<DataMainManager>().SetDataMain(DataMainPeremen::nLevel, level, false);
        auto& line = scene.Add<UI_LineLevels>();
        for (int i = 0; i < 5; ++i) {
            line.levelText.push_back(&Caption(scene, "Number", "", font::body));
            line.cirkl.push_back(&Plate(scene, "Circle", {}));
            line.mesh.push_back(&Plate(scene, "Link", {}));
        }
        line.colorBack = line.colorGrey = colors::black;
        line.colorNow = colors::red;
        line.targetSprite = {Sprite::Find("hand/up"), Sprite::Find("hand/ring")};
        line.ImageTarget = &Plate(scene, "Target", {});
        RunFrames();

        for (std::size_t i = 0; i < 5; ++i) {
            // Places before the current one are black and later ones white, and only the current
            // circle is red. For level 23, links 0 and 1 are black and links 2 to 4 are white.
            const Color link = i < current ? colors::black : colors::white;
            EXPECT_EQ(line.mesh[i]->color, link);
            EXPECT_EQ(line.cirkl[i]->color, i == current ? colors::red : link);
        }
        EXPECT_EQ(line.levelText[0]->GetText(), firstText);
        EXPECT_EQ(line.ImageTarget->sprite.Name(), picture);
    }
}

TEST_F(BindingTest, AStoreTextFollowsItsOwnKeyOnly) {
    Stage([](SceneObject& scene) {
        scene.Add<DataMainManager>();
        Caption(scene, "Gems", "", font::body).Object().Add<UI_tmp>().dataMainPeremen =
            DataMainPeremen::META_Gem;
        Caption(scene, "Level", "", font::body).Object().Add<UI_nLevel>();
    });
    auto& store = engine->Scene().Get<DataMainManager>();
    // The gem text must still read 12 after the level changes, since a change to another key is
    // none of its business.
    store.SetDataMain(DataMainPeremen::META_Gem, 12, false);
    store.SetDataMain(DataMainPeremen::nLevel, 3, false);
    EXPECT_EQ(Named("Gems").Get<Text>().GetText(), "12");
    EXPECT_EQ(Named("Level").Get<Text>().GetText(), "1 Level");
}

} // namespace
} // namespace cog
