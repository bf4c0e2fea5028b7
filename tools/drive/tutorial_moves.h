#pragma once

#include "engine/core/math.h"

#include <optional>

namespace cog {

class Session;

/// A drag of the finger, in a screenshot's pixels.
struct Stroke {
    Vector2 from;
    Vector2 to;
};

/// The stroke that drops a card on a point. The card rides above the finger, which therefore ends lower.
Stroke CardStroke(const Session& session, Vector2 card, Vector2 target);

/// The stroke that the tutorial's hand is asking for; nothing between its steps, or when no tutorial runs.
std::optional<Stroke> TutorialStroke(Session& session);

/// Does what the hand asks, step by step, until the first battle begins. It may be called at any moment from
/// the game's start on. False when no tutorial has ended within `seconds` of waiting for a step.
bool PlayTutorial(Session& session, double seconds = 60);

} // namespace cog
