#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "foundation/base/abstract_behaviour.h"

#include <map>

namespace cog {

class Image;
class Slider;
class Text;

/// Something on the screen that callers hand values to without knowing its widgets. `indexParam` counts
/// among the values of one type. A value that it has no use for is ignored.
class IUIElemExtension {
public:
    virtual ~IUIElemExtension() = default;

    /// Called once by the owner, before any value.
    virtual void Init() = 0;
    virtual void UpdateParam(float /*float1*/, int /*indexParam*/) {}
    virtual void UpdateParam(int /*int1*/, int /*indexParam*/) {}
    virtual void UpdateParam(std::string_view /*string1*/, int /*indexParam*/) {}
    virtual void UpdateParam(Sprite /*sprite1*/, int /*indexParam*/) {}
    virtual void UpdateParam(Color /*color1*/, int /*indexParam*/) {}
};

/// Writes the values it is handed into the widgets that the scene bound to them.
class UIElemExtension : public AbstractBehaviour, public virtual IUIElemExtension {
public:
    enum class TypeParamIn { not_ = 0, Float = 1, Int = 2, String_text = 3, Sprite_img = 4, Color = 5 };
    enum class TypeChangeObject { not_ = 0, Text = 10, Slider = 20, Image = 30 };
    enum class TypeChangeText { not_ = 0, text = 1, color = 2 };
    enum class TypeChangeSlider { not_ = 0, value = 1 };
    enum class TypeChangeImage { not_ = 0, sprite = 1, color = 2 };

    /// One binding, from one type of value to one property of one widget.
    struct Shablon {
        static Shablon ForText(TypeParamIn typeIn, Text& text,
                               TypeChangeText property = TypeChangeText::text);
        static Shablon ForSlider(TypeParamIn typeIn, Slider& slider);
        static Shablon ForImage(TypeParamIn typeIn, Image& image,
                                TypeChangeImage property = TypeChangeImage::sprite);

        TypeParamIn typeIn{};
        TypeChangeObject typeChangeObject{};
        TypeChangeText typeChangeText{};
        Text* myText = nullptr;
        TypeChangeSlider typeChangeSlider{};
        Slider* mySlider = nullptr;
        TypeChangeImage typeChangeImage{};
        Image* myImage = nullptr;
    };

    /// Adds the two usual bindings: the next string goes to `text`, the next sprite to `image`.
    void BindText(Text& text) { shablonS.push_back(Shablon::ForText(TypeParamIn::String_text, text)); }
    void BindSprite(Image& image) { shablonS.push_back(Shablon::ForImage(TypeParamIn::Sprite_img, image)); }

    void Init() override;
    /// Each throws when its binding's widget cannot take such a value. A float given to a colour is its
    /// alpha.
    void UpdateParam(float float1, int indexParam) override;
    void UpdateParam(int int1, int indexParam) override;
    void UpdateParam(std::string_view string1, int indexParam) override;
    void UpdateParam(Sprite sprite1, int indexParam) override;
    void UpdateParam(Color color1, int indexParam) override;

    std::vector<Shablon> shablonS;

private:
    /// Null when there are not that many bindings for the type.
    const Shablon* Binding(TypeParamIn typeIn, int indexParam) const;

    std::map<TypeParamIn, std::vector<Shablon>> dictionary_TypeParamIn_ListShablon;
};

} // namespace cog
