/*
 * Builds a scene with one of each plain widget and a `Witness` that reports what they receive. The
 * widgets' events call `Witness::Tell`, which puts the words both on the bottom label and in the
 * log, where a test or a person can read them.
 */
#include "drive/widget_scene.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace cog {
namespace {

class Witness : public Component {
public:
    // Both pointers are null until `WidgetScene` fills them in, which must happen before `OnStart`
    // and `OnFrame` use them.
    Label* label = nullptr;
    InputField* field = nullptr;

    void Tell(std::string_view event) {
        label->SetText(event);
        Log::Info("{}", event);
    }

    void OnStart() override { Tell("started"); }
    // Goes to the log alone, so it does not depend on the label still being there.
    void OnDestroy() override { Log::Info("ended"); }

    void OnFrame() override {
        // Stores the present focus and gets back the previous one, so the event is told once when
        // focus arrives, not on each frame that it lasts.
        if (!std::exchange(wasFocused, field->IsFocused()) && field->IsFocused())
            Tell("awaits text");
    }

private:
    bool wasFocused = false;
};

SceneObject& Plate(SceneObject& canvas, std::string name, float fromTop) {
    SceneObject& plate = canvas.AddChild(std::move(name));
    auto& image = plate.Add<Image>();
    image.sprite = Sprite::White();
    image.color = {0.2f, 0.3f, 0.8f};
    image.GetRect().SetSize({200, 60});
    // Positions count upwards from the middle: on a canvas 640 high, 100 from the top is 320 - 100
    // = 220.
    image.GetRect().SetAnchoredPosition({0, Canvas::referenceSize.y / 2 - fromTop});
    return plate;
}

Label& Caption(SceneObject& plate, std::string_view text) {
    auto& label = plate.AddChild("Caption").Add<Label>();
    label.GetRect().SetSize({200, 60});
    label.SetText(text);
    return label;
}

void WidgetScene(SceneObject& scene) {
    SceneObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& witness = canvas.Add<Witness>();

    auto& button = Plate(canvas, "Open", 100).Add<Button>();
    Caption(button.Object(), "Tap me");
    button.onClick.Add(witness, [&witness] { witness.Tell("clicked"); });

    auto& slider = Plate(canvas, "Slider", 200).Add<Slider>();
    slider.interactable = true;
    slider.onValueChanged.Add(
        witness, [&witness](float value) { witness.Tell(fmt::format("slid to {:.1f}", value)); });

    auto& field = Plate(canvas, "Field", 300).Add<InputField>();
    witness.field = &field;
    field.label = &Caption(field.Object(), "");
    field.onValueChanged.Add(witness, [&witness](const std::string& text) { witness.Tell("typed " + text); });
    field.onSubmit.Add(witness, [&witness](const std::string& text) { witness.Tell("entered " + text); });

    // Has no caption, so its text is reported as empty.
    Plate(canvas, "Locked", 400).Add<Button>().interactable = false;
    // Kept last, as the script test reads the witness's words from the last text in the scene.
    witness.label = &Caption(Plate(canvas, "Witness", 500), "");
}

} // namespace

SceneCatalog WidgetCatalog() {
    return {.scenes = {{"Widgets", WidgetScene}}};
}

} // namespace cog
