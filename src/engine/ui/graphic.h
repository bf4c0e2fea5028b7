#pragma once

namespace cog {

class UiPainter;

/// What a component implements to be drawn by the canvas above it.
class Graphic {
public:
    virtual void Paint(UiPainter& painter) const = 0;

protected:
    ~Graphic() = default;
};

} // namespace cog
