/*
 * Assigns each copy of each drawing a page and a pixel position on it. LayOut groups the copies
 * into batches, and one Packer places the batches in turn, writing the results through pointers
 * into the drawings. The vector and its copies must therefore stay where they are until it
 * returns.
 */
#include "layout.h"

#include "engine/graphics/atlas_format.h"

#include <stb_rect_pack.h>

#include <map>

namespace cog::bake {
namespace {

/// Fills one page after another, in cells of the grid.
class Packer {
public:
    Packer() { StartPage(); }

    void Place(std::vector<Copy*> waiting) {
        // What does not fit moves on to a new page, and earlier pages are not tried again. The
        // loop ends because OnGrid caps the lengths, so that any copy fits an empty page.
        for (PlaceWhatFits(waiting); !waiting.empty(); PlaceWhatFits(waiting))
            StartPage();
    }

private:
    static constexpr int cells = atlas::fullSide / grid;

    void StartPage() {
        ++page;
        stbrp_init_target(&context, cells, cells, nodes.data(), cells);
    }

    void PlaceWhatFits(std::vector<Copy*>& waiting) {
        std::vector<stbrp_rect> rects;
        for (const Copy* copy : waiting)
            rects.push_back({.w = static_cast<stbrp_coord>((copy->width + 2 * margin) / grid),
                             .h = static_cast<stbrp_coord>((copy->height + 2 * margin) / grid)});
        // The context keeps its state between calls, so a later batch fills the gaps left on the
        // same page.
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!rects[i].was_packed)
                continue;
            waiting[i]->page = page;
            // The packed cell includes the margin, so the copy itself starts one margin further
            // in.
            waiting[i]->x = rects[i].x * grid + margin;
            waiting[i]->y = rects[i].y * grid + margin;
            waiting[i] = nullptr;
        }
        std::erase(waiting, nullptr);
    }

    stbrp_context context{};
    std::array<stbrp_node, cells> nodes{};
    int page = -1;
};

} // namespace

void LayOut(std::vector<Drawing>& drawings) {
    constexpr int sceneryArea = 500 * 500;
    std::map<std::pair<bool, std::string>, std::vector<Copy*>> batches;
    for (Drawing& drawing : drawings) {
        // The first copy is the largest and decides for all: 640 by 400 is 256000 and counts as
        // scenery, 480 by 500 is 240000 and does not. False sorts before true, so the small
        // sprites are placed first.
        const bool isScenery = drawing.copies[0].width * drawing.copies[0].height > sceneryArea;
        const std::string folder = std::filesystem::path(drawing.name).parent_path();
        // Scenery goes one by one, so that neighbours by name share a page.
        for (Copy& copy : drawing.copies)
            batches[{isScenery, isScenery ? drawing.name : folder}].push_back(&copy);
    }

    Packer packer;
    for (const auto& [key, copies] : batches)
        packer.Place(copies);
}

} // namespace cog::bake
