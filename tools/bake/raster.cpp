/*
 * Renders an SVG to pixels with librsvg and Cairo, then derives smaller and padded images from the
 * result. Render gives the full-size raster, from which callers take Shrunk and then Padded
 * versions. Both leave their source untouched, so one rendering serves any number of sizes.
 */
#include "raster.h"

#include <librsvg/rsvg.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace cog::bake {
namespace {

template <class T, class Free>
std::unique_ptr<T, Free> Owned(T* pointer, Free free) {
    // The C libraries hand out raw pointers, and pairing each with its release function frees it
    // on every way out, exceptions included.
    return {pointer, free};
}

[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    // The owned error lives until the end of the full expression, so its message is copied before
    // it is freed.
    throw std::runtime_error(drawing.name + ": " + Owned(error, g_error_free)->message);
}

} // namespace

// Cairo draws straight into the raster's own pixels, which start at zero and so transparent. The
// last step swaps two channels: 0x80402010 becomes 0x80102040, with alpha and green left in place.
Raster Raster::Render(const Drawing& drawing) {
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(drawing.svg.data());
    const auto svg = Owned(rsvg_handle_new_from_data(text, drawing.svg.size(), &error), g_object_unref);
    if (!svg)
        Fail(drawing, error);

    Raster raster(drawing.copies[0].width, drawing.copies[0].height);
    const auto surface = Owned(cairo_image_surface_create_for_data(
                                   reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                   CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4),
                               cairo_surface_destroy);
    const auto canvas = Owned(cairo_create(surface.get()), cairo_destroy);
    // The copy was rounded up to the grid, so a 150 unit wide drawing fills 152 pixels. The two
    // axes scale separately and may differ slightly.
    cairo_scale(canvas.get(), raster.width / double{drawing.width}, raster.height / double{drawing.height});
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error))
        Fail(drawing, error);
    // Cairo may hold back drawing until it is flushed, so this must come before the pixels are
    // read directly.
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied already, but have blue where GL wants red.
    for (std::uint32_t& pixel : raster.pixels)
        pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
    return raster;
}

Raster Raster::Shrunk(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height)
        return *this;
    // A box, because the GPU filters once more and a sharper kernel would push colour above alpha.
    Raster result(newWidth, newHeight);
    // Colour is already multiplied by alpha, so all four channels are averaged alike, without
    // alpha weighting or gamma conversion. A stride of 0 means that the rows are tightly packed.
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                               reinterpret_cast<unsigned char*>(result.pixels.data()), newWidth, newHeight, 0,
                               4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

// Clamping the coordinates repeats the nearest edge pixel. A 2 by 2 raster padded by 1 becomes 4
// by 4, and its top left pixel fills the four at that corner. The raster must not be empty.
Raster Raster::Padded(int padding) const {
    Raster result(width + 2 * padding, height + 2 * padding);
    auto target = result.pixels.begin();
    for (int y = -padding; y < height + padding; ++y)
        for (int x = -padding; x < width + padding; ++x)
            *target++ = pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    return result;
}

} // namespace cog::bake
