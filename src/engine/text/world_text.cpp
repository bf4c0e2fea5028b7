#include "engine/text/world_text.h"

namespace cog {
namespace {

/// Gives a text its place among the world's renderers.
class TextRenderer final : public WorldRenderer {
public:
    explicit TextRenderer(const Text& text) : text(text) {}

    void Draw(DrawList& list, const WorldView&) override {
        if (text && text->IsRunning())
            text->Draw(list);
    }

private:
    Ref<const Text> text;
};

} // namespace

void WorldText::OnAdded() {
    renderer = &Object().Add<TextRenderer>(*this);
}

} // namespace cog
