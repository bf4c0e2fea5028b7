/*
 * Feeds SDL's mouse, touch, key and text events to the engine as one pointer, key states and typed
 * characters. `Translate` converts window positions to the logical screen and passes each event on
 * by its type. `Press`, `Move` and `Release` share `holder`, the contact that owns the pointer: a
 * press takes it only when it is free, and only its owner's release frees it.
 */
#include "platform/desktop/input_translator.h"

#include "platform/gl/letterbox.h"

#include <SDL.h>

namespace cog {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    // The cast relies on `Key` numbering letters by their capitals: `SDLK_c` is 99, and 65 + 99 -
    // 97 gives 67, which is 'C'.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>('A' + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(code);
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
    }
}

} // namespace

void InputTranslator::Translate(const SDL_Event& event, Vector2Int screen, Vector2Int window) {
    const auto toScreen = [&](Vector2 at) {
        // SDL counts y down from the top, so it is turned over first: in a window 640 high, 10
        // becomes 630.
        return Letterbox(screen, window).ToScreen({at.x, window.y - at.y});
    };
    const auto pixelCentre = [&](int x, int y) { return toScreen(Vector2(x, y) + 0.5f); };
    const auto finger = [&] { return Contact{event.tfinger.touchId, event.tfinger.fingerId}; };
    // SDL gives touches as fractions of the window, from 0 to 1, unlike the mouse's whole pixels.
    const auto fingertip = [&] { return toScreen({event.tfinger.x * window.x, event.tfinger.y * window.y}); };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Press(mouse, pixelCentre(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Release(mouse);
        break;
    case SDL_MOUSEMOTION: Move(mouse, pixelCentre(event.motion.x, event.motion.y)); break;
    case SDL_FINGERDOWN: Press(finger(), fingertip()); break;
    case SDL_FINGERMOTION: Move(finger(), fingertip()); break;
    case SDL_FINGERUP: Release(finger()); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ChangeKey(event); break;
    case SDL_WINDOWEVENT:
        // The release will go to another window.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && holder)
            Release(*holder);
        break;
    }
}

void InputTranslator::Press(Contact contact, Vector2 position) {
    if (holder)
        return;
    holder = contact;
    input.PressPointer(position);
}

void InputTranslator::Move(Contact contact, Vector2 position) {
    // While nothing is held the mouse stands in as the owner, so it can hover; a finger moves the
    // pointer only while it holds it.
    if (holder.value_or(mouse) == contact)
        input.MovePointer(position);
}

void InputTranslator::Release(Contact contact) {
    // An empty `holder` equals no contact, so a button that lifts after the focus was lost does
    // not release the pointer twice.
    if (holder != contact)
        return;
    holder.reset();
    input.ReleasePointer();
}

void InputTranslator::ChangeKey(const SDL_Event& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const std::optional<Key> key = ToKey(event.key.keysym.sym);
    if (key)
        input.SetKey(*key, isDown);
    // SDL sends no text event for Backspace or Enter, so they are typed here as control
    // characters. A held key repeats its down event, and so types again.
    if (isDown && event.key.keysym.sym == SDLK_BACKSPACE)
        input.Type("\b");
    if (isDown && key == Key::Enter)
        input.Type("\n");
}

} // namespace cog
