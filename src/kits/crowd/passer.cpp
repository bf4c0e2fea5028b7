/*
 * Moves a pedestrian either along a chain of zones at a run or between random points of one zone
 * at a walk. Waking builds the model and its props once; Run or Walk then places the passer, aims
 * it and picks an animation. Each update advances it, and arrival chooses the next point. A run
 * ends in Dispose at the last zone, whereas a walk goes on until Dispose is called from elsewhere.
 */
#include "kits/crowd/passer.h"

#include "engine/mesh/mesh_renderer.h"
#include "foundation/helpers/rand.h"
#include "kits/motion/towards.h"

#include <fmt/format.h>

namespace cog {
namespace {

constexpr float SPEED_RUN_MIN = 5, SPEED_RUN_MAX = 9;
constexpr float SPEED_WALK_MIN = 1, SPEED_WALK_MAX = 3;
/// The squared distances at which a point counts as reached.
constexpr float runnerArrival = 0.2f, walkerArrival = 0.1f;

constexpr int COUNT_ANIM_STAND = 4, COUNT_ANIM_WALK = 1, COUNT_ANIM_WALKSHIT = 1, COUNT_ANIM_RUN = 6;
constexpr AnimationParameter anim_Stand = "Stand";
constexpr AnimationParameter anim_Walk = "Walk";
constexpr AnimationParameter anim_WalkShit = "WalkShit";
constexpr AnimationParameter anim_Run = "Run";
constexpr AnimationParameter anim_toBegin = "toBegin";

constexpr std::string_view leftHand =
    "BN_Hip/BN_Spine01/BN_Spine02/BN_L_Shoulder/BN_L_UpperArm/BN_L_ForeArm/BN_L_Hand/ND_L_HandEnd";
constexpr std::string_view rightHand =
    "BN_Hip/BN_Spine01/BN_Spine02/BN_R_Shoulder/BN_R_UpperArm/BN_R_ForeArm/BN_R_Hand/ND_R_HandEnd";

/// Follows a path of children's names; throws when one is missing.
SceneObject& Bone(SceneObject& from, std::string_view path) {
    // Takes one name per call and recurses on the rest: "a/b" looks for child a, then for b below
    // it. Without a slash, find returns npos and substr yields the whole rest as the last name.
    // The first child of a matching name is followed, with no return to a later namesake.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (SceneObject* child : from.Children())
        if (child->name == name)
            return slash == std::string_view::npos ? *child : Bone(*child, path.substr(slash + 1));
    throw std::logic_error(fmt::format("{} has no bone {}", from.Path(), name));
}

} // namespace

void Passer::OnWake() {
    SceneObject& model = diContainer->Instantiate(Rand::Arr(ModelS), &Object());
    model.SetLocalPosition(Vector3(0));
    passer_animator = model.GetInChildren<AnimationController>();
    // Speeds and props are drawn once, on waking, so a passer keeps them through later runs and
    // walks.
    SPEED_RUN = Rand::Float(SPEED_RUN_MIN, SPEED_RUN_MAX);
    SPEED_WALK = Rand::Float(SPEED_WALK_MIN, SPEED_WALK_MAX);
    bonus = Rand::Arr(std::array{Bonus::not_, Bonus::sword, Bonus::spear, Bonus::axe});
    isBonusShit = Rand::Bool(50);
    // Needs bonus and isBonusShit to be drawn already. The props are hidden afterwards, until Walk
    // shows them.
    Bonus_Init(model);
    Bonus_Hide();
}

void Passer::Bonus_Init(SceneObject& model) {
    if (isBonusShit) {
        // Taken first, since the shield may come before the body in the model.
        const SharedMaterial livery = model.GetInChildren<MeshRenderer>().Materials().at(0);
        BonusShit = diContainer->Instantiate(PrefabBonusShit, &Bone(model, leftHand));
        BonusShit->GetInChildren<MeshRenderer>().SetMaterial(livery);
    }
    if (const Template* prop = RightHandProp())
        Bonus1 = diContainer->Instantiate(*prop, &Bone(model, rightHand));
}

const Template* Passer::RightHandProp() const {
    switch (bonus) {
    case Bonus::sword: return &PrefabBonusSword;
    case Bonus::spear: return &PrefabBonusSpear;
    case Bonus::axe: return &PrefabBonusAxe;
    case Bonus::not_: break;
    }
    // No template means that Bonus1 stays null, which SetPropsActive skips.
    return nullptr;
}

void Passer::SetPropsActive(bool active) {
    for (const Ref<SceneObject>& prop : {Bonus1, BonusShit})
        if (prop)
            prop->SetActive(active);
}

void Passer::Run(ZonaPasser& fromZP, ZonaPasser& toZP) {
    I_TO_ZonaPasser = toZP;
    // The position is set before HeadFor, which turns the object from where it stands towards the
    // target.
    Object().SetPosition(fromZP.RandomPoint());
    HeadFor(toZP.RandomPoint());
    // Anim reads this, so it must be set first.
    doing = Doing::run;
    isDoingRun = true;
    Anim();
}

void Passer::Walk(ZonaPasserWalk& ZPW) {
    I_ZonaPasserWalk = ZPW;
    Object().SetPosition(ZPW.Get_RanPosMir());
    HeadFor(ZPW.Get_RanPosMir());
    doing = Doing::walk;
    isDoingWalk = true;
    Anim();
    Bonus_Show();
}

void Passer::Anim() {
    if (doing == Doing::run)
        passer_animator->SetInteger(anim_Run, Rand::Int(1, COUNT_ANIM_RUN + 1));
    else if (doing == Doing::stand)
        passer_animator->SetInteger(anim_Stand, Rand::Int(0, COUNT_ANIM_STAND + 1));
    else if (isBonusShit)
        passer_animator->SetInteger(anim_WalkShit, Rand::Int(1, COUNT_ANIM_WALKSHIT + 1));
    else
        passer_animator->SetInteger(anim_Walk, Rand::Int(1, COUNT_ANIM_WALK + 1));
}

void Passer::Do(IOnUpdate::Tag, float timeDelta) {
    if (isDoingRun) {
        // The limits are squared distances: 0.2 is reached at about 0.45 units and 0.1 at about
        // 0.32. At speed 5 and a frame of 0.02 seconds, a runner's step is 0.1 units.
        if (Advance(SPEED_RUN * timeDelta) < runnerArrival)
            RunOn();
    } else if (isDoingWalk) {
        if (Advance(SPEED_WALK * timeDelta) < walkerArrival)
            HeadFor(I_ZonaPasserWalk->Get_RanPosMir());
    }
}

float Passer::Advance(float step) {
    const Vector3 position = MoveTowards(Object().Position(), pointFinish, step);
    Object().SetPosition(position);
    // Measured after the move, so arrival is noticed in the same update. The squared length spares
    // a root.
    return SquaredLength(pointFinish - position);
}

void Passer::HeadFor(Vector3 point) {
    pointFinish = point;
    LookAt(Object(), point);
}

void Passer::RunOn() {
    // Copied before I_TO_ZonaPasser changes, as the successor belongs to the zone just reached. An
    // end zone, or one without a successor, finishes the run.
    const Ref<ZonaPasser> next = I_TO_ZonaPasser->Best_ZonaPasser;
    if (I_TO_ZonaPasser->isZonaEnd || !next)
        return Dispose();
    HeadFor(next->RandomPoint());
    I_TO_ZonaPasser = next;
}

void Passer::Dispose() {
    // Clearing both flags makes later updates do nothing, so they cannot touch the zones that are
    // set to null below.
    isDoingRun = isDoingWalk = false;
    doing = Doing::stand;
    pointFinish = Vector3(0);
    I_TO_ZonaPasser = nullptr;
    I_ZonaPasserWalk = nullptr;
    Bonus_Hide();
    for (const AnimationParameter activity : {anim_Stand, anim_Walk, anim_Run})
        passer_animator->SetInteger(activity, 0);
    passer_animator->SetTrigger(anim_toBegin);
    // The base class is called last, when the targets are cleared and the props hidden.
    AbstractPasser::Dispose();
}

} // namespace cog
