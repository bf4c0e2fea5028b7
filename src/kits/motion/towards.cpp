/*
 * Computes single bounded steps for numbers, angles and directions, landing exactly on the target
 * once it is within reach, so that callers can detect arrival by comparing.
 */
#include "kits/motion/towards.h"

#include <algorithm>
#include <cmath>

namespace cog {

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step)
        return to;
    return to - from >= 0 ? from + step : from - step;
}

float MoveTowardsAngle(float from, float to, float degrees) {
    // Wraps the difference into 0 to 360, then picks the shorter side: from 350 to 10, -340
    // becomes 20; from 10 to 350, 340 becomes -20.
    float way = std::clamp(to - from - std::floor((to - from) / 360) * 360, 0.0f, 360.0f);
    if (way > 180)
        way -= 360;
    // From 350 to 10, a step of 5 gives 355, while a step of 30 gives 10 and not 370.
    return -degrees < way && way < degrees ? to : MoveTowards(from, from + way, degrees);
}

Vector3 TurnTowards(Vector3 from, Vector3 to, float radians) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == Vector3(0) || end == Vector3(0))
        return from;
    const Vector3 normal = glm::cross(start, end);
    // Unlike an arc cosine, this form stays accurate for nearly parallel and nearly opposite
    // directions.
    if (std::atan2(glm::length(normal), glm::dot(start, end)) <= radians)
        return end * glm::length(from);

    // Between opposite directions every great circle is as good as another.
    const Vector3 axis =
        Normalized(normal) != Vector3(0) ? Normalized(normal) : LookRotation(start) * Vector3(0, 1, 0);
    return Normalized(glm::angleAxis(radians, axis) * start) * glm::length(from);
}

void LookAt(SceneObject& object, Vector3 point) {
    if (const Vector3 way = Normalized(point - object.Position()); way != Vector3(0))
        object.SetRotation(LookRotation(way));
}

} // namespace cog
