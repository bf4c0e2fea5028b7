/*
 * Copies a frame out of OpenGL once, in the constructor. Looking up and saving pixels then work on
 * that copy and need no context.
 */
#include "platform/gl/screenshot.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace cog {
namespace {

constexpr int channels = 4;

} // namespace

Screenshot::Screenshot(Vector2Int size) : size(size), bytes(size.x * size.y * channels) {
    // Four bytes per pixel keep each row a multiple of four, so OpenGL's default packing adds no
    // padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

Color Screenshot::At(Vector2Int pixel) const {
    if (!Rect{{}, size}.Contains(pixel))
        throw std::out_of_range(fmt::format("the picture has no pixel ({}, {})", pixel.x, pixel.y));
    // In a picture 10 wide, pixel (3, 2) is number 23 and starts at byte 92.
    const std::uint8_t* rgb = &bytes[(pixel.y * size.x + pixel.x) * channels];
    return Color::Hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // Through a stream of our own, because stb does not notice a write that fails.
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int length) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), length);
    };
    // PNG stores the top row first. The setting is global to stb and stays on.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png_to_func(write, &stream, size.x, size.y, channels, bytes.data(), 0) || !stream.flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

} // namespace cog
