#pragma once

#include "engine/core/ref.h"
#include "engine/mesh/mesh.h"

#include <optional>

namespace cog {

/// The geometry of a floor: a large square frame of four quads around a patch of small cells, which can be
/// laid out again elsewhere. A point keeps its vertex slot, and so its height, while it stays in the layout.
///
/// `SIZE_WAVE` is a whole number and `COUNT_WIDTH_WAVE` an even one.
class FloorPatch {
public:
    virtual ~FloorPatch() = default;

    /// Half the side of the square.
    float WIDTH_POl_SEA;
    /// The side of a cell, and how many lie along each side of the patch.
    float SIZE_WAVE;
    int COUNT_WIDTH_WAVE = 10;

    /// The patch's centre, which is a corner of a cell, and its rectangle.
    int CenterWAVE_X = 0;
    int CenterWAVE_Z = 0;
    float endWave_x1 = 0;
    float endWave_x2 = 0;
    float endWave_z1 = 0;
    float endWave_z2 = 0;

protected:
    /// How a point comes to be laid out.
    struct Arrival {
        bool isOfFrame;
        bool isFirstBuild;
    };

    FloorPatch(float halfSide, float cellSize) : WIDTH_POl_SEA(halfSide), SIZE_WAVE(cellSize) {}

    /// Gives its height to the point that has just been put in `slot`, at y = 0.
    virtual void OnPointLaid(int slot, Arrival arrival) = 0;

    /// Lays everything out for the first time.
    void Raschet_Wave();
    /// Lays the patch out around the cell corner nearest to (x, z). False when it is there already.
    bool MoveTo(float x, float z);
    /// Writes the layout to the mesh.
    void My_Update();

    bool IsOverPatch(Vector3 pos) const;
    /// 0, and straight up, outside the patch.
    float HeightAt(Vector3 pos) const;
    Vector3 NormalAt(Vector3 pos) const;

    Ref<Mesh> _mesh;
    std::vector<Vector3> newVertices;

private:
    /// The half of a cell that a point lies over: the ends of the cell's diagonal, and one corner more.
    struct Facet {
        Vector3 nearCorner;
        Vector3 farCorner;
        Vector3 third;
    };

    int CellSide() const { return static_cast<int>(SIZE_WAVE); }
    void PlaceRectangle();
    template <class Visit>
    void ForEachQuad(Visit visit) const;
    void Raschet_Wave__Update();
    void LayOut(bool isFirstBuild);
    void Add_Cube(const Rect& quad, Arrival arrival);
    int Add_Point(Vector2 point, Arrival arrival);
    int ClaimSlot();
    std::optional<int> SlotOf(Vector2Int key) const;
    std::optional<Facet> FacetUnder(Vector3 pos) const;

    std::vector<Vector2> newUV;
    /// By slot, the point's x and z as whole numbers.
    std::vector<Vector2Int> posVertices;
    std::vector<int> newTriangles;
    /// By slot, whether the layout under way uses it.
    std::vector<bool> isVerticesSAME;
};

} // namespace cog
