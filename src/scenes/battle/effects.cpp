/*
 * Builds the pool service and, below it, a child for each burst of particles and each kind of
 * arrow. Every such child carries a pool element that names its kind and count. A burst is put
 * together from style builders such as Sparks and Smoke, whose results pass through Emit to become
 * emitters on objects of their own. The order of the Emit calls matters, as it decides what covers
 * what.
 */
#include "scenes/battle/effects.h"

#include "engine/particles/particle_emitter.h"
#include "foundation/pools/pool_elements.h"
#include "foundation/pools/pool_manager.h"
#include "scenes/battle/stage.h"
#include "scenes/theme/palette.h"

namespace cog {
namespace {

using namespace theme;

/// Units are placed by their feet, and hit at this height.
constexpr Vector2 chest{0, 48};

/// Keeps an arrow's picture at chest height, whichever way it flies.
class ArrowElem : public OnePoolElem {
public:
    // Sets a world position, since a local offset would turn with the arrow and point sideways for
    // one that flies up. It is set once for each showing, so the arrow must be placed and turned
    // before it is shown; if turned later, the picture would swing around it.
    void OnShow() override { picture->SetPosition(Object().Position() + stage::World(chest)); }

    SceneObject* picture = nullptr;
};

/// Springs up, and shrinks away at the end.
const Curve pop{{0, 0.3f}, {0.25f, 1, Ease::OutBack}, {0.6f, 1}, {1, 0, Ease::InQuad}};
// It ends at full size, so whatever uses it must fade out by its alpha, as Shockwave does.
const Curve swell{{0, 0.4f}, {1, 1, Ease::OutCubic}};

/// Later emitters are drawn over earlier ones.
void Emit(SceneObject& effect, Vector2 offset, std::initializer_list<const char*> sprites,
          ParticleStyle style, SortingLayer layer = SortingLayer::Effects) {
    for (const char* name : sprites)
        style.sprites.push_back(Sprite::Find(name));
    stage::Spot(effect, "Emitter", offset).Add<ParticleEmitter>(std::move(style)).sortingLayer = layer;
}

ParticleStyle Sparks(int count, Between speed, Color color) {
    return {.burst = count,
            .lifetime = {0.2f, 0.35f},
            .radius = 0.5f,
            .speed = speed,
            .drag = 5,
            .size = {0.7f, 1.1f},
            .facesMotion = true,
            .color = color};
}

// Negative gravity lets the smoke rise, while drag brakes the first burst. Alpha stays at 1
// because `pop` already shrinks each puff to nothing.
ParticleStyle Smoke(int count, Between speed, Between size, Between lifetime) {
    return {.burst = count,
            .lifetime = lifetime,
            .radius = 0.6f,
            .speed = speed,
            .gravity = -4,
            .drag = 5,
            .size = size,
            .sizeOverLife = pop,
            .angle = {-30, 30},
            .spin = {-60, 60},
            .alphaOverLife = 1};
}

/// Thrown up, to tumble down again.
ParticleStyle Tumbling(int count, Between speed, Between size) {
    // Headings from 25 to 155 degrees make a fan around straight up, so no piece starts downward.
    // Leaving drag aside, one thrown up at 13 turns back after 13 / 32, about 0.4 seconds, which
    // is within even the shortest lifetime of 0.55.
    return {.burst = count,
            .lifetime = {0.55f, 0.8f},
            .heading = {25, 155},
            .speed = speed,
            .gravity = 32,
            .size = size,
            .sizeOverLife = pop,
            .angle = {0, 360},
            .spin = {-420, 420},
            .alphaOverLife = 1};
}

// A single picture, turned at random so that repeated blasts do not look alike.
ParticleStyle Blast(float seconds, Between size) {
    return {.burst = 1,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = pop,
            .angle = {0, 360},
            .alphaOverLife = 1};
}

ParticleStyle Shockwave(float seconds, float size) {
    return {.burst = 1,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = swell,
            .color = palette::cream,
            .alphaOverLife = Curve::Line(0.9f, 0)};
}

// Headings of 10 and 170 degrees mirror each other, so one puff of dust leaves to each side. The
// dust goes to the Ground layer, apart from the sparks.
void Attack(SceneObject& effect) {
    for (const float side : {10.0f, 170.0f})
        Emit(effect, {0, 4}, {"fx/dust"},
             {.burst = 1, .lifetime = 0.4f, .heading = side, .speed = 7, .drag = 4, .sizeOverLife = pop},
             SortingLayer::Ground);
    Emit(effect, chest, {"fx/spark"}, Sparks(4, {9, 13}, colors::white));
}

void Hit(SceneObject& effect) {
    Emit(effect, chest, {"fx/spark"}, Sparks(7, {12, 18}, palette::gold));
    Emit(effect, chest, {"fx/hit"}, Blast(0.28f, {1, 1.25f}));
}

void Death(SceneObject& effect) {
    Emit(effect, chest, {"fx/ring"}, Shockwave(0.35f, 1.3f));
    Emit(effect, chest, {"fx/smoke"}, Smoke(5, {4, 7}, {0.55f, 0.85f}, {0.4f, 0.6f}));
    Emit(effect, chest, {"fx/star"}, Tumbling(4, {9, 13}, {0.6f, 0.95f}));
}

// Bursts from the effect's own origin and not from chest height. The ring is emitted first and
// lies at the back; the debris comes last and lies in front.
void Dynamite(SceneObject& effect) {
    Emit(effect, {}, {"fx/ring"}, Shockwave(0.45f, 2.4f));
    Emit(effect, {}, {"fx/smoke"}, Smoke(9, {7, 13}, {0.7f, 1.15f}, {0.6f, 0.9f}));
    Emit(effect, {}, {"fx/spark"}, Sparks(12, {20, 30}, palette::gold));
    Emit(effect, {}, {"fx/explosion"}, Blast(0.42f, 0.85f));
    Emit(effect, {}, {"fx/debris_stone", "fx/debris_wood", "fx/debris_gear"},
         Tumbling(10, {10, 17}, {0.8f, 1.2f}));
}

template <class Element>
Element& Pooled(SceneObject& object, TypePool kind, int count) {
    auto& element = object.Add<Element>();
    element._typePool = kind;
    element._countPool = count;
    return element;
}

void AddEffect(SceneObject& pools, std::string name, TypePool kind, int count, float seconds,
               void (*emitters)(SceneObject&)) {
    // The recipe holds copies of the arguments, so it stays valid however late it is run.
    pools.AddChild(std::move(name), [=](SceneObject& effect) {
        Pooled<PSPoolElem>(effect, kind, count).timeHide = seconds;
        emitters(effect);
    });
}

void AddArrow(SceneObject& pools, TypePool kind, int count, Sprite sprite) {
    pools.AddChild("Arrow", [=](SceneObject& arrow) {
        // Order -1 puts arrows behind anything of order 0 in the same layer.
        Pooled<ArrowElem>(arrow, kind, count).picture =
            &stage::Prop(arrow, "Picture", sprite, {SortingLayer::Effects, -1}).Object();
    });
}

} // namespace

void AddEffects(SceneObject& scene) {
    SceneObject& pools = scene.AddChild("Pools");
    pools.Add<PoolManager>();
    // The seconds equal the longest lifetime among an effect's emitters: 0.4 for the dust here,
    // 0.35 for the sparks of a hit, 0.8 for the stars of a death and 0.9 for the smoke of the
    // dynamite. A shorter time would cut particles off, so change both together.
    AddEffect(pools, "Attack", TypePool::PX_attak, 24, 0.4f, Attack);
    AddEffect(pools, "Hit", TypePool::FX_StarBoom2, 16, 0.35f, Hit);
    AddEffect(pools, "Death", TypePool::FX_StarBoom, 24, 0.8f, Death);
    AddEffect(pools, "Dynamite", TypePool::FX_BoomForBuild, 2, 0.9f, Dynamite);
    AddArrow(pools, TypePool::arrow1, 64, Sprite::Find("units/arrow"));
    AddArrow(pools, TypePool::arrow2, 24, Sprite::Find("units/arrow_mag"));
}

} // namespace cog
