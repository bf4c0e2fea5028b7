/*
 * Lists a blast's boxes without repeats by walking x, then y, then z, each step outward leaving
 * one less for the next axis. A count of 2 gives the middle and its six neighbours.
 */
#include "kits/fracture/blast_shape.h"

namespace cog {

std::vector<glm::ivec3> BlastShape::Boxes(int count) const {
    if (count < 1)
        return {};
    std::vector<glm::ivec3> boxes{{0, 0, 0}};
    PoY(boxes, 0, count);
    for (int x = 1; x < count; ++x) {
        boxes.insert(boxes.end(), {{x, 0, 0}, {-x, 0, 0}});
        PoY(boxes, x, count - x);
        PoY(boxes, -x, count - x);
    }
    return boxes;
}

void BlastShape::PoY(std::vector<glm::ivec3>& boxes, int x, int count) const {
    PoZ(boxes, x, 0, count);
    // Under a fixed reach, count - y can fall below 1; PoZ then adds nothing unless z is fixed
    // too.
    for (int y = 1; y < countBoxBoom_Y.value_or(count); ++y) {
        boxes.insert(boxes.end(), {{x, y, 0}, {x, -y, 0}});
        PoZ(boxes, x, y, count - y);
        PoZ(boxes, x, -y, count - y);
    }
}

void BlastShape::PoZ(std::vector<glm::ivec3>& boxes, int x, int y, int count) const {
    for (int z = 1; z < countBoxBoom_Z.value_or(count); ++z)
        boxes.insert(boxes.end(), {{x, y, z}, {x, y, -z}});
}

} // namespace cog
