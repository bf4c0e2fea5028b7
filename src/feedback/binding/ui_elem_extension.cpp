/*
 * Carries a value to a widget in two stages. Init sorts the flat list of bindings into groups by
 * value type; after that each UpdateParam looks up one binding by type and index and writes to the
 * property it names. Before Init the groups are empty, so values are dropped without an error. A
 * missing binding is ignored in the same way, but a binding to a property that cannot hold the
 * value throws.
 */
#include "feedback/binding/ui_elem_extension.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {
namespace {

using Shablon = UIElemExtension::Shablon;
using Widget = UIElemExtension::TypeChangeObject;
using OfText = UIElemExtension::TypeChangeText;
using OfSlider = UIElemExtension::TypeChangeSlider;
using OfImage = UIElemExtension::TypeChangeImage;

// The widget kind must match as well as the property, since a binding carries a property field for
// each kind of widget and only that of its own kind counts.
bool Writes(const Shablon& binding, OfText property) {
    return binding.typeChangeObject == Widget::Text && binding.typeChangeText == property;
}

bool Writes(const Shablon& binding, OfSlider property) {
    return binding.typeChangeObject == Widget::Slider && binding.typeChangeSlider == property;
}

bool Writes(const Shablon& binding, OfImage property) {
    return binding.typeChangeObject == Widget::Image && binding.typeChangeImage == property;
}

void Require(bool fits) {
    if (!fits)
        throw std::out_of_range("the value does not fit the widget it is bound to");
}

Text& BoundText(const Shablon& binding) {
    Require(Writes(binding, OfText::text));
    return *binding.myText;
}

// Returns a reference into the widget, so that a caller can replace the whole colour or only its
// alpha. A binding to anything but a text's or an image's colour throws.
Color& BoundColor(const Shablon& binding) {
    if (Writes(binding, OfText::color))
        return binding.myText->color;
    Require(Writes(binding, OfImage::color));
    return binding.myImage->color;
}

} // namespace

Shablon Shablon::ForText(TypeParamIn typeIn, Text& text, TypeChangeText property) {
    return {.typeIn = typeIn, .typeChangeObject = Widget::Text, .typeChangeText = property, .myText = &text};
}

Shablon Shablon::ForSlider(TypeParamIn typeIn, Slider& slider) {
    return {.typeIn = typeIn,
            .typeChangeObject = Widget::Slider,
            .typeChangeSlider = OfSlider::value,
            .mySlider = &slider};
}

Shablon Shablon::ForImage(TypeParamIn typeIn, Image& image, TypeChangeImage property) {
    return {
        .typeIn = typeIn, .typeChangeObject = Widget::Image, .typeChangeImage = property, .myImage = &image};
}

// Keeps the order of shablonS within each type, which gives indexParam its meaning: after string,
// sprite, string, the second string has index 1. The groups hold copies, so bindings added or
// changed later have no effect, and a second call would append them all again.
void UIElemExtension::Init() {
    for (const Shablon& binding : shablonS)
        dictionary_TypeParamIn_ListShablon[binding.typeIn].push_back(binding);
}

void UIElemExtension::UpdateParam(float float1, int indexParam) {
    const Shablon* binding = Binding(TypeParamIn::Float, indexParam);
    if (!binding)
        return;
    // Text gets two decimals, so 2.5 is written as "2.50". What is neither a text nor a slider
    // value must be a colour, or BoundColor throws.
    if (Writes(*binding, OfText::text))
        binding->myText->SetText(fmt::format("{:.2f}", float1));
    else if (Writes(*binding, OfSlider::value))
        binding->mySlider->SetValue(float1);
    else
        BoundColor(*binding).a = float1;
}

void UIElemExtension::UpdateParam(int int1, int indexParam) {
    if (const Shablon* binding = Binding(TypeParamIn::Int, indexParam))
        BoundText(*binding).SetText(fmt::to_string(int1));
}

void UIElemExtension::UpdateParam(std::string_view string1, int indexParam) {
    if (const Shablon* binding = Binding(TypeParamIn::String_text, indexParam))
        BoundText(*binding).SetText(string1);
}

void UIElemExtension::UpdateParam(Sprite sprite1, int indexParam) {
    if (const Shablon* binding = Binding(TypeParamIn::Sprite_img, indexParam)) {
        Require(Writes(*binding, OfImage::sprite));
        binding->myImage->sprite = sprite1;
    }
}

void UIElemExtension::UpdateParam(Color color1, int indexParam) {
    if (const Shablon* binding = Binding(TypeParamIn::Color, indexParam))
        BoundColor(*binding) = color1;
}

const Shablon* UIElemExtension::Binding(TypeParamIn typeIn, int indexParam) const {
    const auto group = dictionary_TypeParamIn_ListShablon.find(typeIn);
    // Only an index past the end counts as missing. A negative one passes this test, turns into a
    // huge number in the cast below and makes at() throw.
    if (group == dictionary_TypeParamIn_ListShablon.end() || indexParam >= std::ssize(group->second))
        return nullptr;
    return &group->second.at(static_cast<std::size_t>(indexParam));
}

} // namespace cog
