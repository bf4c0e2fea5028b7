/*
 * Feeds handmade SDL events to the translator and reads the pointer that results, showing that
 * mouse and touch share one pointer held by a single button or finger. Send translates the event
 * before it begins the frame, so that the pointer read afterwards reflects it.
 */
#include "platform/desktop/input_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace cog {
namespace {

/// A screen of 100 x 200 in a window that shows it twice as large, with a bar of 100 on either side.
class InputTranslatorTest : public testing::Test {
protected:
    const Pointer& Send(const SDL_Event& event) {
        translator.Translate(event, {100, 200}, {400, 400});
        input.BeginFrame();
        return input.GetPointer();
    }

    const Pointer& Mouse(Uint32 type, Uint8 button, int x = 0, int y = 0) {
        return Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    const Pointer& Finger(Uint32 type, SDL_FingerID finger, float x = 0, float y = 0) {
        return Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    Input input;
    InputTranslator translator{input};
};

TEST_F(InputTranslatorTest, TheLeftButtonIsAFingerThatLiftsWhenTheWindowLosesTheFocus) {
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT).isHeld);
    const Pointer pressed = Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 40);
    EXPECT_TRUE(pressed.wasPressed);
    // (120 - 100) / 2 = 10 across, and 200 - 40 / 2 = 180 up, since the screen's y grows upwards.
    EXPECT_LT(glm::distance(pressed.position, {10, 180}), 0.5f);
    EXPECT_TRUE(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT).isHeld);
    // The button's release may go to another window, so losing the focus has to lift the pointer.
    EXPECT_TRUE(Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}).wasReleased);
}

TEST_F(InputTranslatorTest, TheFirstFingerKeepsThePointerUntilItLifts) {
    // SDL gives fingers as fractions of the window: 0.5 * 400 = 200, less the bar and halved, is
    // 50; 0.25 * 400 = 100 gives 200 - 50 = 150.
    EXPECT_EQ(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f).position, Vector2(50, 150));
    Finger(SDL_FINGERDOWN, 8);
    Finger(SDL_FINGERMOTION, 8);
    // Neither a second finger nor the mouse may move the pointer while the first finger holds it.
    Send({.motion = {.type = SDL_MOUSEMOTION}});
    EXPECT_TRUE(Finger(SDL_FINGERUP, 8).isHeld);
    EXPECT_EQ(input.GetPointer().position, Vector2(50, 150));
    EXPECT_EQ(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f).position, Vector2(100, 100));
    EXPECT_TRUE(Finger(SDL_FINGERUP, 7).wasReleased);
}

} // namespace
} // namespace cog
