/*
 * Keeps a Box2D body and its scene object in step, in both directions. OnEnable creates the body
 * from the object's transform and OnDisable hands it back to the world. Ahead of a physics step,
 * PrepareStep takes over moves made from outside, rebuilds outdated shapes and records the
 * starting pose. Present then writes a pose between that one and the body's latest to the object.
 * After such a write the transform is noted in `seen`, so that the next comparison does not take
 * it for an outside move.
 */
#include "engine/physics2d/body2d.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/world2d.h"

namespace cog {
namespace {

b2BodyType ToBox(BodyType type) {
    return type == BodyType::Dynamic     ? b2_dynamicBody
           : type == BodyType::Kinematic ? b2_kinematicBody
                                         : b2_staticBody;
}

Vector3 PoseOf(const b2Body& body) {
    return {FromBox(body.GetPosition()), body.GetAngle()};
}

float AngleOf(const SceneObject& object) {
    const Vector3 right = object.Right();
    return std::atan2(right.y, right.x);
}

Vector2 ParentPosition(const SceneObject& object) {
    return object.Parent() ? object.Parent()->Position() : Vector3(0);
}

} // namespace

void Body2D::SetType(BodyType newType) {
    // Without a body the type is only stored, and OnEnable reads it.
    if (std::exchange(type, newType) == newType || !body)
        return;
    body->SetType(ToBox(type));
    // Box2D recomputes the mass from the shapes when the type changes, so ours must be put back.
    ApplyMass();
}

void Body2D::SetMass(float newMass) {
    // Box2D would take a mass of 0 as 1, so 0 becomes 0.0001 here.
    mass = std::max(newMass, 1e-4f);
    if (body)
        ApplyMass();
}

Vector2 Body2D::Position() const {
    // After an outside move the object is ahead of the body until the next FollowTransform.
    return body && !WasMoved() ? FromBox(body->GetPosition()) : Vector2(Object().Position());
}

Vector2 Body2D::Velocity() const {
    return body ? FromBox(body->GetLinearVelocity()) : startVelocity;
}

void Body2D::SetVelocity(Vector2 velocity) {
    if (body)
        body->SetLinearVelocity(ToBox(velocity));
    else
        startVelocity = velocity;
}

float Body2D::AngularVelocity() const {
    return body ? glm::degrees(body->GetAngularVelocity()) : startSpin;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (body)
        body->SetAngularVelocity(glm::radians(degreesPerSecond));
    else
        startSpin = degreesPerSecond;
}

void Body2D::OnEnable() {
    b2BodyDef definition;
    definition.type = ToBox(type);
    definition.position = ToBox(Object().Position());
    definition.angle = AngleOf(Object());
    definition.fixedRotation = !isTurnedByContacts;
    definition.linearDamping = drag;
    body = World2D::Current().Add(*this, definition);
    // The body exists by now, so these calls reach it. The stored values are used up, and enabling
    // again starts at rest unless new ones are set meanwhile.
    SetVelocity(std::exchange(startVelocity, {}));
    SetAngularVelocity(std::exchange(startSpin, 0));
    // Equal poses leave the first Present nothing to blend from.
    previousPose = shownPose = PoseOf(*body);
    needsShapes = true;
    NoteTransform();
}

void Body2D::OnDisable() {
    // The pointer is cleared before Remove runs, because Remove delivers contact reports and a
    // listener may use this component.
    if (body)
        World2D::Current().Remove(*this, *std::exchange(body, nullptr));
}

bool Body2D::WasMoved() const {
    // Only x and y are compared, so a change of z is not a move.
    return Vector2(Object().LocalPosition()) != seen.localPosition ||
           ParentPosition(Object()) != seen.parentPosition;
}

void Body2D::NoteTransform() {
    seen = {Object().LocalPosition(), ParentPosition(Object()), Object().LocalRotation()};
}

void Body2D::FollowTransform() {
    const bool wasMoved = WasMoved();
    const bool wasTurned = Object().LocalRotation() != seen.localRotation;
    if (!wasMoved && !wasTurned)
        return;
    Vector3 pose = PoseOf(*body);
    // Both poses jump along, so the object does not slide from its old place. The body's angle is
    // kept unless the object was turned too.
    if (wasMoved)
        previousPose = shownPose = pose = {Vector2(Object().Position()), pose.z};
    if (wasTurned)
        previousPose.z = shownPose.z = pose.z = AngleOf(Object());
    body->SetTransform(ToBox(pose), pose.z);
    // Setting the transform does not wake a sleeping body.
    body->SetAwake(true);
    NoteTransform();
}

void Body2D::PrepareStep() {
    FollowTransform();
    if (needsShapes || shapesLayer != Object().layer)
        MakeShapes();
    // Taken after FollowTransform, so that blending starts from where the object was put.
    previousPose = PoseOf(*body);
}

void Body2D::MakeShapes() {
    needsShapes = false;
    shapesLayer = Object().layer;
    // Destroying a fixture ends its contacts, and those ends are reported once the step is over.
    while (b2Fixture* old = body->GetFixtureList())
        body->DestroyFixture(old);
    for (const auto& component : Object().Components()) {
        const auto* collider = dynamic_cast<const Collider2D*>(component.get());
        if (!collider || !collider->IsRunning())
            continue;
        b2FixtureDef fixture;
        // With density 1 the mass equals the area, which gives ApplyMass a spread to scale.
        fixture.density = 1;
        fixture.friction = collider->friction;
        fixture.isSensor = collider->isTrigger;
        collider->AddShape(*body, fixture, Object().WorldScale());
    }
    ApplyMass();
    body->SetAwake(true);
}

void Body2D::ApplyMass() {
    // The shapes say how the mass is spread, not how much there is.
    body->ResetMassData();
    b2MassData spread;
    body->GetMassData(&spread);
    // Inertia grows in step with mass: shapes of mass 2 and inertia 0.5 give 1.5 for a mass of 6.
    // The check on the mass avoids dividing by zero for a body without shapes or one that is not
    // dynamic.
    spread.I = spread.mass > 0 && isTurnedByContacts ? spread.I * mass / spread.mass : 0;
    spread.mass = mass;
    body->SetMassData(&spread);
}

void Body2D::Present(float blend) {
    // Must come first, or the write below would undo an outside move.
    FollowTransform();
    // A blend of 0 gives the pose before the step and 1 the latest: from x = 2 to x = 4, a blend
    // of 0.25 shows 2.5.
    const Vector3 pose = previousPose + (PoseOf(*body) - previousPose) * blend;
    if (pose == shownPose)
        return;
    SceneObject& object = Object();
    // Most bodies stand in a plain folder of an object, which spares them the walk up the tree.
    if (!object.Parent() || object.Parent()->WorldMatrix() == Matrix(1))
        object.SetLocalPosition({pose.x, pose.y, object.LocalPosition().z});
    else
        object.SetPosition({pose.x, pose.y, object.Position().z});
    // Writing the angle resets the object's other two, so it is left out while the body does not
    // turn.
    if (pose.z != shownPose.z)
        object.SetEuler({0, 0, glm::degrees(pose.z)});
    shownPose = pose;
    NoteTransform();
}

} // namespace cog
