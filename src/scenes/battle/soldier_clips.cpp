/*
 * Describes how soldiers move, as clips of curves that drive their parts by name: loops for
 * standing and running, and clips that play once for the three attacks. Each clip starts from
 * Showing, which settles the dust and the slash; Blow then shapes the attacks, as Curve::Swing
 * does the loops. Key times are fractions of the clip's length. A clip is built on the first call
 * and shared from then on, so it must hold nothing that belongs to one soldier.
 */
#include "scenes/battle/soldier_clips.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace cog::soldier_clips {
namespace {

// The part needs a sprite renderer on it or below it. Only the alpha is written, so its tint is
// kept.
void SetAlpha(SceneObject& part, float alpha) {
    part.GetInChildren<SpriteRenderer>().color.a = alpha;
}

/// Every clip says how much shows of both, since it may cut another short.
AnimationClip Showing(AnimationClip clip, Curve dust, Curve slash) {
    // If Run breaks into SwordCut halfway, the slash is at full alpha, and Run's constant 0 is
    // what hides it.
    return clip.Drive("Dust", dust, SetAlpha).Drive("Slash", slash, SetAlpha);
}

/// Draws back to `windUp`, snaps to `strike`, and settles. The hit has landed already, so it is quick.
Curve Blow(float windUp, float strike, float rest = 0) {
    // `rest` is both the first and the last value, so scales must pass 1, or the part would begin
    // and end squashed flat. In the 0.42 seconds of SwordCut the weapon is back at -50 after 0.09
    // seconds, reaches 70 at 0.18 and holds it until 0.23.
    return {{0, rest},
            {0.22f, windUp, Ease::OutQuad},
            {0.42f, strike, Ease::OutCubic},
            {0.55f, strike},
            {1, rest}};
}

} // namespace

const AnimationClip& Idle() {
    static const AnimationClip clip = Showing(AnimationClip::Loop(1.1f), 0, 0)
                                          .ScaleY("Torso", Curve::Swing(1, 0.95f))
                                          .ScaleX("Torso", Curve::Swing(1, 1.03f))
                                          .Turn("Head", Curve::Swing(-1.5f, 2))
                                          .Turn("Weapon", Curve::Swing(-3, 6));
    return clip;
}

const AnimationClip& Run() {
    // The soldier faces left, so dust that moves to positive x trails behind. It has faded by 0.8,
    // which hides its jump back to the feet when the loop starts again. The legs swing against
    // each other.
    static const AnimationClip clip =
        Showing(AnimationClip::Loop(0.44f), {{0, 0.9f}, {0.3f, 0.8f}, {0.8f, 0}}, 0)
            .MoveX("Dust", Curve::Line(0, 0.7f))
            .Scale("Dust", Curve::Line(0.4f, 1))
            .MoveY("Figure", Curve::Swing(0, 0.24f, 2))
            .Turn("FrontLeg", Curve::Swing(-38, 38))
            .Turn("BackLeg", Curve::Swing(38, -38))
            .Turn("Torso", Curve::Swing(3, 10))
            .Turn("Head", Curve::Swing(1, -5, 2))
            .Turn("Weapon", Curve::Swing(-16, 10));
    return clip;
}

const AnimationClip& SwordCut() {
    // Positive x is backward: the figure draws back by 0.15, then lunges 0.4 forward. The slash is
    // at full alpha from 0.34 to 0.55, around the strike at 0.42.
    static const AnimationClip clip =
        Showing(AnimationClip::Once(0.42f), 0, {{0.22f, 0}, {0.34f, 1}, {0.55f, 1}, {0.85f, 0}})
            .Turn("Slash", {{0.22f, -35}, {0.8f, 25, Ease::OutCubic}})
            .MoveX("Figure", Blow(0.15f, -0.4f))
            .Turn("Torso", Blow(-12, 18))
            .Turn("FrontLeg", Blow(0, -30))
            .Turn("BackLeg", Blow(0, 30))
            .Turn("Weapon", Blow(-50, 70));
    return clip;
}

const AnimationClip& BowShot() {
    // The signs are opposite to those of the sword: a slight lean forward, then a recoil.
    static const AnimationClip clip = Showing(AnimationClip::Once(0.45f), 0, 0)
                                          .MoveX("Figure", Blow(-0.08f, 0.2f))
                                          .Turn("Torso", Blow(4, -12))
                                          .Turn("Head", Blow(3, -5))
                                          .MoveX("Weapon", Blow(-0.25f, 0.1f))
                                          .Turn("Weapon", Blow(-10, -24))
                                          .ScaleY("Weapon", Blow(0.85f, 1.15f, 1));
    return clip;
}

const AnimationClip& ShieldShove() {
    // The dust appears once the drawing back ends at 0.22, and is thickest at 0.4, just before the
    // shove reaches its furthest point.
    static const AnimationClip clip =
        Showing(AnimationClip::Once(0.46f), {{0.22f, 0}, {0.4f, 0.9f}, {1, 0}}, 0)
            .MoveX("Figure", Blow(0.25f, -0.5f))
            .Turn("Torso", Blow(-9, 14))
            .Turn("BackLeg", Blow(0, 40))
            .MoveX("Weapon", Blow(0.12f, -0.4f))
            .Scale("Weapon", Blow(0.95f, 1.2f, 1));
    return clip;
}

} // namespace cog::soldier_clips
